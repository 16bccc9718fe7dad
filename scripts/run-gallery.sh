#!/usr/bin/env bash
# Builds the gallery and starts it. Pass --style Material for the Material look.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" --target vantile-gallery
exec "$build/bin/vantile-gallery" "$@"
