#!/usr/bin/env bash
# Benchmark: path completion in a folder of 5000 entries, the set's FormPathCompletion against
# the same pop-up over Qt's FolderListModel with a JavaScript prefix filter, in one run.
# Steps: typing a first letter into the folder until the suggestions show (listing, filter,
# pop-up), then one more letter. Prints the median time of each step, the instructions per
# step (valgrind callgrind, the figure of record) and the ratios ours / plain. Goal: <= 1.2.
#
#   bash bench/pickers/run.sh [--iterations N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
iterations=30
while [ $# -gt 0 ]; do
  case "$1" in
    --iterations) iterations="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/build.sh" --target bench-pathcompletion >/dev/null
bench="$VANTILE_BUILD_DIR/bin/bench-pathcompletion"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A nanoseconds instructions
for kind in ours plain; do
  read -r type letter < <("$bench" "$kind" --iterations "$iterations")
  nanoseconds[$kind-type]=$type
  nanoseconds[$kind-letter]=$letter
  for step in type letter; do
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$kind-$step.out" \
      "$bench" "$kind" --iterations 5 --instructions "$step" >/dev/null 2>"$work/$kind-$step.log"
    total=$(sed -n "s/^totals: *//p" "$work/$kind-$step.out" | awk '{print $1}')
    # Six rounds ran instrumented: the warm-up and five measured.
    instructions[$kind-$step]=$((total / 6))
  done
done

for step in type letter; do
  awk -v step="$step" -v n="$iterations" \
      -v to="${nanoseconds[ours-$step]}" -v tp="${nanoseconds[plain-$step]}" \
      -v io="${instructions[ours-$step]}" -v ip="${instructions[plain-$step]}" 'BEGIN {
    title = step == "type" ? "first letter into the folder to shown suggestions" : "one more letter"
    printf "%s, median of %d\n", title, n
    printf "%-8s %12s %16s\n", "", "median ms", "instructions"
    printf "%-8s %12.3f %16d\n", "ours", to / 1e6, io
    printf "%-8s %12.3f %16d\n", "plain", tp / 1e6, ip
    printf "%-8s %12.2f %16.2f\n\n", "ratio", to / tp, io / ip
  }'
done
