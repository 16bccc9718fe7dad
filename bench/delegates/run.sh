#!/usr/bin/env bash
# Creation of 2000 RoundedItemDelegates (icon, title, subtitle) against 2000 ItemDelegates of the
# same controls style, in the Basic and the Material style: median time per delegate and the ratio,
# then the ratio of valgrind (callgrind) instructions of one measured round.
#
#   bash bench/delegates/run.sh
#
# Builds the modules in Release into build-release/ (VANTILE_BENCH_BUILD_DIR) first.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"

VANTILE_BUILD_DIR="$build" VANTILE_BUILD_TYPE=Release bash "$root/scripts/build.sh" \
  --target delegates-plugin treeview-plugin tessera-qml tessera-platform-qml tessera-primitives >/dev/null
cmake -S "$root/bench/delegates" -B "$build/bench-delegates" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVANTILE_QML_DIR="$build/qml" -DVANTILE_LIB_DIR="$build/lib" -DVANTILE_SOURCE_DIR="$root" >/dev/null
cmake --build "$build/bench-delegates" >/dev/null
bench="$build/bench-delegates/delegates-bench"
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

median() { "$bench" --kind "$1" --controls "$2" | sed -E 's/.*median ([0-9.]+) us.*/\1/'; }
instructions() {
  local out
  out="$(mktemp)"
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$bench" --kind "$1" --controls "$2" --repeat 1 >/dev/null 2>&1
  sed -n 's/^totals: //p' "$out"
  rm -f "$out"
}

for style in Basic Material; do
  r=$(median rounded "$style"); p=$(median plain "$style")
  ri=$(instructions rounded "$style"); pi=$(instructions plain "$style")
  awk -v s="$style" -v r="$r" -v p="$p" -v ri="$ri" -v pi="$pi" 'BEGIN {
    printf "%-8s time: rounded %.2f us, ItemDelegate %.2f us per delegate, ratio %.2f\n", s, r, p, r / p
    printf "%-8s instructions: rounded %d, ItemDelegate %d per delegate, ratio %.2f\n", s, ri / 2000, pi / 2000, ri / pi
  }'
done
