#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The About box in a real X server: the question-mark button shows one box, centred at first and
# later where it was left; Return and Space dismiss it, Escape does not; Alt with a letter opens
# the main window's menu; the main window keeps working beside it and ends the program with it.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

ABOUT_TITLE="About"

about_boxes() { xdotool search --onlyvisible --name "^$ABOUT_TITLE\$" 2>/dev/null | wc -l; }
editor_windows() { xdotool search --onlyvisible --class cgi-editor 2>/dev/null | wc -l; }
# The question-mark button, SpeedButton10: 25 x 25 at (120, 5) of the main window's client area.
# The pointer leaves first: a synced move to where the pointer already is waits for a motion
# that never comes.
press_about_button() {
    xdotool mousemove 0 0
    e2e_click_main $((120 + 12)) $((5 + 12))
}
is_active() { [ "$(xdotool getactivewindow)" = "$1" ]; }

# --- shown by the button, once ------------------------------------------------------------------
e2e_start_editor
main=$(e2e_find_window "$E2E_MAIN_TITLE")
e2e_check "only the main window shows at start" e2e_equal "$(about_boxes)" 0

press_about_button
e2e_check "the question-mark button shows the About box" e2e_wait_for 10 e2e_find_window "$ABOUT_TITLE"
about=$(e2e_find_window "$ABOUT_TITLE")
e2e_check "the About box is the active window" e2e_wait_for 5 is_active "$about"
read -r x y w h <<<"$(e2e_geometry "$about")"
e2e_check "its client area is 298 x 198" e2e_equal "$w x $h" "298 x 198"
frame=$(e2e_frame_of "$about") || e2e_die "the window manager drew no frame around the About box"
read -r left right top bottom <<<"$frame"
outer_w=$((w + left + right))
outer_h=$((h + top + bottom))
e2e_check "the first showing is centred on the screen by the outer size" \
    e2e_equal "$((x - left)) $((y - top))" "$(((1024 - outer_w) / 2)) $(((768 - outer_h) / 2))"
xdotool windowsize "$about" 400 300
e2e_check "it keeps its fixed size" \
    eval 'read -r _ _ w2 h2 <<<"$(e2e_geometry "$about")"; e2e_equal "$w2 x $h2" "298 x 198"'

press_about_button
e2e_check "pressing the button again shows no second box" e2e_equal "$(about_boxes)" 1
e2e_check "and brings the one box back to the front" e2e_wait_for 5 is_active "$about"
e2e_check "without moving it" e2e_equal "$(e2e_geometry "$about")" "$x $y 298 198"
xdotool windowminimize --sync "$about"
press_about_button
e2e_check "after being minimised it comes back with the button" e2e_wait_for 5 is_active "$about"
e2e_check "in the same place" e2e_wait_for 5 eval '[ "$(e2e_geometry "$about")" = "$x $y 298 198" ]'

# --- keys -----------------------------------------------------------------------------------------
# Escape first, then Alt+E: the menu that Alt+E opens proves that Escape was handled before it.
e2e_key Escape alt+e
e2e_check "Alt+E in the About box opens a menu" e2e_wait_for 5 eval '[ "$(editor_windows)" -ge 3 ]'
e2e_check "Escape left the About box shown" e2e_equal "$(about_boxes)" 1
e2e_check "the main window became active for its menu" e2e_wait_for 5 is_active "$main"
e2e_key Escape Escape

# Alt+E then P: the main window's Edit > Paste puts the clipboard into the editor.
press_about_button
e2e_wait_for 5 is_active "$about" || e2e_die "the About box did not come back to the front"
e2e_clip_set "pasted from the menu "
e2e_key alt+e
e2e_wait_for 5 eval '[ "$(editor_windows)" -ge 3 ]' || e2e_die "Alt+E opened no menu"
e2e_key p
e2e_wait_for 5 is_active "$main"
e2e_key ctrl+a ctrl+c
e2e_check "Edit > Paste reached through Alt+E pasted into the editor" \
    e2e_wait_for 5 eval '[ "$(e2e_clip_get)" = "$(printf "pasted from the menu #!/usr/bin/perl\n")" ]'

press_about_button
e2e_wait_for 5 is_active "$about" || e2e_die "the About box did not come back to the front"
e2e_key Return
e2e_check "Return presses OK and hides the About box" e2e_wait_for 5 e2e_window_gone "$ABOUT_TITLE"

press_about_button
e2e_check "the About box shows again" e2e_wait_for 5 e2e_find_window "$ABOUT_TITLE"
about=$(e2e_find_window "$ABOUT_TITLE")
e2e_wait_for 5 is_active "$about"
e2e_key space
e2e_check "Space presses OK and hides it" e2e_wait_for 5 e2e_window_gone "$ABOUT_TITLE"

# --- where it was left ----------------------------------------------------------------------------
press_about_button
e2e_wait_for 5 e2e_find_window "$ABOUT_TITLE" || e2e_die "the About box did not show"
about=$(e2e_find_window "$ABOUT_TITLE")
# Up and to the left, clear of the main window's toolbar.
xdotool windowmove --sync "$about" 30 40
e2e_wait_for 5 eval '[ "$(e2e_geometry "$about")" != "$x $y 298 198" ]'
moved=$(e2e_geometry "$about")
e2e_click_window "$ABOUT_TITLE" $((80 + 64)) $((168 + 12))
e2e_check "the OK button hides it" e2e_wait_for 5 e2e_window_gone "$ABOUT_TITLE"
press_about_button
e2e_wait_for 5 e2e_find_window "$ABOUT_TITLE" || e2e_die "the About box did not show again"
about=$(e2e_find_window "$ABOUT_TITLE")
e2e_check "it comes back where it was moved to" e2e_wait_for 5 eval '[ "$(e2e_geometry "$about")" = "$moved" ]'

# --- the main window beside it --------------------------------------------------------------------
e2e_click_main 200 150
e2e_check "a click makes the main window active" e2e_wait_for 5 is_active "$main"
e2e_key ctrl+a
e2e_type "typed beside the About box"
e2e_key ctrl+a ctrl+c
e2e_check "the editor takes typing while the About box is shown" \
    e2e_wait_for 5 eval '[ "$(e2e_clip_get)" = "typed beside the About box" ]'
e2e_check "the About box is still shown" e2e_equal "$(about_boxes)" 1

# --- the program ends with the main window --------------------------------------------------------
e2e_exit_button
e2e_check "the exit button ends the program with code 0 while the About box is shown" \
    e2e_equal "$(e2e_wait_editor_exit 10)" 0
e2e_check "the About box went with it" e2e_equal "$(about_boxes)" 0

e2e_end
