#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where every window of the program first appears under a real window manager, counted by the
# outer frame: the main window and the About box centred on the screen, the file, find and font
# dialogs at ((screen width - width) / 2, (screen height - height) / 3), to the pixel.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

SCREEN_W=1024
SCREEN_H=768

# placed_by TITLE DIVISOR: the window's outer top-left corner is at
# ((screen width - outer width) / 2, (screen height - outer height) / DIVISOR).
placed_by() {
    local id x y w h left right top bottom
    id=$(e2e_find_window "$1") || { e2e_log "  no window '$1'"; return 1; }
    read -r left right top bottom <<<"$(e2e_frame_of "$id")" || { e2e_log "  no frame"; return 1; }
    read -r x y w h <<<"$(e2e_geometry "$id")"
    e2e_equal "$((x - left)) $((y - top))" \
        "$(((SCREEN_W - w - left - right) / 2)) $(((SCREEN_H - h - top - bottom) / $2))"
}

# shows_placed WHAT TITLE DIVISOR: after the command that shows it, the window is active and
# placed; Escape (or Return for the About box's OK) then closes it.
shows_placed() {
    e2e_check "$1 is shown and active" e2e_wait_active "$2"
    e2e_check "$1 first shows at its place" placed_by "$2" "$3"
}

e2e_start_editor
shows_placed "the main window" "$E2E_MAIN_TITLE" 2

# Each dialog: how it is opened (a toolbar button at its centre, 12 pixels into it, or a key), its
# title, its divisor, and the key that closes it.
# what | title | opened by | divisor | closed by
while IFS='|' read -r -u 3 what title opener divisor closer; do
    e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window is not active"
    # shellcheck disable=SC2086
    $opener
    shows_placed "$what" "$title" "$divisor"
    e2e_key "$closer"
    e2e_wait_for 10 e2e_window_gone "$title" || e2e_die "$what did not close"
done 3<<'DIALOGS'
the About box|About|e2e_click_main 132 17|2|Return
the Open dialog|Open|e2e_click_main 44 17|3|Escape
the Save As dialog|Save As|e2e_click_main 68 17|3|Escape
the find dialog|Find|e2e_click_main 100 41|3|Escape
the font dialog|Select Font|e2e_key alt+f|3|Escape
DIALOGS

e2e_end
