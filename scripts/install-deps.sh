#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the editor needs: `build` for building and running it, `test` for
# the test suites too. Does nothing (and asks for no password) when everything is there.
#
#   scripts/install-deps.sh build|test
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libqscintilla2-qt6-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libx11-dev libxcb1-dev
    fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei fonts-ipafont-gothic
)
test_packages=(
    libgtest-dev libbenchmark-dev
    xvfb openbox xdotool xclip x11-utils imagemagick
    qt6-wayland sway xwayland grim wtype wl-clipboard
    dbus at-spi2-core libglib2.0-bin locales
    clang libclang-rt-14-dev clang-format
    desktop-file-utils appstream man-db groff-base shared-mime-info dpkg-dev file lintian
)

wanted=("${build_packages[@]}")
[ "${1:-build}" = test ] && wanted+=("${test_packages[@]}")

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
