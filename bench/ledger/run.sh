#!/usr/bin/env bash
# Benchmark: configuration files of N entries (N = 1,000, 5,000, 20,000) read and written by
# the configuration stand-in against QSettings doing the same in the same run, the shortcuts of
# N changed actions saved by their collection against QSettings writing the same keys, and N
# declared actions registered with the file holding their shortcuts against the same with an
# empty file. Prints the median time and the instructions (valgrind callgrind, the figures of record)
# of each and their ratios. Goal: at most 2 x, growing linearly with N.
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
        [actions]="registering N declared actions, the file holding their shortcuts, vs an empty file")
for what in read write save actions; do
  for count in $(counts "$what"); do
    bench_report "${titles[$what]}, N = $count" "" "$what-$count-ours" "$what-$count-plain"
  done
done
for what in read write save actions; do
  for count in $(counts "$what"); do
    bench_ratio "ledger: ${titles[$what]}, N = $count" - "${instructions[$what-$count-ours]}" "${instructions[$what-$count-plain]}" 2
  done
done
# Linear growth: four times the entries, four times the instructions (20,000 vs 5,000).
for what in read write save; do
  bench_ratio "ledger: ${what}, N = 20,000 vs 5,000 (linear: 4)" - "${instructions[$what-20000-ours]}" "${instructions[$what-5000-ours]}" 4.4
done
