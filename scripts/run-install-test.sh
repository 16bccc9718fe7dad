#!/usr/bin/env bash
# Installs the set from the build tree (built by scripts/build.sh) into temporary prefixes and
# checks what is there: the default install holds the set and no stand-in; then the commands of
# the README's "Use the set in your application" run exactly as written, which install the
# stand-ins beside the set and build and self-check the application example against that
# prefix alone; then the README's minimal application, its files and its commands as written,
# is built against that prefix, linted, installed into it and started from "/" in both looks,
# and a copy with faults in its QML must fail the same lint, and a copy with the README's native
# about data must build against the prefix and start. All run without run or import
# paths from the environment. Nothing installed may name the source or build tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || { echo "no build tree in $build: run scripts/build.sh first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
qmldir="$(cache VANTILE_INSTALL_QMLDIR)"
libdir="$(cache CMAKE_INSTALL_LIBDIR)"
includedir="$(cache CMAKE_INSTALL_INCLUDEDIR)"
plugindir="$(cache VANTILE_INSTALL_PLUGINDIR)"

# Every module of the set (the build's folders below org/noven/vantile, the gallery's aside)
# has its qmldir, plug-in and type information; every library its versioned file and headers.
check_set() {
    local prefix="$1" module plugin typeinfo rel
    while IFS= read -r module; do
        rel="${module#"$build/qml/"}"
        rel="${rel%/qmldir}"
        plugin="$(sed -n 's/^\(optional \)\{0,1\}plugin \(.*\)$/\2/p' "$module")"
        mapfile -t typeinfo < <(sed -n 's/^typeinfo //p' "$module")
        for file in qmldir "lib$plugin.so" "${typeinfo[@]}"; do
            [ -f "$prefix/$qmldir/$rel/$file" ] || fail "$rel: $file not installed"
        done
        # The type information as the build merged it (with the inline components described by
        # hand), which the packaging test checks in the build tree.
        for file in "${typeinfo[@]}"; do
            [ ! -f "$prefix/$qmldir/$rel/$file" ] || cmp -s "$build/qml/$rel/$file" "$prefix/$qmldir/$rel/$file" \
                || fail "$rel: the installed $file differs from the build's"
        done
    done < <(find "$build/qml/org/noven/vantile" -name qmldir -not -path '*/gallery/*' | sort)
    for library in app-library components-library dateandtime-library statefulapp-library; do
        [ -f "$prefix/$libdir/lib$library.so.1" ] || fail "lib$library.so.1 not installed"
        [ -n "$(ls -A "$prefix/$includedir/Vantile/$library" 2>/dev/null)" ] || fail "no headers of $library"
    done
    for header in app-library/tesseraapp.h app-library/tesseraappdefaults.h app-library/tesseraapp_export.h; do
        [ -f "$prefix/$includedir/Vantile/$header" ] || fail "$header not installed"
    done
    for file in VantileConfig.cmake VantileConfigVersion.cmake VantileTargets.cmake; do
        [ -f "$prefix/$libdir/cmake/Vantile/$file" ] || fail "$file not installed"
    done
    [ -f "$prefix/$plugindir/weave6/tessera/platform/libmaterial-platform-plugin.so" ] \
        || fail "the Material platform plug-in is not installed"
}

# The stand-ins: their QML modules and styles, their libraries and package file.
standins() {
    local prefix="$1"
    find "$prefix/$qmldir/org/noven" -mindepth 1 -maxdepth 1 -not -name vantile 2>/dev/null
    find "$prefix/$libdir" -maxdepth 1 \( -name 'libWeave6*' -o -name 'libTesseraBase*' \) 2>/dev/null
    find "$prefix/$libdir/cmake" -name 'VantileStandinTargets*' 2>/dev/null
    find "$prefix/$includedir" -mindepth 1 -maxdepth 1 -not -name Vantile 2>/dev/null
}

check_no_tree_paths() {
    local prefix="$1" file
    while IFS= read -r file; do
        fail "${file#"$prefix/"} names the source or build tree"
    done < <(grep -rIl -e "$root" -e "$build" "$prefix" || true)
    while IFS= read -r file; do
        if readelf -d "$file" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -q -e "$root" -e "$build"; then
            fail "${file#"$prefix/"}: run path into the source or build tree"
        fi
    done < <(find "$prefix" -type f \( -name '*.so*' -o -perm -u+x \))
}

echo "== default install"
cmake --install "$build" --prefix "$work/set" > /dev/null
check_set "$work/set"
if [ -n "$(standins "$work/set")" ]; then
    fail "stand-ins installed without their component:"
    standins "$work/set" >&2
fi
check_no_tree_paths "$work/set"

# The commands of the README's shell block between "<!-- $1 -->" and "<!-- /$1 -->".
readme_commands() {
    sed -n "/^<!-- $1 -->\$/,/^<!-- \\/$1 -->\$/p" "$root/README.md" | sed -n '/^```sh$/,/^```$/{/^```/d;p}'
}

# Writes each fenced block of the README that follows a line "<!-- file: <path> -->" to
# <path> below $1 and names the files written.
readme_files() {
    local dest="$1" line file="" expect_fence=0 writing=0
    while IFS= read -r line; do
        if [ "$writing" = 1 ]; then
            if [ "$line" = '```' ]; then
                writing=0
                echo "$file"
            else
                printf '%s\n' "$line" >> "$dest/$file"
            fi
        elif [ "$expect_fence" = 1 ]; then
            [[ "$line" == '```'* ]] || { echo "README.md: no code block after the marker of $file" >&2; return 1; }
            expect_fence=0
            writing=1
            mkdir -p "$(dirname "$dest/$file")"
            : > "$dest/$file"
        elif [[ "$line" =~ ^'<!-- file: '(.+)' -->'$ ]]; then
            file="${BASH_REMATCH[1]}"
            expect_fence=1
        fi
    done < "$root/README.md"
}

