#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korva need, if missing,
# and any others named as arguments.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libxcb1-dev
          libwayland-dev qt6-wayland weston xdotool openbox libgtest-dev libbenchmark-dev xvfb xauth
          fonts-dejavu-core xdg-utils locales dbus at-spi2-core python3-pyatspi orca speech-dispatcher espeak-ng
          clang-tools xclip wl-clipboard "$@")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The tests type numbers as desktops with a decimal comma, or an Arabic one, write them.
for language in de_DE fr_FR ar_EG; do
  locale -a | grep -ix "$language.utf8" >/dev/null || $sudo localedef -i "$language" -f UTF-8 "$language.UTF-8"
done
