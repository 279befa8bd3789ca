#!/usr/bin/env bash
# Installs what the program, its tests and its picture tools need on Debian.
set -euo pipefail
packages=(
    cmake ninja-build g++ qt6-base-dev
    # The runtime sets up Qt's font back end itself, ahead of the window.
    pkg-config libfontconfig-dev
    # The faces that stand in for the window's fonts and draw the pictures' text.
    fonts-liberation2 fonts-dejavu-core
    # A real X display, for running the program without a desktop and for the benchmark.
    xvfb xauth x11-utils
    # A window manager, to check where the window shows once it has a frame.
    openbox
    # A locale with a decimal comma, which the start-up test builds for itself.
    locales
    # The benchmark reads the screen back from the X server itself.
    libxcb1-dev
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
