#!/usr/bin/env bash
# Benchmark of the settings views: 200 module pages of 25 rows each.
# (a) Indexing them in the background while a window animates: the longest frame interval, as
#     a ratio to the longest of the same window idle for as long right after, in the same run;
#     five runs (three with --quick), their median and spread; the frame of the first indexed
#     page too. The same with 50 pages, and the collections of the script heap while indexing
#     200 pages (counted in a run of their own: the engine's statistics slow each one down).
# (b) Per keystroke over the prepared index: the search's filter against a plain JavaScript
#     substring filter over the same 5,000 row texts, in the same run.
# (c) Loading the settings window of a ConfigurationView with 50, 100 and 200 modules: open()
#     until the window's first frame, and, with the window open, giving it the modules until
#     its next frame; the median of three loads (a load over 120 s is cut short and reported as
#     such).
#
#   bash bench/settings/run.sh [--quick]     # --quick: (c) with 50 and 100 modules only
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
[ "${1:-}" = "--quick" ] && quick=true
bash "$root/scripts/build.sh" --target bench-settings >/dev/null
bench="$build/bin/bench-settings"

# Under Xvfb, so that the window draws at the display's pace. The longest frame of a run moves
# much from run to run (a collection of the script heap falls into it or not), so several.
runs=5
$quick && runs=3

# search_run [arguments...]: one run of the search benchmark, shown; its longest frame while
# indexing and idle and its frame of the first indexed page are added to longest, idle and
# first, its output kept in output.
search_run() {
  output="$(xvfb-run -a -s "-screen 0 1280x800x24" "$bench" "$@")"
  echo "$output"
  idle+=("$(sed -nE 's/^idle for as long: longest frame interval ([0-9.]+) ms.*/\1/p' <<<"$output")")
  longest+=("$(sed -nE 's/^indexing.*longest frame interval ([0-9.]+) ms.*/\1/p' <<<"$output")")
  first+=("$(sed -nE 's/^frame of the first indexed page: ([0-9.]+) ms/\1/p' <<<"$output")")
}

idle=() longest=() ratio=() ours=() plain=() first=()
for ((run = 1; run <= runs; ++run)); do
  search_run
  ratio+=("$(awk -v a="${longest[-1]}" -v b="${idle[-1]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')")
  keystroke=$(sed -nE 's/^per keystroke.*: search ([0-9.]+) ms, plain JavaScript filter ([0-9.]+) ms.*/\1 \2/p' <<<"$output")
  ours+=("${keystroke% *}")
  plain+=("${keystroke#* }")
done
spread="$(printf "%s\n" "${ratio[@]}" | sort -g | sed -n '1p;$p' | paste -sd-)"
echo "longest frame while indexing vs idle as long, $runs runs: ratios ${ratio[*]} (median $(bench_median "${ratio[@]}"), spread $spread)"
ratio_median="$(bench_median "${ratio[@]}")"
met=$(awk -v r="$ratio_median" 'BEGIN { print (r <= 1.5 ? "yes" : "no") }')
bench_row "settings: longest frame while indexing 200 pages x 25 rows, vs idle as long (median of $runs runs, ratios $spread)" - \
  "$(bench_median "${longest[@]}") ms" "$(bench_median "${idle[@]}") ms" "$ratio_median" "<= 1.5" "$met"
bench_ratio "settings: search per keystroke vs a JavaScript filter (median of $runs runs)" - "$(bench_median "${ours[@]}")" "$(bench_median "${plain[@]}")" 2 " ms"
echo "frame of the first indexed page of 200, $runs runs: ${first[*]} ms (median $(bench_median "${first[@]}") ms)"

# 50 pages: fewer collections fall into the indexing, so the longest frame shows what else
# holds a frame up (the first indexed page, once, when the types the search tests against
# were loaded on its first test).
idle=() longest=() first=()
for ((run = 1; run <= runs; ++run)); do
  search_run --modules 50
done
echo "50 pages, $runs runs: longest frames ${longest[*]} ms (median $(bench_median "${longest[@]}") ms), idle $(bench_median "${idle[@]}") ms;" \
  "frame of the first indexed page ${first[*]} ms (median $(bench_median "${first[@]}") ms)"
bench_ratio "settings: longest frame while indexing 50 pages x 25 rows, vs idle as long (median of $runs runs)" - \
  "$(bench_median "${longest[@]}")" "$(bench_median "${idle[@]}")" 1.5 " ms"
xvfb-run -a -s "-screen 0 1280x800x24" "$bench" --collections | grep '^collections'

sizes=(50 100 200)
$quick && sizes=(50 100)
last=${sizes[-1]}
half=$((last / 2))
# A load that takes longer than this is reported as at least this long.
limit=120
for mode in open assign; do
  declare -A load=()
  for modules in "${sizes[@]}"; do
    arguments=(--mode load --modules "$modules")
    [ "$mode" = assign ] && arguments+=(--assign)
    times=()
    for repeat in 1 2 3; do
      if line="$(timeout "$limit" xvfb-run -a -s "-screen 0 1280x800x24" "$bench" "${arguments[@]}")"; then
        echo "$line"
        times+=("$(sed -nE 's/.*modules, ([0-9]+) ms.*/\1/p' <<<"$line")")
      else
        echo "load ($mode): $modules modules, more than $limit s"
        times=()
        break
      fi
    done
    if [ ${#times[@]} -eq 0 ]; then
      load[$modules]=">$((limit * 1000))"
    else
      load[$modules]="$(bench_median "${times[@]}")"
    fi
  done
  what="open() to the first frame"
  [ "$mode" = assign ] && what="modules given to the open window"
  # Linear: twice the modules take at most about twice the time (2.2 leaves room for noise).
  if [[ "${load[$last]}" == ">"* || "${load[$half]}" == ">"* ]]; then
    bench_row "settings: view load ($what), $last modules vs $half (linear: 2)" - "${load[$last]} ms" "${load[$half]} ms" "-" "<= 2.2" no
  else
    bench_ratio "settings: view load ($what), $last modules vs $half (linear: 2)" - "${load[$last]}" "${load[$half]}" 2.2 " ms"
  fi
  if [ "$last" = 200 ]; then
    if [[ "${load[200]}" == ">"* ]]; then
      bench_row "settings: view load ($what), 200 modules, vs 2 s" - "${load[200]} ms" "2000 ms" "-" "<= 1" no
    else
      bench_ratio "settings: view load ($what), 200 modules, vs 2 s" - "${load[200]}" 2000 1 " ms"
    fi
  fi
done
