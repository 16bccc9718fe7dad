#!/usr/bin/env bash
# Benchmark: path completion in a folder of 5000 entries, the set's FormPathCompletion against
# the same pop-up over Qt's FolderListModel with a JavaScript prefix filter, in one run.
# Steps: typing a first letter into the folder until the suggestions show (listing, filter,
# pop-up), then one more letter. Prints the median time of each step, the instructions per
# step (valgrind callgrind, the figure of record) and the ratios ours / plain. Goal: <= 1.2.
#
#   bash bench/pickers/run.sh [--iterations N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 30 "$@"

bash "$root/scripts/build.sh" --target bench-pathcompletion >/dev/null
bench="$build/bin/bench-pathcompletion"

for kind in ours plain; do
  nanoseconds[$kind-type]=0
  nanoseconds[$kind-letter]=0
  if ! $quick; then
    read -r type letter < <("$bench" "$kind" --iterations "$iterations")
    nanoseconds[$kind-type]=$type
    nanoseconds[$kind-letter]=$letter
  fi
  for step in type letter; do
    # Six rounds run instrumented: the warm-up and five measured.
    instructions[$kind-$step]=$(bench_callgrind 6 "$bench" "$kind" --iterations 5 --instructions "$step")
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
    printf "%-8s %12s %16.2f\n\n", "ratio", (tp > 0 ? sprintf("%.2f", to / tp) : "-"), io / ip
  }'
done
bench_ratio "path completion, first letter into 5000 entries, vs FolderListModel" - "${instructions[ours-type]}" "${instructions[plain-type]}" 1.2
bench_ratio "path completion, one more letter" - "${instructions[ours-letter]}" "${instructions[plain-letter]}" 1.2
