#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libsdl2-dev libasound2-dev
    libfluidsynth-dev timgm6mb-soundfont
    libgif-dev
    fonts-liberation
    espeak-ng sox
    libespeak-ng-dev espeak-ng-data
    xvfb xauth bc
    pulseaudio pulseaudio-utils libpulse-dev
    openbox xdotool x11-utils
    at-spi2-core dbus python3-pyatspi
    qt6-wayland weston qt6-translations-l10n
    wdutch
    libbenchmark-dev
    clang libclang-rt-14-dev libomp-dev
    desktop-file-utils appstream dpkg-dev file
    x11-utils
    clang-format clang-tidy
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
