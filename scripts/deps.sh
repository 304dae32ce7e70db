#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
pkgs=(cmake g++ make ninja-build clang lld libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libsdl2-dev libfluidsynth-dev timgm6mb-soundfont libespeak-ng-dev libfreetype-dev libjpeg-dev pkg-config fonts-dejavu-core fonts-dejavu-extra xvfb xdotool imagemagick)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
