#!/usr/bin/env bash
# Benchmark: 1000 addDates calls at each end of a month-scale InfiniteCalendarViewModel against a
# QStandardItemModel that inserts ten rows per call at the same end, each with a QDateTime from
# addMonths. Goals at each end: the median of the last 100 calls at most 1.5 times that of the
# first 100, and the median at most twice the plain model's.
#
#   bash bench/dateandtime/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
bash "$root/scripts/build.sh" --target bench-dateandtime >/dev/null
"$VANTILE_BUILD_DIR/bin/bench-dateandtime"
