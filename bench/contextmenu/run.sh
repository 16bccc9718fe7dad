#!/usr/bin/env bash
# Benchmark: popup() until the popup shows, for 20 actions, in the convergent context menu's
# desktop-menu and bottom-drawer forms, against a Qt Quick Controls Menu of 20 items and a
# Drawer holding a 20-row ListView, all in the same run. Prints the median time and the
# instructions per opening (valgrind callgrind) of each and the ratios.
#
#   bash bench/contextmenu/run.sh [--style Material] [--iterations N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
build="$VANTILE_BUILD_DIR"
style=default
iterations=30
while [ $# -gt 0 ]; do
  case "$1" in
    --style) style="$2"; shift 2 ;;
    --iterations) iterations="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/build.sh" --target bench-contextmenu components-plugin components-templates-plugin \
  tessera-qml tessera-primitives tessera-platform-qml private-plugin >/dev/null
bench="$build/bin/bench-contextmenu"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A nanoseconds instructions
for kind in ours-menu plain-menu ours-drawer plain-drawer; do
  nanoseconds[$kind]=$("$bench" "$kind" --look "$style" --iterations "$iterations")
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$kind.out" \
    "$bench" "$kind" --look "$style" --iterations 5 --instructions >/dev/null 2>"$work/$kind.log"
  total=$(sed -n "s/^totals: *//p" "$work/$kind.out" | awk '{print $1}')
  instructions[$kind]=$((total / 5))
done

report() {
  awk -v title="$1" -v n="$iterations" \
      -v to="${nanoseconds[$2]}" -v tp="${nanoseconds[$3]}" \
      -v io="${instructions[$2]}" -v ip="${instructions[$3]}" 'BEGIN {
    printf "%s, median of %d\n", title, n
    printf "%-8s %12s %16s\n", "popup", "median ms", "instructions"
    printf "%-8s %12.3f %16d\n", "ours", to / 1e6, io
    printf "%-8s %12.3f %16d\n", "plain", tp / 1e6, ip
    printf "%-8s %12.2f %16.2f\n\n", "ratio", to / tp, io / ip
  }'
}
report "style $style, 20 actions, menu form against a Menu" ours-menu plain-menu
report "style $style, 20 actions, drawer form against a Drawer with a ListView" ours-drawer plain-drawer
