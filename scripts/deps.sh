#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korva need, if missing,
# and any others named as arguments.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libxcb1-dev
          libwayland-dev qt6-wayland weston xdotool libgtest-dev libbenchmark-dev xvfb xauth
          fonts-dejavu-core xdg-utils locales "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
