#!/usr/bin/env bash
# Lays out the sources as .clang-format and .qmlformat.ini describe them.
#   bash scripts/format.sh           rewrites the C++ sources with clang-format
#   bash scripts/format.sh --check   changes nothing; fails, naming the files, where the layout differs
# QML and JavaScript documents are checked for the layout rules of .qmlformat.ini that hold
# without qmlformat (four-space indentation without tabs, Unix line ends, no trailing spaces):
# Qt 6.4's qmlformat rewrites far more than layout (see CONTRIBUTING.md), so it is not run here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash "$root/scripts/setup.sh"
clang_format="${CLANG_FORMAT:-clang-format}"
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: bash scripts/format.sh [--check]" >&2; exit 2 ;;
esac

mapfile -t cxx < <(git ls-files -- '*.cpp' '*.h' | LC_ALL=C sort)
mapfile -t qml < <(git ls-files -- '*.qml' '*.js' | LC_ALL=C sort)
status=0
if $check; then
  for file in "${cxx[@]}"; do
    if ! "$clang_format" --style=file "$file" | cmp -s - "$file"; then
      echo "not laid out as .clang-format says: $file (bash scripts/format.sh)"
      status=1
    fi
  done
else
  "$clang_format" --style=file -i "${cxx[@]}"
fi

if grep -nP '\t|\r| +$' "${qml[@]}"; then
  echo "the lines above have a tab, a carriage return or trailing spaces"
  status=1
fi
exit $status
