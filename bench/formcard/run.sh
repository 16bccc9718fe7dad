#!/usr/bin/env bash
# Benchmarks: a FormCardPage of 5 cards x 6 FormTextDelegates against the same page built from
# plain Qt Quick Controls (Page, Frame, ColumnLayout, ItemDelegate), and a card of 30
# FormTextFieldDelegates against 30 Label + TextField pairs. Prints the median creation
# time and the instructions per page (valgrind callgrind) of each and their ratios.
#
#   bash bench/formcard/run.sh [--style Material] [--iterations N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/bench/benchlib.sh"
bench_options 50 "$@"

bash "$root/scripts/build.sh" --target bench-formcard bench-formcombo formcard-plugin formcard-templates-plugin \
  tessera-qml tessera-primitives tessera-platform-qml private-plugin >/dev/null
bench="$build/bin/bench-formcard"
combo="$build/bin/bench-formcombo"
for kind in ours plain ours-fields plain-fields; do
  bench_measure "$kind" "$bench" "$kind" --look "$style"
done

bench_report "style $style, 5 cards x 6 text rows" page ours plain
bench_report "style $style, 1 card x 30 text field rows" page ours-fields plain-fields

# A click on a combo box row until its dialog shows, over 5000 entries, against a Qt Quick
# Controls combo box opening its popup on the same model.
for kind in ours plain; do
  bench_measure "combo-$kind" "$combo" "$kind" --look "$style"
done
bench_report "style $style, click to shown list, 5000 entries" page combo-ours combo-plain