# Runs the commands $2 in the folder $1 with prefix="$work/prefix", without any library, plug-in
# or import path of the caller's environment and with a configuration of their own.
run_readme_commands() {
    (cd "$1" && env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QML_IMPORT_PATH -u QML2_IMPORT_PATH \
        -u QT_QUICK_CONTROLS_STYLE XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" prefix="$work/prefix" bash -euo pipefail -c "$2")
}

# The lint of the README's application fails on faults of the application's own: a copy of it
# below $1, whose Main.qml gets an unknown property in a menu entry and a name that exists
# nowhere, configured and linted by the README's own commands ($2), must fail on both.
check_lint_fails() {
    local app="$1" commands="$2" lint main output status=0
    echo "== README: the minimal application's lint fails on its own faults"
    lint="$(printf '%s\n' "$commands" | grep -E '^cmake -S |_qmllint$')"
    mkdir "$work/fault"
    cp -r "$app/myapp" "$work/fault/"
    main="$work/fault/myapp/Main.qml"
    sed -i -e '/^ *ActionMenu\.Action {$/a noSuchProperty: true' \
        -e '/^ *objectName: "mainWindow"$/a property string faultyTitle: noSuchName' "$main"
    if [ "$(grep -c -e '^noSuchProperty: true$' -e '^property string faultyTitle: noSuchName$' "$main")" != 2 ]; then
        fail "no menu entry or window object name in the README's Main.qml to break"
        return
    fi
    output="$(run_readme_commands "$work/fault" "$lint" 2>&1)" || status=$?
    if [ "$status" = 0 ]; then
        fail "the lint of the minimal application passes with faults in Main.qml"
    elif ! grep -q 'no property "noSuchProperty" exists' <<< "$output" \
        || ! grep -q 'Unqualified access' <<< "$output"; then
        printf '%s\n' "$output" >&2
        fail "the lint of the minimal application fails, but not on the faults in Main.qml"
    fi
}

# The README's native about data: the minimal application (a copy below $1, built by the
# README's commands $2) with the file of the block after "<!-- check: aboutdata.cpp -->", the
# CMake lines after "<!-- check: aboutdata.cmake -->" and main() calling setAboutData() before
# the engine, as the README says, must build against the prefix alone and start.
check_about_data() {
    local app="$1" commands="$2" build_commands main
    echo "== README: the minimal application with its own about data"
    build_commands="$(printf '%s\n' "$commands" | grep -E '^cmake -S |^cmake --build [^ ]+$')"
    mkdir "$work/about"
    cp -r "$app/myapp" "$work/about/"
    readme_check_block aboutdata.cpp > "$work/about/myapp/aboutdata.cpp"
    readme_check_block aboutdata.cmake >> "$work/about/myapp/CMakeLists.txt"
    main="$work/about/myapp/main.cpp"
    sed -i -e 's/^int main(/void setAboutData();\n\n&/' \
        -e 's/^\( *\)QQmlApplicationEngine engine;$/\1setAboutData();\n&/' "$main"
    if [ ! -s "$work/about/myapp/aboutdata.cpp" ] || ! grep -q 'Weave6Basis' "$work/about/myapp/CMakeLists.txt" \
        || [ "$(grep -c -e '^void setAboutData();$' -e '^ *setAboutData();$' "$main")" != 2 ]; then
        fail "no about data example in the README, or no place for it in the minimal application"
        return
    fi
    if ! run_readme_commands "$work/about" "$build_commands"; then
        fail "the minimal application with the README's about data does not build against the prefix"
        return
    fi
    (cd / && env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QML_IMPORT_PATH -u QML2_IMPORT_PATH \
        XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$work/about/build-myapp/myapp" --self-check) \
        || fail "the minimal application with the README's about data does not start"
}

# The code block after the README's line "<!-- check: $1 -->".
readme_check_block() {
    sed -n "/^<!-- check: $1 -->\$/,/^\`\`\`\$/p" "$root/README.md" | sed '1,2d;$d'
}

echo "== README: Use the set in your application"
commands="$(readme_commands use-the-set)"
[ -n "$commands" ] || { echo "FAIL: no commands found in README.md" >&2; exit 1; }
printf '%s\n' "$commands"
run_readme_commands "$root" "$commands" || fail "the README's commands"
check_set "$work/prefix"
[ -n "$(standins "$work/prefix")" ] || fail "the component standins installed nothing"

echo "== README: the minimal application"
mkdir "$work/app"
files="$(readme_files "$work/app")" || fail "the README's files of the minimal application"
commands="$(readme_commands use-in-your-application)"
if [ -z "$files" ] || [ -z "$commands" ]; then
    fail "no minimal application found in README.md"
else
    printf '%s\n' "$files" "$commands"
    run_readme_commands "$work/app" "$commands" || fail "the minimal application of the README"
    check_lint_fails "$work/app" "$commands"
    check_about_data "$work/app" "$commands"
fi
check_no_tree_paths "$work/prefix"

if [ "$failures" -gt 0 ]; then
    echo "install test: $failures failures" >&2
    exit 1
fi
echo "install test passed"
