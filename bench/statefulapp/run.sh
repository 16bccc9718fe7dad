#!/usr/bin/env bash
# Benchmark: typing and deleting "open file" in the command bar's filter over 5,000 actions
# in 10 collections, against a plain QSortFilterProxyModel (case-insensitive fixed string)
# over the same display texts. Prints the median time per keystroke of each and their ratio.
#
#   bash bench/statefulapp/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
bash "$root/scripts/build.sh" --target bench-statefulapp >/dev/null
QT_QPA_PLATFORM=offscreen "$VANTILE_BUILD_DIR/bin/bench-statefulapp"
