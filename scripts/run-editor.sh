#!/usr/bin/env bash
# Installs what is missing, builds the editor in build/ and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
[ -f "$root/build/build.ninja" ] ||
    cmake -S "$root" -B "$root/build" -G Ninja -DCGI_EDITOR_BUILD_TESTS=OFF
cmake --build "$root/build" --target cgi-editor
exec "$root/build/cgi-editor"
