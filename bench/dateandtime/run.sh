#!/usr/bin/env bash
# Benchmark: 1000 addDates calls at each end of a month-scale InfiniteCalendarViewModel against a
# QStandardItemModel that inserts ten rows per call at the same end, each with a QDateTime from
# addMonths. Goals at each end: the median of the last 100 calls at most 1.5 times that of the
# first 100, and the median at most twice the plain model's.
#
#   bash bench/dateandtime/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bash "$root/scripts/build.sh" --target bench-dateandtime >/dev/null
output="$("$build/bin/bench-dateandtime")"
echo "$output"
for end in append prepend; do
  read -r ours oursFirst oursLast < <(sed -nE "s/^ours +$end +median +([0-9.]+) us +first 100 +([0-9.]+) us +last 100 +([0-9.]+) us.*/\1 \2 \3/p" <<<"$output")
  plain=$(sed -nE "s/^plain +$end +median +([0-9.]+) us.*/\1/p" <<<"$output")
  bench_ratio "calendar model, addDates at the $end end, vs QStandardItemModel" - "$ours" "$plain" 2 " us"
  bench_ratio "calendar model, addDates at the $end end, last 100 vs first 100" - "$oursLast" "$oursFirst" 1.5 " us"
done
