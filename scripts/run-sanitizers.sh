#!/usr/bin/env bash
# Builds everything into build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole test suite there. Any sanitizer report fails the test that raised it.
# Not part of CI: it is several times slower than the plain build.
#
#   scripts/run-sanitizers.sh [--native] [ctest arguments...]
#
# --native builds and runs only the QtTest suites of the native code (and what they need),
# which takes a fraction of the time. Other arguments go to ctest (e.g. -R nameutils).
set -euo pipefail
native=0
if [ "${1:-}" = "--native" ]; then
  native=1
  shift
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="${VANTILE_JOBS:-4}"

bash "$root/scripts/setup.sh"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
source "$root/scripts/configure-tree.sh"
configure_tree "$build" -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_C_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
if [ "$native" = 1 ]; then
  cmake --build "$build" -j "$jobs" --target native-tests
  set -- -L native "$@"
else
  cmake --build "$build" -j "$jobs"
fi

# Leaks inside Qt's own libraries and the system libraries below them are suppressed by name;
# nothing of ours is listed there.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-qt.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900 --no-tests=error "$@"
