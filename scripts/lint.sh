#!/usr/bin/env bash
# Lints every QML document of src/ and examples/ with qmllint against the build's import
# directory (built first if needed). Fails on any warning that scripts/lint-tolerated.txt does
# not list; that file holds only warnings that come from defects of Qt 6.4's own tooling.
#   bash scripts/lint.sh [document...]      (default: every document of src/ and examples/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"
qmllint="${QMLLINT:-/usr/lib/qt6/bin/qmllint}"
qt_qml_dir="$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_QML 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/qml)"

# VANTILE_LINT_NO_BUILD=1 lints against the build as it stands (while editing documents only).
if [ -z "${VANTILE_LINT_NO_BUILD:-}" ]; then
    log="$(mktemp)"
    bash "$root/scripts/build.sh" > "$log" 2>&1 || { cat "$log"; rm -f "$log"; exit 1; }
    rm -f "$log"
fi

cd "$root"
if [ $# -gt 0 ]; then
    documents=("$@")
else
    mapfile -t documents < <(find src examples -name '*.qml' | LC_ALL=C sort)
fi

# The resource files of the set, the stand-ins and the gallery tell qmllint which module and
# resource folder each document belongs to, so that a document sees its module's other types.
resources=()
while IFS= read -r qrc; do
    resources+=(--resource "$qrc")
done < <(find "$build/src" "$build/shims" "$build/examples" -path '*/.rcc/*.qrc' | LC_ALL=C sort)

# Qt 6.4's qmllint crashes when given the whole tree at once, so every document gets a qmllint
# process of its own (in parallel) and a JSON report of its own; the reports are merged below.
# A process that ends in a crash (or writes no report) fails the lint, naming its document.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%s\0' --bare -I "$build/qml" -I "$qt_qml_dir" "${resources[@]}" > "$work/arguments"
# Qt 6.4's qmllint cannot follow a relative import that climbs out of the document's folder
# ("../") once resource files are given, though the engine can; such a document is linted
# against the source tree (which has the resource tree's layout) without the resource files.
printf '%s\0' --bare -I "$build/qml" -I "$qt_qml_dir" > "$work/arguments-source-tree"
lint_document() {
    local document="$1" out arguments_file="$LINT_WORK/arguments"
    out="$LINT_WORK/$(printf '%s' "$document" | sed 's|/|__|g')"
    grep -q '^import "\.\./' "$document" && arguments_file="$LINT_WORK/arguments-source-tree"
    local arguments=()
    mapfile -d '' -t arguments < "$arguments_file"
    local status=0
    timeout 300 "$LINT_QMLLINT" "${arguments[@]}" --json "$out.json" "$document" \
        > "$out.log" 2>&1 || status=$?
    printf '%s\n%s\n' "$status" "$document" > "$out.status"
}
export -f lint_document
export LINT_WORK="$work" LINT_QMLLINT="$qmllint"
printf '%s\0' "${documents[@]}" \
    | xargs -0 -n 1 -P "${VANTILE_LINT_JOBS:-$(nproc)}" bash -c 'lint_document "$1"' lint || true

python3 - "$work" "$root" "$root/scripts/lint-tolerated.txt" "${#documents[@]}" "$#" <<'PY'
import glob, json, os, sys

work, root, tolerated_file = sys.argv[1:4]
expected, whole_tree = int(sys.argv[4]), sys.argv[5] == "0"

# One report per document; Qt 6.4's qmllint exits with 0 (clean) or 255 (warnings). Anything
# else (a signal, a timeout) or a missing or unreadable report is a crash, never a pass.
files, crashed = [], []
for status_file in sorted(glob.glob(os.path.join(work, "*.status"))):
    with open(status_file) as f:
        status, document = f.read().split("\n")[:2]
    base = status_file[:-len(".status")]
    try:
        with open(base + ".json") as f:
            document_files = json.load(f)["files"]
    except (OSError, ValueError, KeyError):
        document_files = None
    if status not in ("0", "255") or document_files is None:
        with open(base + ".log", errors="replace") as f:
            tail = f.read().strip().splitlines()[-3:]
        crashed.append((document, status, tail))
        continue
    files += document_files

# Lines "<document>: <message>"; "#" lines give the Qt 6.4 defect behind the entries below them.
tolerated = {}
with open(tolerated_file) as f:
    for line in f:
        line = line.rstrip("\n")
        if line.strip() and not line.lstrip().startswith("#"):
            path, _, message = line.partition(": ")
            tolerated[(path.strip(), message.strip())] = 0

def is_tolerated(path, message):
    for key in ((path, message), ("*", message)):
        if key in tolerated:
            tolerated[key] += 1
            return True
    return False

failures = 0
for entry in files:
    path = os.path.relpath(entry["filename"], root)
    warnings = [w for w in entry.get("warnings", []) if w.get("type") in ("warning", "critical")]
    reported = []
    i = 0
    while i < len(warnings):
        w = warnings[i]
        if w["message"].startswith(("Warnings occurred while importing module",
                                    "Warnings occurred while importing base modules")):
            # The import's own warnings follow it, without a position.
            j = i + 1
            while j < len(warnings) and "line" not in warnings[j]:
                j += 1
            nested = [n for n in warnings[i + 1:j] if not is_tolerated(path, n["message"])]
            if nested:
                reported += [w] + nested
            i = j
            continue
        if not is_tolerated(path, w["message"]):
            reported.append(w)
        i += 1
    for w in reported:
        failures += 1
        print("%s:%s:%s: %s" % (path, w.get("line", "?"), w.get("column", "?"), w["message"]))
    if not entry.get("success", True) and not warnings:
        failures += 1
        print("%s: qmllint failed on this document" % path)

warnings_reported = failures
for document, status, tail in crashed:
    failures += 1
    print("%s: qmllint crashed on this document (exit status %s)" % (document, status))
    for line in tail:
        print("    " + line)
linted = len(files) + len(crashed)
if linted != expected:
    failures += 1
    print("qmllint ran on %d of %d document(s)" % (linted, expected))

for (path, message), seen in tolerated.items():
    if whole_tree and not seen and (path == "*" or os.path.exists(os.path.join(root, path))):
        print("note: tolerated warning no longer reported (remove it): %s: %s" % (path, message))

print("qmllint: %d document(s), %d crashed, %d warning(s) not tolerated"
      % (linted, len(crashed), warnings_reported))
sys.exit(1 if failures else 0)
PY
