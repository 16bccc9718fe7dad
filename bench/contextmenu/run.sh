#!/usr/bin/env bash
# Benchmark: popup() until the popup shows, for 20 actions, in the convergent context menu's
# desktop-menu and bottom-drawer forms, against a Qt Quick Controls Menu of 20 items and a
# Drawer holding a 20-row ListView, each made per request as the convergent menu makes its
# presentation, all in the same run. Prints the median time and the instructions per opening
# (valgrind callgrind) of each and the ratios; the plain popups kept between requests are
# measured for reference.
#
#   bash bench/contextmenu/run.sh [--style Material] [--iterations N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 30 "$@"
look=Basic
[ "$style" = Material ] && look=Material

# The benchmark depends on every module of the set: the menu's pages load the form card module.
bash "$root/scripts/build.sh" --target bench-contextmenu >/dev/null
bench="$build/bin/bench-contextmenu"

kinds=(ours-menu plain-menu ours-drawer plain-drawer)
$quick || kinds+=(plain-menu-kept plain-drawer-kept)
for kind in "${kinds[@]}"; do
  bench_measure "$kind" "$bench" "$kind" --look "$style"
done
bench_report "style $style, 20 actions, menu form against a Menu made per request" popup ours-menu plain-menu
bench_report "style $style, 20 actions, drawer form against a Drawer made per request" popup ours-drawer plain-drawer
if ! $quick; then
  bench_report "style $style, 20 actions, menu form against a Menu kept between requests" popup ours-menu plain-menu-kept
  bench_report "style $style, 20 actions, drawer form against a Drawer kept between requests" popup ours-drawer plain-drawer-kept
fi
bench_ratio "context menu, menu form, vs a Menu made per request" "$look" "${instructions[ours-menu]}" "${instructions[plain-menu]}" 1.2
bench_ratio "context menu, drawer form, vs a Drawer + list made per request" "$look" "${instructions[ours-drawer]}" "${instructions[plain-drawer]}" 2
