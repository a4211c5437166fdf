#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots in docs/: docs/screenshot.png, the main window in English, and
# docs/screenshots/LANGUAGE.png, the main window and beside it the same with its File menu open,
# in English and in each language the program is translated into, so that every translation can
# be seen. They are taken
# in an X server of their own (Xvfb, 1024 x 768, openbox drawing the frames) with the faces the
# package depends on.
#   scripts/screenshots.sh [BUILD_FOLDER]     (default build/, built with run-editor.sh's rules)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build}")
"$root/scripts/install-deps.sh" test
[ -f "$build/build.ninja" ] || cmake -S "$root" --preset default -B "$build"
cmake --build "$build" --target cgi-editor

source "$root/tests/e2e/lib.sh"
e2e_begin "$build/cgi-editor"
mkdir -p "$root/docs/screenshots"

# The window's picture, its frame included: the part of the screen it covers (an open menu
# drawn over it too).
capture() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(e2e_geometry "$1")"
    read -r left right top bottom <<<"$(e2e_frame_of "$1")"
    import -display "$E2E_DISPLAY" -window root \
        -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
        "$2"
}

# shoot LOCALE FILE [menu]: the window with a line typed into the new script; with "menu", the
# same window with its File menu open beside it.
shoot() {
    local id
    LANG=$1 e2e_start_editor
    id=$(e2e_find_window "$E2E_MAIN_TITLE")
    e2e_key ctrl+End
    e2e_type 'print "Something\n";'
    sleep 0.5
    capture "$id" "$2"
    if [ "${3:-}" = menu ]; then
        e2e_key F10
        sleep 0.5
        capture "$id" "$E2E_WORK/menu.png"
        convert "$2" "$E2E_WORK/menu.png" +append "$2"
        e2e_key Escape
    fi
    e2e_exit_button
    [ "$(e2e_wait_editor_exit 10)" = 0 ] || e2e_die "the editor did not end after $2"
    echo "$2"
}

shoot C.UTF-8 "$root/docs/screenshot.png"
while read -r language locale; do
    shoot "$locale" "$root/docs/screenshots/$language.png" menu
done <<'LANGUAGES'
en C.UTF-8
de de_DE.UTF-8
es es_ES.UTF-8
fr fr_FR.UTF-8
it it_IT.UTF-8
ja ja_JP.UTF-8
pt_BR pt_BR.UTF-8
ru ru_RU.UTF-8
zh_CN zh_CN.UTF-8
LANGUAGES
