#!/usr/bin/env bash
# Sorting a 10,000 x 5 QSortFilterProxyModel through the header (the application re-sorts on
# the header click) and scrolling it one view height per step, in ListTableView, NTableView and
# a plain TableView + HorizontalHeaderView over the same proxy, with rows of the same height.
# Prints the instructions per scroll step (valgrind callgrind, the figure of record: 40 steps
# after 5 that fill the view's pool of reused cells), the median time per sort and per scroll
# step from top to bottom, and the ratios to the plain view.
#
#   bash bench/tableview/run.sh [--style Material] [--sorts N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
sorts=20
style=default
while [ $# -gt 0 ]; do
  case "$1" in
    --style) style="$2"; shift 2 ;;
    --sorts) sorts="$2"; shift 2 ;;
    --quick) quick=true; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
look=Basic
[ "$style" = Material ] && look=Material

bash "$root/scripts/build.sh" --target bench-tableview tableview-plugin tessera-qml tessera-primitives \
  tessera-platform-qml >/dev/null
bench="$build/bin/bench-tableview"

declare -A sort step scroll
steps=40
for view in plain list ntable; do
  scroll[$view]=$(bench_callgrind "$steps" "$bench" "$view" --look "$style" --sorts 0 --warmup 5 --steps "$steps" --instructions)
  if ! $quick; then
    line="$("$bench" "$view" --look "$style" --sorts "$sorts")"
    echo "$line"
    sort[$view]="$(sed -E 's/.*sort median ([0-9.]+) us.*/\1/' <<<"$line")"
    step[$view]="$(sed -E 's/.*scroll step median ([0-9.]+) us.*/\1/' <<<"$line")"
  fi
done
printf "style %s, instructions per scroll step (%d steps): plain %d, list %d, ntable %d\n" "$style" "$steps" \
  "${scroll[plain]}" "${scroll[list]}" "${scroll[ntable]}"
for view in list ntable; do
  awk -v v="$view" -v i="${scroll[$view]}" -v pi="${scroll[plain]}" \
    'BEGIN { printf "%-7s against plain: scroll step %.2f x in instructions\n", v, i / pi }'
  if ! $quick; then
    awk -v v="$view" -v s="${sort[$view]}" -v ps="${sort[plain]}" -v t="${step[$view]}" -v pt="${step[plain]}" \
      'BEGIN { printf "%-7s against plain: sort %.2f x, scroll step %.2f x in time\n", v, s / ps, t / pt }'
  fi
done

bench_ratio "NTableView scroll step, 10,000 x 5" "$look" "${scroll[ntable]}" "${scroll[plain]}" 1.5
bench_ratio "ListTableView scroll step" "$look" "${scroll[list]}" "${scroll[plain]}" 1.2
if ! $quick; then
  bench_ratio "NTableView sort, 10,000 x 5 (median time)" "$look" "${sort[ntable]}" "${sort[plain]}" 1.3 " us"
  bench_ratio "ListTableView sort (median time)" "$look" "${sort[list]}" "${sort[plain]}" 1.3 " us"
fi
