#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cut, Copy and Paste against the real X clipboard, the find dialog beside the main window,
# Alt+F opening the font dialog rather than the File menu, and Alt alone then a letter opening
# that menu.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

FIND_TITLE="Find"
FONT_TITLE="Select Font"
# The application title, from the executable's name.
APP_TITLE=$(basename "$E2E_EDITOR" | cut -d. -f1)
APP_TITLE="${APP_TITLE:0:1}$(printf '%s' "${APP_TITLE:1}" | tr '[:upper:]' '[:lower:]')"

windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
editor_windows() { xdotool search --onlyvisible --class cgi-editor 2>/dev/null | wc -l; }
is_active() { [ "$(xdotool getactivewindow)" = "$1" ]; }
# Toolbar buttons, 25 x 25, by their place in the main window's client area.
press_cut() { e2e_click_main $((8 + 12)) $((29 + 12)); }
press_find() { e2e_click_main $((88 + 12)) $((29 + 12)); }

e2e_start_editor
main=$(e2e_find_window "$E2E_MAIN_TITLE")

# --- the clipboard --------------------------------------------------------------------------------
e2e_key shift+End ctrl+c
e2e_check "Ctrl+C puts the selected text on the clipboard" \
    e2e_wait_for 5 e2e_clipboard_is '#!/usr/bin/perl'
e2e_key ctrl+a ctrl+c
e2e_check "copied lines carry the host's line breaks" \
    e2e_wait_for 5 e2e_clipboard_is '#!/usr/bin/perl\n'

e2e_clip_set $'print 1;\r\nprint 2;\n'
e2e_key ctrl+End ctrl+v
e2e_key ctrl+a ctrl+c
e2e_check "text another program put on the clipboard is pasted at the caret" \
    e2e_wait_for 5 e2e_clipboard_is '#!/usr/bin/perl\nprint 1;\nprint 2;\n'

e2e_key ctrl+Home shift+End
press_cut
e2e_check "the Cut button moves the selection to the clipboard" \
    e2e_wait_for 5 e2e_clipboard_is '#!/usr/bin/perl'
e2e_key ctrl+a ctrl+c
e2e_check "and takes it out of the editor" e2e_wait_for 5 e2e_clipboard_is '\nprint 1;\nprint 2;\n'
e2e_check "the editor kept the focus" e2e_equal "$(xdotool getwindowfocus)" "$main"

# --- the find dialog ------------------------------------------------------------------------------
e2e_key ctrl+Home
press_find
e2e_check "the Find button shows the find dialog" e2e_wait_for 10 e2e_find_window "$FIND_TITLE"
find=$(e2e_find_window "$FIND_TITLE")
e2e_check "the find dialog is the active window" e2e_wait_active "$FIND_TITLE"
frame=$(e2e_frame_of "$find") || e2e_die "the window manager drew no frame around the find dialog"
read -r left right top bottom <<<"$frame"
read -r x y w h <<<"$(e2e_geometry "$find")"
e2e_check "the first showing follows the dialog placement rule" \
    e2e_equal "$((x - left)) $((y - top))" "$(((1024 - w - left - right) / 2)) $(((768 - h - top - bottom) / 3))"

# Placed by the rule, it covers the toolbar: move it aside, as a user would.
xdotool windowmove --sync "$find" 560 420
e2e_wait_for 5 eval '[ "$(e2e_geometry "$find")" != "$x $y $w $h" ]'
moved=$(e2e_geometry "$find")

e2e_type "print"
e2e_key Return Return
e2e_activate "$main"
e2e_key shift+End ctrl+c
e2e_check "Find Next twice selected the second match in the editor" \
    e2e_wait_for 5 e2e_clipboard_is 'print 2;'
e2e_key End Return
e2e_type "exit;"
e2e_key ctrl+a ctrl+c
e2e_check "the editor takes typing while the find dialog is open" \
    e2e_wait_for 5 e2e_clipboard_is '\nprint 1;\nprint 2;\nexit;\n'

e2e_check "the find dialog stays open beside the main window" e2e_equal "$(windows_titled "$FIND_TITLE")" 1
press_find
e2e_check "pressing Find again brings the one dialog to the front" e2e_wait_for 5 is_active "$find"
e2e_check "and shows no second dialog" e2e_equal "$(windows_titled "$FIND_TITLE")" 1

e2e_key ctrl+a
e2e_type "<h1>Hello</h1>"
e2e_key Return
e2e_check "a search that finds nothing says so in a box captioned with the title" \
    e2e_wait_for 5 e2e_find_window "$APP_TITLE"
e2e_check "the box has the keyboard" e2e_wait_active "$APP_TITLE" 5
e2e_key ctrl+c
dashes="---------------------------"
e2e_check "Ctrl+C copies the box's caption and text, the searched markup as typed" \
    e2e_wait_for 5 e2e_clipboard_holds "$dashes"$'\n'"$APP_TITLE"$'\n'"$dashes"$'\nCannot find "<h1>Hello</h1>"\n'"$dashes"$'\nOK   \n'"$dashes"$'\n'
e2e_key Return
e2e_check "the box goes with Return" e2e_wait_for 5 e2e_window_gone "$APP_TITLE"
e2e_key Escape
e2e_check "Escape closes the find dialog" e2e_wait_for 5 e2e_window_gone "$FIND_TITLE"
press_find
e2e_wait_for 5 e2e_find_window "$FIND_TITLE" || e2e_die "the find dialog did not show again"
find=$(e2e_find_window "$FIND_TITLE")
e2e_check "it comes back where it was moved to" \
    e2e_wait_for 5 eval '[ "$(e2e_geometry "$find")" = "$moved" ]'
e2e_key Escape
e2e_wait_for 5 e2e_window_gone "$FIND_TITLE" || e2e_die "the find dialog did not close"

# --- Alt+F ----------------------------------------------------------------------------------------
e2e_activate "$main"
e2e_key alt+f
e2e_check "Alt+F opens the font dialog" e2e_wait_for 10 e2e_find_window "$FONT_TITLE"
e2e_check "and no menu" e2e_equal "$(editor_windows)" 2
e2e_key Escape
e2e_check "Escape cancels the font dialog" e2e_wait_for 5 e2e_window_gone "$FONT_TITLE"

# --- Alt pressed and released alone, then a letter: the menu bar's own keys ----------------------
e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the main window did not come back after the font dialog"
e2e_key ctrl+Home
for letter in f e; do
    e2e_key alt
    e2e_key "$letter"
    e2e_check "Alt, then $letter, opens a menu" e2e_wait_for 5 eval '[ "$(editor_windows)" -ge 2 ]'
    e2e_check "and not the font dialog" e2e_window_gone "$FONT_TITLE"
    e2e_key Escape
    e2e_check "one Escape closes the menu" e2e_wait_for 5 eval '[ "$(editor_windows)" -eq 1 ]'
done
e2e_type "typed after the menu"
e2e_key shift+Home ctrl+c
e2e_check "the keyboard came back to the editor: typing after Escape went into it" \
    e2e_wait_for 5 e2e_clipboard_is 'typed after the menu'
e2e_key F10
e2e_check "the File menu still opens with F10" \
    e2e_wait_for 5 eval '[ "$(editor_windows)" -ge 2 ]'
e2e_key Escape Escape

# --- the program ends with the main window --------------------------------------------------------
press_find
e2e_wait_for 5 e2e_find_window "$FIND_TITLE" || e2e_die "the find dialog did not show again"
e2e_exit_button
e2e_check "the exit button ends the program with code 0 while the find dialog is open" \
    e2e_equal "$(e2e_wait_editor_exit 10)" 0

e2e_end
