#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor in build/ (or CGI_EDITOR_BUILD_DIR) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" build
[ -f "$build/build.ninja" ] ||
    cmake -S "$root" --preset default -B "$build"
cmake --build "$build" --target cgi-editor
exec "$build/cgi-editor"
