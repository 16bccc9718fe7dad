#!/usr/bin/env bash
# Benchmark: popup() until the popup shows, for 20 actions, in the convergent context menu's
# desktop-menu and bottom-drawer forms, against a Qt Quick Controls Menu of 20 items and a
# Drawer holding a 20-row ListView, all in the same run. Prints the median time and the
# instructions per opening (valgrind callgrind) of each and the ratios.
#
#   bash bench/contextmenu/run.sh [--style Material] [--iterations N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 30 "$@"

# The benchmark depends on every module of the set: the menu's pages load the form card module.
bash "$root/scripts/build.sh" --target bench-contextmenu >/dev/null
bench="$build/bin/bench-contextmenu"

for kind in ours-menu plain-menu plain-menu-fresh ours-drawer plain-drawer plain-drawer-fresh; do
  bench_measure "$kind" "$bench" "$kind" --look "$style"
done
bench_report "style $style, 20 actions, menu form against a Menu" popup ours-menu plain-menu
bench_report "style $style, 20 actions, drawer form against a Drawer with a ListView" popup ours-drawer plain-drawer
# The same plain popups created on each request, as ours are.
bench_report "style $style, 20 actions, menu form against a Menu made per request" popup ours-menu plain-menu-fresh
bench_report "style $style, 20 actions, drawer form against a Drawer made per request" popup ours-drawer plain-drawer-fresh
