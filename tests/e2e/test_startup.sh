#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor starts in a real X server, a template button inserts at the caret, and both ways
# out end the program with exit code 0 and no question.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

# --- start-up and a template click --------------------------------------------------------------
e2e_start_editor
main=$(e2e_find_window "$E2E_MAIN_TITLE")
read -r x y w h <<<"$(e2e_geometry "$main")"
e2e_check "client area is 476 pixels wide" e2e_equal "$w" 476
e2e_check "the window is centred horizontally" \
    test $((x - (1024 - 484) / 2)) -ge -8 -a $((x - (1024 - 484) / 2)) -le 8

# "Print" is the first button of the "Standard" page: notebook at (184, 5), page origin (4, 24).
e2e_click_main $((184 + 4 + 28)) $((5 + 24 + 2 + 8))
e2e_key ctrl+a ctrl+c
e2e_check "Print went in ahead of the header, at the caret" \
    e2e_wait_for 5 e2e_clipboard_is 'print "Something\\n";#!/usr/bin/perl\n'
e2e_check "the editor kept the keyboard focus" \
    e2e_equal "$(xdotool getwindowfocus)" "$main"

# --- the exit button ------------------------------------------------------------------------------
e2e_exit_button
e2e_check "the exit button ends the program with code 0" e2e_equal "$(e2e_wait_editor_exit 10)" 0

# --- File > Exit Program --------------------------------------------------------------------------
e2e_start_editor
e2e_type "typed text nobody saves"
e2e_key F10
e2e_wait_for 5 sh -c 'xdotool search --onlyvisible --class cgi-editor | wc -l | grep -qv "^1$"'
e2e_key x
e2e_check "File > Exit Program ends the program with code 0" e2e_equal "$(e2e_wait_editor_exit 10)" 0

e2e_end
