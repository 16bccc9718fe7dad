#!/usr/bin/env bash
# Benchmark of the settings search: 200 module pages of 25 rows each.
# (a) Indexing them in the background while a window animates: the longest frame interval,
#     against the same window idle.
# (b) Per keystroke over the prepared index: the search's filter against a plain JavaScript
#     substring filter over the same 5,000 row texts, in the same run.
#
#   bash bench/settings/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
bash "$root/scripts/build.sh" --target bench-settings >/dev/null
# Under Xvfb, so that the window draws at the display's pace.
xvfb-run -a -s "-screen 0 1280x800x24" "$VANTILE_BUILD_DIR/bin/bench-settings"
