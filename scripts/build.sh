#!/usr/bin/env bash
# Configures (once) and builds the tree into build/. Extra arguments go to the build step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VANTILE_BUILD_TYPE:-Debug}" "${launcher[@]}"
else
  # Folders are globbed: configure again so that new modules and suites are picked up.
  cmake "$build" > /dev/null
fi
cmake --build "$build" "$@"
