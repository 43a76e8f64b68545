#!/usr/bin/env bash
# Installs what building, running and testing Fenwold needs on Debian 12; skips what is there.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev sqlite3
          libbenchmark-dev clang libclang-rt-14-dev clang-format fonts-ipafont-gothic xvfb xauth
          qt6-l10n-tools qt6-tools-dev)
packages+=(qt6-translations-l10n) # Qt's own dialog texts in Japanese for the windows
# The preview's captions in every code page offered: Korean (cp949), simplified and traditional Chinese (GBK, Big5).
packages+=(fonts-nanum fonts-wqy-microhei)
# Building and checking the Debian package: dpkg-shlibdeps, lintian, the desktop entry's and MIME file's checkers.
packages+=(dpkg-dev lintian desktop-file-utils shared-mime-info)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
