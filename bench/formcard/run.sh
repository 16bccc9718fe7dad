#!/usr/bin/env bash
# Benchmark: a FormCardPage of 5 cards x 6 FormTextDelegates against the same page built from
# plain Qt Quick Controls (Page, Frame, ColumnLayout, ItemDelegate). Prints the median creation
# time and the instructions per page (valgrind callgrind) of each and their ratios.
#
#   bash bench/formcard/run.sh [--style Material] [--iterations N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
build="$VANTILE_BUILD_DIR"
style=default
iterations=50
while [ $# -gt 0 ]; do
  case "$1" in
    --style) style="$2"; shift 2 ;;
    --iterations) iterations="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/build.sh" --target bench-formcard formcard-plugin formcard-templates-plugin \
  tessera-qml tessera-primitives tessera-platform-qml private-plugin >/dev/null
bench="$build/bin/bench-formcard"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A nanoseconds instructions
for kind in ours plain; do
  nanoseconds[$kind]=$("$bench" "$kind" --look "$style" --iterations "$iterations")
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$kind.out" \
    "$bench" "$kind" --look "$style" --iterations 5 --instructions >/dev/null 2>"$work/$kind.log"
  total=$(sed -n "s/^totals: *//p" "$work/$kind.out" | awk '{print $1}')
  instructions[$kind]=$((total / 5))
done

awk -v style="$style" -v n="$iterations" \
    -v to="${nanoseconds[ours]}" -v tp="${nanoseconds[plain]}" \
    -v io="${instructions[ours]}" -v ip="${instructions[plain]}" 'BEGIN {
  printf "style %s, 5 cards x 6 rows, median of %d pages\n", style, n
  printf "%-8s %12s %16s\n", "page", "median ms", "instructions"
  printf "%-8s %12.3f %16d\n", "ours", to / 1e6, io
  printf "%-8s %12.3f %16d\n", "plain", tp / 1e6, ip
  printf "%-8s %12.2f %16.2f\n", "ratio", to / tp, io / ip
}'
