#!/usr/bin/env bash
# The share of bindings and functions that Qt's qmlcachegen compiles to C++, from the
# compiler's own log (logging category qt.qml.compiler.aot): every document's qmlcachegen
# command of a configured build tree is run again, into a scratch file, and each "Compiling
# binding/function" entry counts as compiled when the compiler goes on to generate its code.
# Prints the totals for the set (src/), the stand-ins (shims/) and the gallery (examples/),
# the documents of the set with the most entries left to the interpreter, and the most
# frequent reasons the compiler gives.
#
#   bash bench/aot/run.sh [build dir, default build/] [--documents N]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build"
documents=15
while [ $# -gt 0 ]; do
  case "$1" in
    --documents) documents="$2"; shift 2 ;;
    *) build="$(cd "$1" && pwd)"; shift ;;
  esac
done
[ -f "$build/build.ninja" ] || { echo "no configured build tree in $build" >&2; exit 2; }
# The documents are grouped by their place in the tree that the build was configured from.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One command per document: "cd <dir> && ... qmlcachegen ... <source>.qml ... -o <out>".
grep -E '^  COMMAND = .*/qmlcachegen .*--resource-path [^ ]+\.qml ' "$build/build.ninja" |
  sed -e 's/^  COMMAND = //' >"$work/commands"
: >"$work/entries"
index=0
while IFS= read -r command; do
  index=$((index + 1))
  # The document is the last argument.
  source="${command##* }"
  sed -E "s| -o [^ ]+ | -o $work/$index.cpp |" <<<"$command" >"$work/$index.sh"
  printf '%s\t%s\n' "$index" "$source" >>"$work/sources"
done <"$work/commands"

# Each log becomes lines "<source> <compiled 0|1> <reason>".
parse() {
  local index="$1" source="$2"
  QT_LOGGING_RULES="qt.qml.compiler.aot*=true" bash "$work/$index.sh" >"$work/$index.log" 2>&1 || true
  awk -v source="$source" '
    function flush() {
      if (entry) printf "%s\t%d\t%s\n", source, compiled, reason
      entry = 0
    }
    /^qt\.qml\.compiler\.aot: Compiling (binding|function)/ { flush(); entry = 1; compiled = 0; reason = "-"; next }
    /^qt\.qml\.compiler\.aot: Generated code/ { compiled = 1; next }
    /^Error: / && entry && reason == "-" {
      reason = $0
      sub(/^Error: [^ ]*: /, "", reason)
      gsub(/"[^"]*"/, "\"...\"", reason)
      gsub(/[0-9]+/, "N", reason)
      next
    }
    END { flush() }
  ' "$work/$index.log"
}
export -f parse
export work
tr '\t' ' ' <"$work/sources" | xargs -P 4 -n 2 bash -c 'parse "$0" "$1"' >"$work/entries"

awk -F'\t' -v root="$source_dir/" -v top="$documents" '
  {
    path = $1; sub(root, "", path)
    split(path, parts, "/"); area = parts[1]
    total[area]++; compiled[area] += $2
    all++; allCompiled += $2
    if (area == "src") { perDocument[path]++; if (!$2) left[path]++ }
    if (!$2) reasons[$3]++
  }
  END {
    printf "%-10s %8s %10s %7s\n", "area", "entries", "compiled", "share"
    for (area in total)
      printf "%-10s %8d %10d %6.1f%%\n", area, total[area], compiled[area], 100 * compiled[area] / total[area]
    printf "%-10s %8d %10d %6.1f%%\n\n", "all", all, allCompiled, 100 * allCompiled / all
    printf "documents of the set with the most entries left to the interpreter:\n"
    for (path in left) perDocumentText[path] = sprintf("%4d of %4d  %s", left[path], perDocument[path], path)
    printTop(left, perDocumentText)
    printf "\nmost frequent reasons:\n"
    for (r in reasons) reasonText[r] = sprintf("%5d  %s", reasons[r], substr(r, 1, 140))
    printTop(reasons, reasonText)
  }
  # Prints text[key] for the top keys by count[key], largest first.
  function printTop(count, text,    order, n, key, i, f) {
    n = 0
    for (key in count) order[++n] = sprintf("%06d\t%s", count[key], key)
    asort_desc(order, n)
    for (i = 1; i <= n && i <= top; i++) {
      split(order[i], f, "\t")
      printf "  %s\n", text[f[2]]
    }
  }
  # Sorts a[1..n] in descending order of its zero-padded strings (a small insertion sort).
  function asort_desc(a, n,    i, j, v) {
    for (i = 2; i <= n; i++) {
      v = a[i]
      for (j = i - 1; j >= 1 && a[j] < v; j--) a[j + 1] = a[j]
      a[j + 1] = v
    }
  }
' "$work/entries"
