#!/usr/bin/env bash
# Benchmarks: a FormCardPage of 5 cards x 6 FormTextDelegates against the same page built from
# plain Qt Quick Controls (Page, Frame, ColumnLayout, ItemDelegate), a card of 30
# FormTextFieldDelegates against 30 Label + TextField pairs, and a request on a combo box row
# until its dialog shows 5000 entries against a Controls Dialog with a ListView made per
# request, and 2000 changes of a role no entry shows, on rows no entry shows, with the combo box
# row's list open or closed against Qt's own ComboBox with its list open. Prints the median time
# and the instructions (valgrind callgrind) of each and their ratios.
#
#   bash bench/formcard/run.sh [--style Material] [--iterations N] [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 50 "$@"
look=Basic
[ "$style" = Material ] && look=Material

bash "$root/scripts/build.sh" --target bench-formcard bench-formcombo bench-formcombochanges formcard-plugin formcard-templates-plugin \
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

# 2000 changes of a role no entry shows, on rows no entry shows, each followed by nothing but
# the views' own handling, then one polish pass: the combo box row with its list open and
# closed, against Qt's own ComboBox with its list open (and closed, for comparison).
changes="$build/bin/bench-formcombochanges"
for kind in ours-open ours-closed plain-open plain-closed; do
  bench_measure "changes-$kind" "$changes" "$kind" --look "$style"
done
bench_report "style $style, 2000 changes of an unshown role on unshown rows, list open" changes changes-ours-open changes-plain-open
bench_report "style $style, 2000 changes of an unshown role on unshown rows, ours closed against plain open" changes changes-ours-closed changes-plain-open
bench_report "style $style, 2000 changes of an unshown role on unshown rows, list closed" changes changes-ours-closed changes-plain-closed
bench_ratio "combo box row, 2000 unshown changes, list open, vs ComboBox open" "$look" \
  "${instructions[changes-ours-open]}" "${instructions[changes-plain-open]}" 1.1
bench_ratio "combo box row, 2000 unshown changes, list closed, vs ComboBox open" "$look" \
  "${instructions[changes-ours-closed]}" "${instructions[changes-plain-open]}" 1.1
