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

# Toolbar buttons in the main window's client area.
e2e_click_main $((120 + 12)) $((5 + 12))
shows_placed "the About box" "About" 2
e2e_key Return
e2e_wait_for 10 e2e_window_gone "About" || e2e_die "the About box did not close"

e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window is not active"
e2e_click_main $((32 + 12)) $((5 + 12))
shows_placed "the Open dialog" "Open" 3
e2e_key Escape
e2e_wait_for 10 e2e_window_gone "Open" || e2e_die "the Open dialog did not close"

e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window is not active"
e2e_click_main $((56 + 12)) $((5 + 12))
shows_placed "the Save As dialog" "Save As" 3
e2e_key Escape
e2e_wait_for 10 e2e_window_gone "Save As" || e2e_die "the Save As dialog did not close"

e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window is not active"
e2e_click_main $((88 + 12)) $((29 + 12))
shows_placed "the find dialog" "Find" 3
e2e_key Escape
e2e_wait_for 10 e2e_window_gone "Find" || e2e_die "the find dialog did not close"

e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window is not active"
e2e_key alt+f
shows_placed "the font dialog" "Select Font" 3
e2e_key Escape
e2e_wait_for 10 e2e_window_gone "Select Font" || e2e_die "the font dialog did not close"

e2e_end
