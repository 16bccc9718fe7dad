#!/usr/bin/env bash
# Benchmarks: a FormCardPage of 5 cards x 6 FormTextDelegates against the same page built from
# plain Qt Quick Controls (Page, Frame, ColumnLayout, ItemDelegate), and a card of 30
# FormTextFieldDelegates against 30 Label + TextField pairs. Prints the median creation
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

bash "$root/scripts/build.sh" --target bench-formcard bench-formcombo formcard-plugin formcard-templates-plugin \
  tessera-qml tessera-primitives tessera-platform-qml private-plugin >/dev/null
bench="$build/bin/bench-formcard"
combo="$build/bin/bench-formcombo"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A nanoseconds instructions
for kind in ours plain ours-fields plain-fields; do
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
    printf "%-8s %12s %16s\n", "page", "median ms", "instructions"
    printf "%-8s %12.3f %16d\n", "ours", to / 1e6, io
    printf "%-8s %12.3f %16d\n", "plain", tp / 1e6, ip
    printf "%-8s %12.2f %16.2f\n\n", "ratio", to / tp, io / ip
  }'
}
report "style $style, 5 cards x 6 text rows" ours plain
report "style $style, 1 card x 30 text field rows" ours-fields plain-fields

# A click on a combo box row until its dialog shows, over 5000 entries, against a Qt Quick
# Controls combo box opening its popup on the same model.
for kind in ours plain; do
  nanoseconds[combo-$kind]=$("$combo" "$kind" --look "$style" --iterations "$iterations")
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/combo-$kind.out" \
    "$combo" "$kind" --look "$style" --iterations 5 --instructions >/dev/null 2>"$work/combo-$kind.log"
  total=$(sed -n "s/^totals: *//p" "$work/combo-$kind.out" | awk '{print $1}')
  instructions[combo-$kind]=$((total / 5))
done
report "style $style, click to shown list, 5000 entries" combo-ours combo-plain
