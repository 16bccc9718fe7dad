#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the gallery need.
# Safe to run again: it only calls apt when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache xvfb xauth x11-utils xdotool imagemagick python3
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-declarative-dev-tools qt6-multimedia-dev qt6-tools-dev-tools qt6-l10n-tools
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtmultimedia
  qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels
  qml6-module-qt5compat-graphicaleffects libzxcvbn-dev
  # The WebP image plug-in: the Imagine style draws its animated parts from WebP images.
  qt6-image-formats-plugins
  libqt6svg6 breeze-icon-theme sound-theme-freedesktop valgrind openjdk-17-jdk-headless
  clang clang-format libclang-rt-14-dev
  # The time zones the date pickers' suites run in (TZ=America/Havana...).
  tzdata
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
