#!/usr/bin/env bash
# Builds the libFuzzer targets of autotests/fuzz/ with clang into build-fuzz/ and runs each for
# a bounded time over its seed corpus. Fails on any crash, sanitizer report or time-out.
#
#   scripts/run-fuzzers.sh [seconds per target, default 60]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
jobs="${VANTILE_JOBS:-4}"

bash "$root/scripts/setup.sh"

# The whole tree is instrumented for coverage and sanitizers; the targets add libFuzzer's main.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
source "$root/scripts/configure-tree.sh"
configure_tree "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j "$jobs" --target fuzzers

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-qt.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
failed=0
for seeds in "$root"/autotests/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  target="$build/bin/fuzz_$name"
  # New inputs go into a corpus of the build tree; the seeds in the source tree stay as they are.
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz_$name.log"
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/fuzz_$name-" \
      "$corpus" "$seeds" > "$log" 2>&1; then
    echo "fuzz_$name: passed, $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)"
  else
    echo "fuzz_$name: FAILED (see $log)"
    tail -40 "$log"
    failed=1
  fi
done
exit "$failed"
