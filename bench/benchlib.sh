# Shared steps of the benchmark scripts that compare one of ours against plain Qt Quick
# Controls by median time and by callgrind instructions. Source it after setting "root"; it
# points the build at an optimised tree of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
build="$VANTILE_BUILD_DIR"
bench_work="$(mktemp -d)"
trap 'rm -rf "$bench_work"' EXIT
declare -A nanoseconds instructions
quick=false

# bench_options <default iterations> "$@": sets "style", "iterations" and "quick" from the
# command line (--style Material, --iterations N, --quick: instructions only, no times).
bench_options() {
  style=default
  iterations="$1"
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --style) style="$2"; shift 2 ;;
      --iterations) iterations="$2"; shift 2 ;;
      --quick) quick=true; shift ;;
      *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
  done
}

# bench_callgrind <divisor> <program and arguments...>: instructions of the instrumented part
# of one run (the program starts and stops instrumentation itself), divided by divisor.
bench_callgrind() {
  local divisor="$1"
  shift
  local out
  out="$(mktemp -p "$bench_work" callgrind.XXXXXX)"
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log"
  sed -n 's/^totals: *//p' "$out" | awk -v d="$divisor" '{ printf "%.0f", $1 / d }'
}

# bench_measure <key> <benchmark> <subject> <arguments...>
# The benchmark prints its median in nanoseconds over --iterations $iterations (left out with
# --quick); under callgrind with --instructions it instruments only what it measures, 5 times.
bench_measure() {
  local key="$1" binary="$2"
  shift 2
  nanoseconds[$key]=0
  if ! $quick; then
    nanoseconds[$key]=$("$binary" "$@" --iterations "$iterations")
  fi
  instructions[$key]=$(bench_callgrind 5 "$binary" "$@" --iterations 5 --instructions)
}

# bench_report <title> <first column> <our key> <plain key>
bench_report() {
  awk -v title="$1" -v column="$2" -v n="$iterations" \
      -v to="${nanoseconds[$3]}" -v tp="${nanoseconds[$4]}" \
      -v io="${instructions[$3]}" -v ip="${instructions[$4]}" 'BEGIN {
    printf "%s, median of %d\n", title, n
    printf "%-8s %12s %16s\n", column, "median ms", "instructions"
    printf "%-8s %12.3f %16.0f\n", "ours", to / 1e6, io
    printf "%-8s %12.3f %16.0f\n", "plain", tp / 1e6, ip
    printf "%-8s %12s %16.2f\n\n", "ratio", (tp > 0 ? sprintf("%.2f", to / tp) : "-"), io / ip
  }'
}

# bench_row <benchmark> <look> <ours> <reference> <ratio> <goal> <met: yes|no>
# One line of the table of bench/run-all.sh, which sets BENCH_RESULTS; nothing otherwise.
bench_row() {
  if [ -n "${BENCH_RESULTS:-}" ]; then
    printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\n" "$@" >>"$BENCH_RESULTS"
  fi
}

# bench_ratio <benchmark> <look> <ours> <reference> <at most> [<unit>]: a row whose figure is
# the ratio ours / reference, met when it is at most the goal.
bench_ratio() {
  local name="$1" look="$2" ours="$3" reference="$4" goal="$5" unit="${6:-}"
  local ratio met
  ratio=$(awk -v a="$ours" -v b="$reference" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  met=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r <= g ? "yes" : "no") }')
  bench_row "$name" "$look" "$ours$unit" "$reference$unit" "$ratio" "<= $goal" "$met"
}
