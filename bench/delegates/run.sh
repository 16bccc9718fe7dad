#!/usr/bin/env bash
# Every figure of the list rows and form pages against plain Qt Quick Controls, in the Basic and
# the Material style, each with its ratio:
#   - creation of a RoundedItemDelegate with a SubtitleContentItem against the same content from
#     plain controls (ItemDelegate, RowLayout, IconImage, ColumnLayout, two Labels) and against
#     the style's own ItemDelegate: valgrind (callgrind) instructions per row, median time;
#   - scrolling a ListView of 10 000 such rows by one screen per frame: instructions per frame
#     (40 frames), median frame time (200 frames);
#   - heap bytes per created row;
#   - a form page of 5 cards x 6 text rows against the plain page of bench/formcard:
#     instructions per page.
# Instructions are the figures of record; times move with the load of the machine.
#
#   bash bench/delegates/run.sh [--quick]     # --quick: instructions and memory only
#
# Builds the modules in Release into build-release/ (VANTILE_BENCH_BUILD_DIR) first.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
[ "${1:-}" = "--quick" ] && quick=true

VANTILE_BUILD_DIR="$build" VANTILE_BUILD_TYPE=Release bash "$root/scripts/build.sh" \
  --target delegates-plugin treeview-plugin tessera-qml tessera-platform-qml tessera-primitives \
  bench-formcard formcard-plugin formcard-templates-plugin private-plugin >/dev/null
cmake -S "$root/bench/delegates" -B "$build/bench-delegates" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVANTILE_QML_DIR="$build/qml" -DVANTILE_LIB_DIR="$build/lib" -DVANTILE_SOURCE_DIR="$root" >/dev/null
cmake --build "$build/bench-delegates" >/dev/null
bench="$build/bench-delegates/delegates-bench"
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
median() { "$@" | sed -E 's/.*median ([0-9.]+) us.*/\1/'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for style in Basic Material; do
  echo "== $style"
  declare -A create scroll memory createTime scrollTime
  for kind in rounded controls plain; do
    create[$kind]=$(bench_callgrind 2000 "$bench" --kind "$kind" --controls "$style" --repeat 1)
    # 40 frames under callgrind: each frame makes and drops a screen of rows, and the count per
    # frame is already steady.
    scroll[$kind]=$(bench_callgrind 40 "$bench" --kind "$kind" --controls "$style" --mode scroll --frames 40)
    memory[$kind]=$("$bench" --kind "$kind" --controls "$style" --mode memory | sed -E 's/.*memory: ([0-9]+) bytes.*/\1/')
    if ! $quick; then
      createTime[$kind]=$(median "$bench" --kind "$kind" --controls "$style")
      scrollTime[$kind]=$(median "$bench" --kind "$kind" --controls "$style" --mode scroll)
    fi
  done
  printf "%-34s %12s %12s %12s %10s %10s\n" "" rounded controls ItemDelegate "r/controls" "r/ItemDel."
  printf "%-34s %12d %12d %12d %10s %10s\n" "instructions per created row" "${create[rounded]}" "${create[controls]}" "${create[plain]}" \
    "$(ratio "${create[rounded]}" "${create[controls]}")" "$(ratio "${create[rounded]}" "${create[plain]}")"
  printf "%-34s %12d %12d %12d %10s %10s\n" "instructions per scrolled frame" "${scroll[rounded]}" "${scroll[controls]}" "${scroll[plain]}" \
    "$(ratio "${scroll[rounded]}" "${scroll[controls]}")" "$(ratio "${scroll[rounded]}" "${scroll[plain]}")"
  printf "%-34s %12d %12d %12d %10s %10s\n" "heap bytes per created row" "${memory[rounded]}" "${memory[controls]}" "${memory[plain]}" \
    "$(ratio "${memory[rounded]}" "${memory[controls]}")" "$(ratio "${memory[rounded]}" "${memory[plain]}")"
  if ! $quick; then
    printf "%-34s %12s %12s %12s %10s %10s\n" "median us per created row" "${createTime[rounded]}" "${createTime[controls]}" "${createTime[plain]}" \
      "$(ratio "${createTime[rounded]}" "${createTime[controls]}")" "$(ratio "${createTime[rounded]}" "${createTime[plain]}")"
    printf "%-34s %12s %12s %12s %10s %10s\n" "median us per scrolled frame" "${scrollTime[rounded]}" "${scrollTime[controls]}" "${scrollTime[plain]}" \
      "$(ratio "${scrollTime[rounded]}" "${scrollTime[controls]}")" "$(ratio "${scrollTime[rounded]}" "${scrollTime[plain]}")"
  fi

  look=default
  [ "$style" = Material ] && look=Material
  ours=$(bench_callgrind 5 "$build/bin/bench-formcard" ours --look "$look" --iterations 5 --instructions)
  plainPage=$(bench_callgrind 5 "$build/bin/bench-formcard" plain --look "$look" --iterations 5 --instructions)
  printf "%-34s %12d %12d %12s %10s\n\n" "form page, instructions (ours, plain)" "$ours" "$plainPage" "" "$(ratio "$ours" "$plainPage")"
  # The form page's row of the table comes from bench/formcard/run.sh.
  bench_ratio "created list row, RoundedItemDelegate vs controls" "$style" "${create[rounded]}" "${create[controls]}" 1.25
  bench_ratio "list scroll frame, 10,000 rows" "$style" "${scroll[rounded]}" "${scroll[controls]}" 1.3
  bench_ratio "heap bytes per created list row" "$style" "${memory[rounded]}" "${memory[controls]}" 1.3
  unset create scroll memory createTime scrollTime
done
