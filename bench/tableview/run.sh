#!/usr/bin/env bash
# Sorting a 10,000 x 5 QSortFilterProxyModel through the header (the application re-sorts on
# the header click) and scrolling it from top to bottom, in ListTableView, NTableView and a
# plain TableView + HorizontalHeaderView over the same proxy. Prints the median time per sort
# and per scroll step of each, and the ratios to the plain view.
#
#   bash bench/tableview/run.sh [--style Material] [--sorts N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
# Measured on an optimised build of its own, next to the everyday debug build.
export VANTILE_BUILD_DIR="${VANTILE_BENCH_BUILD_DIR:-$root/build-release}"
export VANTILE_BUILD_TYPE=Release
build="$VANTILE_BUILD_DIR"
style=default
sorts=20
while [ $# -gt 0 ]; do
  case "$1" in
    --style) style="$2"; shift 2 ;;
    --sorts) sorts="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/build.sh" --target bench-tableview tableview-plugin tessera-qml tessera-primitives \
  tessera-platform-qml >/dev/null
bench="$build/bin/bench-tableview"

declare -A sort step
for view in plain list ntable; do
  line="$("$bench" "$view" --look "$style" --sorts "$sorts")"
  echo "$line"
  sort[$view]="$(sed -E 's/.*sort median ([0-9.]+) us.*/\1/' <<<"$line")"
  step[$view]="$(sed -E 's/.*scroll step median ([0-9.]+) us.*/\1/' <<<"$line")"
done
for view in list ntable; do
  awk -v v="$view" -v s="${sort[$view]}" -v ps="${sort[plain]}" -v t="${step[$view]}" -v pt="${step[plain]}" \
    'BEGIN { printf "%-7s against plain: sort %.2f x, scroll step %.2f x (goal <= 1.3 x)\n", v, s / ps, t / pt }'
done
