# Shared steps of the benchmark scripts that compare one of ours against plain Qt Quick
# Controls by median time and by callgrind instructions. Source it after setting "root"; it
# points the build at an optimised tree of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
build="$VANTILE_BUILD_DIR"
bench_work="$(mktemp -d)"
trap 'rm -rf "$bench_work"' EXIT
declare -A nanoseconds instructions

# bench_options <default iterations> "$@": sets "style" and "iterations" from the command line
# (--style Material, --iterations N).
bench_options() {
  style=default
  iterations="$1"
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --style) style="$2"; shift 2 ;;
      --iterations) iterations="$2"; shift 2 ;;
      *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
  done
}

# bench_measure <key> <benchmark> <subject> <arguments...>
# The benchmark prints its median in nanoseconds over --iterations $iterations; under
# callgrind with --instructions it instruments only what it measures, 5 times.
bench_measure() {
  local key="$1" binary="$2"
  shift 2
  nanoseconds[$key]=$("$binary" "$@" --iterations "$iterations")
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$bench_work/$key.out" \
    "$binary" "$@" --iterations 5 --instructions >/dev/null 2>"$bench_work/$key.log"
  local total
  total=$(sed -n "s/^totals: *//p" "$bench_work/$key.out" | awk '{print $1}')
  instructions[$key]=$((total / 5))
}

# bench_report <title> <first column> <our key> <plain key>
bench_report() {
  awk -v title="$1" -v column="$2" -v n="$iterations" \
      -v to="${nanoseconds[$3]}" -v tp="${nanoseconds[$4]}" \
      -v io="${instructions[$3]}" -v ip="${instructions[$4]}" 'BEGIN {
    printf "%s, median of %d\n", title, n
    printf "%-8s %12s %16s\n", column, "median ms", "instructions"
    printf "%-8s %12.3f %16d\n", "ours", to / 1e6, io
    printf "%-8s %12.3f %16d\n", "plain", tp / 1e6, ip
    printf "%-8s %12.2f %16.2f\n\n", "ratio", to / tp, io / ip
  }'
}
