#!/usr/bin/env bash
# Configures and builds the tree into build/. Extra arguments go to the build step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"

source "$root/scripts/configure-tree.sh"
configure_tree "$build"
cmake --build "$build" "$@"
