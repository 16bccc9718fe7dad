#!/usr/bin/env bash
# Runs the gallery under Xvfb and saves a screenshot once it has drawn.
# Usage: scripts/screenshot.sh out.png [gallery arguments, e.g. --page NameUtils --style Material --reverse]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTILE_BUILD_DIR:-$root/build}"
out="$(realpath -m "$1")"; shift
exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  # The server may still be starting: the gallery must not look for a display before it answers.
  for i in $(seq 1 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  # The pointer rests outside the 1000 x 720 window, so that nothing shows as hovered.
  xdotool mousemove 1279 799
  "$0" "$@" & pid=$!
  for i in $(seq 1 150); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "Vantile Gallery"; then break; fi
  done
  sleep 2
  xdotool mousemove 1279 799
  import -window root "'"$out"'"
  kill $pid' "$build/bin/vantile-gallery" "$@"
