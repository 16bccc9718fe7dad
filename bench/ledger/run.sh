#!/usr/bin/env bash
# Benchmark: configuration files of N entries (N = 1,000, 5,000, 20,000) read and written by
# the configuration stand-in against QSettings doing the same in the same run, the shortcuts of
# N changed actions saved by their collection against QSettings writing the same keys, and N
# declared actions registered with the file holding their shortcuts against the same with an
# empty file, each action then given the same shortcuts. Prints the median time and the
# instructions (valgrind callgrind) of each and their ratios. Goal: at most 2 x in both, growing
# linearly with N.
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

for what in read write save actions; do
  for count in $(counts "$what"); do
    for subject in ours plain; do
      bench_measure "$what-$count-$subject" "$bench" "$what" "$subject" "$count"
    done
  done
done

declare -A titles
titles=([read]="opening a file of N entries and reading each, vs QSettings"
        [write]="adding N entries to a file of N and syncing, vs QSettings"
        [save]="saving N changed actions' shortcuts, vs QSettings writing the same keys"
        [actions]="registering N declared actions, the file holding their shortcuts, vs the same shortcuts given to them")
for what in read write save actions; do
  for count in $(counts "$what"); do
    bench_report "${titles[$what]}, N = $count" "" "$what-$count-ours" "$what-$count-plain"
  done
done
# A goal counts as met only when both the instructions and the median time of ours against the
# reference, measured in this run, meet it; --quick measures no times, so it meets none.
goal_row() {
  local name="$1" ours="$2" plain="$3" goal="$4"
  local row
  row=$(awk -v io="${instructions[$ours]}" -v ip="${instructions[$plain]}" -v to="${nanoseconds[$ours]}" \
            -v tp="${nanoseconds[$plain]}" -v goal="$goal" 'BEGIN {
    ri = io / ip
    timed = to > 0 && tp > 0
    rt = timed ? to / tp : 0
    met = !timed ? "-" : (ri <= goal && rt <= goal ? "yes" : "no")
    printf "%.2f M / %s\t%.2f M / %s\t%.2f / %s\t%s\n", io / 1e6, timed ? sprintf("%.1f ms", to / 1e6) : "-", ip / 1e6,
           timed ? sprintf("%.1f ms", tp / 1e6) : "-", ri, timed ? sprintf("%.2f", rt) : "-", met
  }')
  IFS=$'\t' read -r ours_shown plain_shown ratios met <<<"$row"
  printf "%-92s %-22s %-22s %-12s <= %-4s %s\n" "$name" "$ours_shown" "$plain_shown" "$ratios" "$goal" "$met"
  bench_row "$name" - "$ours_shown" "$plain_shown" "$ratios" "<= $goal" "$met"
}

printf "%-92s %-22s %-22s %-12s %-7s %s\n" "goal (instructions and median time, ratios: instructions / time)" ours reference ratios goal met
for what in read write save actions; do
  for count in $(counts "$what"); do
    goal_row "ledger: ${titles[$what]}, N = $count" "$what-$count-ours" "$what-$count-plain" 2
  done
done
# Linear growth: four times the entries, four times the instructions and the time (20,000 vs 5,000).
for what in read write save; do
  goal_row "ledger: ${what}, N = 20,000 vs 5,000 (linear: 4)" "$what-20000-ours" "$what-5000-ours" 4.4
done
