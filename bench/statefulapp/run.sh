#!/usr/bin/env bash
# Benchmark: typing and deleting "open file" in the command bar's filter over 5,000 actions
# in 10 collections, against a plain QSortFilterProxyModel (case-insensitive fixed string)
# over the same display texts. Prints the median time per keystroke of each and their ratio.
#
#   bash bench/statefulapp/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bash "$root/scripts/build.sh" --target bench-statefulapp >/dev/null
output="$(QT_QPA_PLATFORM=offscreen "$build/bin/bench-statefulapp")"
echo "$output"
ours=$(sed -nE 's/^command bar filter: ([0-9.]+) us.*/\1/p' <<<"$output")
plain=$(sed -nE 's/^plain proxy: +([0-9.]+) us.*/\1/p' <<<"$output")
bench_ratio "command bar filter per keystroke, 5,000 actions, vs QSortFilterProxyModel" - "$ours" "$plain" 2 " us"
