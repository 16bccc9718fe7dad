#!/usr/bin/env bash
# Benchmarks: a FormCardPage of 5 cards x 6 FormTextDelegates against the same page built from
# plain Qt Quick Controls (Page, Frame, ColumnLayout, ItemDelegate), a card of 30
# FormTextFieldDelegates against 30 Label + TextField pairs, and a request on a combo box row
# until its dialog shows 5000 entries against a Controls Dialog with a ListView made per
# request. Prints the median time and the instructions (valgrind callgrind) of each and their
# ratios.
#
#   bash bench/formcard/run.sh [--style Material] [--iterations N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 50 "$@"
look=Basic
[ "$style" = Material ] && look=Material

bash "$root/scripts/build.sh" --target bench-formcard bench-formcombo formcard-plugin formcard-templates-plugin \
  tessera-qml tessera-primitives tessera-platform-qml private-plugin >/dev/null
bench="$build/bin/bench-formcard"
combo="$build/bin/bench-formcombo"
for kind in ours plain ours-fields plain-fields; do
  bench_measure "$kind" "$bench" "$kind" --look "$style"
done

bench_report "style $style, 5 cards x 6 text rows" page ours plain
bench_report "style $style, 1 card x 30 text field rows" page ours-fields plain-fields
bench_ratio "card of 30 text-field rows vs 30 Label + TextField" "$look" "${instructions[ours-fields]}" "${instructions[plain-fields]}" 2.4
bench_ratio "form page, 5 cards x 6 text rows" "$look" "${instructions[ours]}" "${instructions[plain]}" 1.5

# A request on a combo box row until its dialog shows, over 5000 entries, against a Qt Quick
# Controls Dialog with a ListView made per request on the same model.
for kind in ours plain; do
  bench_measure "combo-$kind" "$combo" "$kind" --look "$style"
done
bench_report "style $style, request to shown list, 5000 entries" opening combo-ours combo-plain
bench_ratio "combo box row, dialog opening, vs a Dialog + ListView made per opening" "$look" \
  "${instructions[combo-ours]}" "${instructions[combo-plain]}" 1.5
