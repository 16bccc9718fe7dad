#!/usr/bin/env bash
# Benchmark: configuration files of N entries (N = 1,000, 5,000, 20,000) read and written by
# the configuration stand-in against QSettings doing the same in the same run, the shortcuts of
# N changed actions saved by their collection against QSettings writing the same keys, and N
# declared actions registered with the file holding their shortcuts against the same with an
# empty file, each action then given the same shortcuts. Prints, for ours and the reference and
# their ratios, the median time of the measured part over --iterations runs in one process and
# its page faults, and the first run in a fresh process (an application's first save, say): its
# time, page faults and system time; each the median of 5 processes, ours and the reference
# taking turns. Beside them the instructions (valgrind callgrind) of the first run and of each
# run after it. Goal: at most 2 x in both instructions and time, for the median as for the first
# run, growing linearly with N.
#
#   bash bench/ledger/run.sh [--iterations N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 5 "$@"

bash "$root/scripts/build.sh" --target bench-ledger >/dev/null
bench="$build/bin/bench-ledger"
export QT_QPA_PLATFORM=offscreen

# Registering actions takes longer than the files (the collection's own work grows faster than
# linearly, with or without a file): up to 5,000 of them.
counts() {
  if [ "$1" = actions ]; then echo 1000 3000 5000; else echo 1000 5000 20000; fi
}

# each_case <bench_sample or bench_settle>: every case, ours and the reference in turn.
each_case() {
  for what in read write save actions; do
    for count in $(counts "$what"); do
      for subject in ours plain; do
        "$1" "$what-$count-$subject" "$bench" "$what" "$subject" "$count"
      done
    done
  done
}

# Fresh processes taking turns over all cases, so that the load of the machine falls on each.
processes=5
for ((process = 1; process <= processes; ++process)); do
  each_case bench_sample
done
each_case bench_settle

declare -A titles
titles=([read]="opening a file of N entries and reading each, vs QSettings"
        [write]="adding N entries to a file of N and syncing, vs QSettings"
        [save]="saving N changed actions' shortcuts, vs QSettings writing the same keys"
        [actions]="registering N declared actions, the file holding their shortcuts, vs the same shortcuts given to them")
for what in read write save actions; do
  for count in $(counts "$what"); do
    bench_report_first "${titles[$what]}, N = $count" "$processes" "$what-$count-ours" "$what-$count-plain"
  done
done
# A goal counts as met only when both the instructions and the time of ours against the
# reference, measured in this run, meet it; --quick measures no times, so it meets none.
# goal_row <name> <our key> <reference key> <goal> [first]: the median, or the first run.
goal_row() {
  local name="$1" ours="$2" plain="$3" goal="$4"
  local prefix=""
  [ "${5:-}" = first ] && prefix=first_
  local -n counted="${prefix}instructions" timed="${prefix}nanoseconds"
  local row
  row=$(awk -v io="${counted[$ours]}" -v ip="${counted[$plain]}" -v to="${timed[$ours]}" \
            -v tp="${timed[$plain]}" -v goal="$goal" 'BEGIN {
    ri = io / ip
    timed = to > 0 && tp > 0
    rt = timed ? to / tp : 0
    met = !timed ? "-" : (ri <= goal && rt <= goal ? "yes" : "no")
    printf "%.2f M / %s\t%.2f M / %s\t%.2f / %s\t%s\n", io / 1e6, timed ? sprintf("%.1f ms", to / 1e6) : "-", ip / 1e6,
           timed ? sprintf("%.1f ms", tp / 1e6) : "-", ri, timed ? sprintf("%.2f", rt) : "-", met
  }')
  IFS=$'\t' read -r ours_shown plain_shown ratios met <<<"$row"
  printf "%-124s %-22s %-22s %-12s <= %-4s %s\n" "$name" "$ours_shown" "$plain_shown" "$ratios" "$goal" "$met"
  bench_row "$name" - "$ours_shown" "$plain_shown" "$ratios" "<= $goal" "$met"
}

printf "%-124s %-22s %-22s %-12s %-7s %s\n" "goal (instructions and time, ratios: instructions / time)" ours reference ratios goal met
for what in read write save actions; do
  for count in $(counts "$what"); do
    goal_row "ledger: ${titles[$what]}, N = $count, median" "$what-$count-ours" "$what-$count-plain" 2
    goal_row "ledger: ${titles[$what]}, N = $count, first run" "$what-$count-ours" "$what-$count-plain" 2 first
  done
done
# Linear growth: four times the entries, four times the instructions and the time (20,000 vs 5,000).
for what in read write save; do
  goal_row "ledger: ${what}, N = 20,000 vs 5,000 (linear: 4), median" "$what-20000-ours" "$what-5000-ours" 4.4
done
