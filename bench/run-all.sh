#!/usr/bin/env bash
# Runs every benchmark, in both looks where a benchmark offers them, and prints one table of
# all ratios against their plain Qt equivalents, measured in the same run, with their goals.
# Instruction counts (valgrind callgrind) are the figures of record where a benchmark has them;
# the others are times (marked ms or us) and move with the load of the machine. Each
# benchmark's own output goes to the log named at the end.
#
#   bash bench/run-all.sh [--quick]
#
# --quick: instruction counts only (no median times), and the settings window loaded with 50
# and 100 modules only (its search run three times, not five); for iterating on a change.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
quick=()
case "${1:-}" in
  "") ;;
  --quick) quick=(--quick) ;;
  *) echo "usage: bash bench/run-all.sh [--quick]" >&2; exit 2 ;;
esac

export BENCH_RESULTS
BENCH_RESULTS="$(mktemp)"
log="${BENCH_LOG:-$(mktemp --suffix=.log)}"
trap 'rm -f "$BENCH_RESULTS"' EXIT

run() {
  echo "== $*" >>"$log"
  echo "running $*" >&2
  if ! bash "$root/bench/$@" >>"$log" 2>&1; then
    echo "failed: $* (see $log)" >&2
    printf "%s\t-\t-\t-\t-\t-\tfailed\n" "$*" >>"$BENCH_RESULTS"
  fi
}

for style in default Material; do
  run formcard/run.sh --style "$style" "${quick[@]}"
done
run delegates/run.sh "${quick[@]}"
for style in default Material; do
  run tableview/run.sh --style "$style" "${quick[@]}"
  run contextmenu/run.sh --style "$style" "${quick[@]}"
done
run settings/run.sh "${quick[@]}"
run pickers/run.sh "${quick[@]}"
run dateandtime/run.sh
run statefulapp/run.sh
run ledger/run.sh "${quick[@]}"

# Large instruction counts in millions; the rest as measured.
awk -F'\t' '
  function shown(value) {
    return value ~ /^[0-9]+$/ && value > 100000 ? sprintf("%.2f M", value / 1e6) : value
  }
  BEGIN {
    format = "%-88s %-8s %14s %14s %7s %8s %4s\n"
    printf format, "benchmark", "look", "ours", "plain", "ratio", "goal", "met"
  }
  { printf format, $1, $2, shown($3), shown($4), $5, $6, $7 }
' "$BENCH_RESULTS"
echo "(each benchmark's output: $log)"
