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

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
"$qmllint" --bare -I "$build/qml" -I "$qt_qml_dir" "${resources[@]}" \
    --json "$report" "${documents[@]}" > /dev/null 2>&1 || true

python3 - "$report" "$root" "$root/scripts/lint-tolerated.txt" <<'PY'
import json, os, sys

report, root, tolerated_file = sys.argv[1:4]
with open(report) as f:
    files = json.load(f)["files"]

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
        if w["message"].startswith("Warnings occurred while importing module"):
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

for (path, message), seen in tolerated.items():
    if not seen and (path == "*" or os.path.exists(os.path.join(root, path))):
        print("note: tolerated warning no longer reported (remove it): %s: %s" % (path, message))

print("qmllint: %d document(s), %d warning(s) not tolerated" % (len(files), failures))
sys.exit(1 if failures else 0)
PY
