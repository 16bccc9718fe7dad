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

# bench_median <values...>: the middle value (the upper one of an even count), as the
# benchmark programs take their medians.
bench_median() {
  printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'
}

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

# The first run of the measured part in a fresh process, beside the median of its runs in one
# process, for benchmarks that print, with --faults, "<median ns> <page faults> faults <user us>
# us user <system us> us system first <ns> <page faults> faults <user us> us user <system us> us
# system" over --iterations runs in one process. Each process adds one sample per key; times
# and page faults are the medians of the samples, instructions come from callgrind runs.
declare -A first_nanoseconds first_instructions faults first_faults first_system samples

# bench_sample <key> <benchmark> <arguments...>: one fresh process of $iterations runs, added
# to the samples of key (nothing with --quick).
bench_sample() {
  local key="$1"
  shift
  $quick && return 0
  samples[$key]+="$("$@" --iterations "$iterations" --faults)"$'\n'
}

# bench_sample_median <key> <field>: the median of one field of key's samples.
bench_sample_median() {
  bench_median $(awk -v n="$2" 'NF { print $n }' <<<"${samples[$1]}")
}

# bench_settle <key> <benchmark> <arguments...>: the medians of key's samples, and the
# instructions (callgrind) of the first run and of each run after it, from two runs of the
# program that instrument only what they measure: one of a single run, one of six.
bench_settle() {
  local key="$1"
  shift
  nanoseconds[$key]=0 faults[$key]=0 first_nanoseconds[$key]=0 first_faults[$key]=0 first_system[$key]=0
  if [ -n "${samples[$key]:-}" ]; then
    nanoseconds[$key]=$(bench_sample_median "$key" 1)
    faults[$key]=$(bench_sample_median "$key" 2)
    first_nanoseconds[$key]=$(bench_sample_median "$key" 11)
    first_faults[$key]=$(bench_sample_median "$key" 12)
    first_system[$key]=$(bench_sample_median "$key" 17)
  fi
  first_instructions[$key]=$(bench_callgrind 1 "$@" --iterations 1 --instructions)
  local six
  six=$(bench_callgrind 1 "$@" --iterations 6 --instructions)
  instructions[$key]=$(awk -v six="$six" -v one="${first_instructions[$key]}" 'BEGIN { printf "%.0f", (six - one) / 5 }')
}

# bench_report_first <title> <samples> <our key> <plain key>: bench_report with the first run
# beside the median, their page faults and the first run's system time.
bench_report_first() {
  local o="$3" p="$4"
  awk -v title="$1" -v samples="$2" -v n="$iterations" \
      -v to="${nanoseconds[$o]}" -v tp="${nanoseconds[$p]}" -v io="${instructions[$o]}" -v ip="${instructions[$p]}" \
      -v fo="${faults[$o]}" -v fp="${faults[$p]}" \
      -v tfo="${first_nanoseconds[$o]}" -v tfp="${first_nanoseconds[$p]}" \
      -v ifo="${first_instructions[$o]}" -v ifp="${first_instructions[$p]}" \
      -v ffo="${first_faults[$o]}" -v ffp="${first_faults[$p]}" \
      -v so="${first_system[$o]}" -v sp="${first_system[$p]}" 'BEGIN {
    printf "%s\n", title
    printf "median of %d runs in a process and first run of the process, medians of %d processes\n", n, samples
    format = "%-6s %10s %7s %14s | %10s %7s %10s %14s\n"
    printf format, "", "median ms", "faults", "instructions", "first ms", "faults", "system ms", "instructions"
    printf "%-6s %10.3f %7d %14.0f | %10.3f %7d %10.3f %14.0f\n", "ours", to / 1e6, fo, io, tfo / 1e6, ffo, so / 1e3, ifo
    printf "%-6s %10.3f %7d %14.0f | %10.3f %7d %10.3f %14.0f\n", "plain", tp / 1e6, fp, ip, tfp / 1e6, ffp, sp / 1e3, ifp
    ratio = "%.2f"
    printf format, "ratio", (tp > 0 ? sprintf(ratio, to / tp) : "-"), (fp > 0 ? sprintf(ratio, fo / fp) : "-"), sprintf(ratio, io / ip),
      (tfp > 0 ? sprintf(ratio, tfo / tfp) : "-"), (ffp > 0 ? sprintf(ratio, ffo / ffp) : "-"), (sp > 0 ? sprintf(ratio, so / sp) : "-"),
      sprintf(ratio, ifo / ifp)
    printf "\n"
  }'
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
