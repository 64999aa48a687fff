#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and packaging Korva need, if
# missing, and any others named as arguments. What the build needs is debian/control's
# Build-Depends, listed there alone; the rest below is what the whole test suite (Wayland,
# window managers, the screen reader), the bench and the package's checks add.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(dpkg-dev xauth qt6-wayland weston xdotool openbox libbenchmark-dev xdg-utils locales dbus at-spi2-core
          python3-pyatspi orca speech-dispatcher espeak-ng clang-tools xclip wl-clipboard
          desktop-file-utils appstream man-db file lintian devscripts diffoscope-minimal "$@")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=""
update() { [ -n "$updated" ] || $sudo apt-get update -qq; updated=yes; }
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  update
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! dpkg-checkbuilddeps 2>/dev/null; then
  echo "Installing debian/control's Build-Depends"
  update
  $sudo apt-get build-dep -y -qq --no-install-recommends ./
fi
# The tests type numbers as desktops with a decimal comma, or an Arabic one, write them.
for language in de_DE fr_FR ar_EG; do
  locale -a | grep -ix "$language.utf8" >/dev/null || $sudo localedef -i "$language" -f UTF-8 "$language.UTF-8"
done
