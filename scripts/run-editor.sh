#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor in build/ and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
[ -f "$root/build/build.ninja" ] ||
    cmake -S "$root" --preset default
cmake --build "$root/build" --target cgi-editor
exec "$root/build/cgi-editor"
