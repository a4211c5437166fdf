#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Open and Save As in a real X server: the dialogs take a typed name at once, the bytes on disk
# are exactly the editor's, a failed Open shows the error box and keeps the text, the program
# leaves no settings file behind, and a save past the file-size limit is an error like a full
# disk, not the end of the program.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

# Anything the program (or Qt's file dialog) might keep between runs would land here.
export XDG_CONFIG_HOME="$E2E_WORK/config"
mkdir -p "$XDG_CONFIG_HOME"

# Toolbar buttons in the main window's client area: New, Open, Save As.
NEW_BUTTON="$((8 + 12)) $((5 + 12))"
OPEN_BUTTON="$((32 + 12)) $((5 + 12))"
SAVE_AS_BUTTON="$((56 + 12)) $((5 + 12))"

# Opens the File menu with F10 and picks an item by its access key.
file_menu() {
    e2e_key F10
    e2e_wait_for 5 sh -c 'xdotool search --onlyvisible --class cgi-editor | wc -l | grep -qv "^1$"'
    e2e_key "$1"
}

# answer_dialog TITLE NAME: waits until the file dialog has the keyboard, types NAME into its
# name field (which has the focus) and presses Return; waits until the dialog is gone.
answer_dialog() {
    e2e_wait_active "$1" || { e2e_log "  no active '$1' dialog"; return 1; }
    e2e_type "$2"
    e2e_key Return
    e2e_wait_for 10 e2e_window_gone "$1"
}

# Waits until the main window has the keyboard again, after a dialog or the error box closed.
main_window_back() {
    e2e_wait_active "$E2E_MAIN_TITLE" ||
        e2e_die "the keyboard did not come back to the main window $1"
}

e2e_start_editor

# --- Save As right after start-up: the header line and its CR LF ---------------------------------
file_menu s
answer_dialog "Save As" "start.cgi"
main_window_back "after Save As"
e2e_check "Save As after start-up writes the 17 bytes of the header line" \
    e2e_wait_for 5 e2e_file_is "$E2E_WORK/start.cgi" '#!/usr/bin/perl\r\n'

# --- New, then Save As from the toolbar: 15 bytes, no line break --------------------------------
e2e_click_main $NEW_BUTTON
e2e_click_main $SAVE_AS_BUTTON
# The remembered name is selected, so typing replaces it.
answer_dialog "Save As" "new.cgi"
main_window_back "after Save As"
e2e_check "New then Save As writes exactly the 15 header bytes" \
    e2e_wait_for 5 e2e_file_is "$E2E_WORK/new.cgi" '#!/usr/bin/perl'

# --- Open of a name that does not exist ----------------------------------------------------------
e2e_click_main $OPEN_BUTTON
answer_dialog "Open" "missing.cgi"
# The error box takes the keyboard: Return is pressed only once it has it.
e2e_check "a missing name shows the error box captioned with the application title" \
    e2e_wait_active "cgi-editor"
e2e_key Return
e2e_check "OK closes the error box" e2e_wait_for 10 e2e_window_gone "cgi-editor"
main_window_back "after the error box"
file_menu s
answer_dialog "Save As" "after-missing.cgi"
main_window_back "after Save As"
e2e_check "the failed Open left the editor's text as it was" \
    e2e_wait_for 5 e2e_file_is "$E2E_WORK/after-missing.cgi" '#!/usr/bin/perl'

# --- Open of a file with LF line ends, then Save As -----------------------------------------------
printf 'print "one\\n";\nprint "two\\n";\n' >"$E2E_WORK/unix.cgi"
file_menu o
answer_dialog "Open" "unix.cgi"
main_window_back "after Open"
# The keyboard goes straight back to the main window: nothing of the dialog (such as the list
# completing the typed name) is left open to take F10.
file_menu s
answer_dialog "Save As" "dos.cgi"
main_window_back "after Save As"
e2e_check "Open of an LF file then Save As writes CR LF line ends" \
    e2e_wait_for 5 e2e_file_is "$E2E_WORK/dos.cgi" 'print "one\\n";\r\nprint "two\\n";\r\n'

# --- Open of a large script: its progress in the status bar, then an empty status bar ----------
# Large enough to take well over the 0.3 s after which a load shows its progress, on any machine.
yes 'print "<p>$entry</p>\n";' | head -c $((256 * 1048576)) >"$E2E_WORK/large.cgi"

# The number of colours in a strip at the left of the status bar: 1 when it is empty.
status_colours() {
    local x y w h
    read -r x y w h <<<"$(e2e_geometry "$(e2e_find_window "$E2E_MAIN_TITLE")")"
    import -display "$E2E_DISPLAY" -window root -crop "150x12+$((x + 2))+$((y + h - 15))" png:- \
        2>/dev/null | convert - -format %k info:
}
e2e_check "the status bar is empty before the Open" e2e_equal "$(status_colours)" 1
file_menu o
answer_dialog "Open" "large.cgi"
# Sampled until the status bar has shown something and then been emptied again.
shown=0 emptied=0
for _ in $(seq 600); do
    colours=$(status_colours)
    if [ "$colours" -gt 1 ]; then
        shown=1
    elif [ "$shown" = 1 ]; then
        emptied=1
        break
    fi
done
e2e_check "the status bar showed the load's progress" e2e_equal "$shown" 1
e2e_check "the status bar is empty again once the script is shown" e2e_equal "$emptied" 1
main_window_back "after the large Open"
e2e_key ctrl+Home shift+End ctrl+c
e2e_check "the large script is in the editor" \
    e2e_wait_for 10 e2e_clipboard_holds 'print "<p>$entry</p>\n";'
rm -f "$E2E_WORK/large.cgi"

# --- the way out: no settings file left behind ---------------------------------------------------
file_menu x
# Waited for in this shell, not in a $(...) subshell, which cannot collect its exit code.
e2e_wait_editor_exit 10 >"$E2E_WORK/exit-code"
e2e_check "File > Exit Program ends the program with code 0" e2e_equal "$(cat "$E2E_WORK/exit-code")" 0
e2e_check "no settings were written" e2e_equal "$(find "$XDG_CONFIG_HOME" -mindepth 1)" ""

# --- Save As past the file-size limit, by rename and in place: an error, the file unchanged ------
# A text of over 6 MiB, saved by a program whose files may not grow past 4 MiB. The default action
# of the signal such a write raises would end the program on the spot.
LIMITED="$E2E_WORK/limited"
mkdir "$LIMITED"
{
    yes 'print "<p>$entry</p>\n";' | head -n 250000
    printf 'print "end";' # no break after it: the caret's last line
} >"$LIMITED/big.cgi"
printf 'old replaced\r\n' >"$LIMITED/replaced.cgi"
printf 'old linked\r\n' >"$LIMITED/linked.cgi"
ln "$LIMITED/linked.cgi" "$LIMITED/linked-too.cgi" # another name: rewritten in place
linked_inode=$(stat -c %i "$LIMITED/linked.cgi")

# The whole script is in the editor once its last line is.
shows_last_line() {
    e2e_key ctrl+End shift+Home ctrl+c
    e2e_clipboard_holds 'print "end";'
}
# The editor has not ended.
still_running() { [ ! -s "$E2E_EXIT_FILE" ]; }
# The folder holds exactly these names: nothing left beside the files.
folder_holds() { e2e_equal "$(ls -A "$LIMITED" | tr '\n' ' ')" "$1"; }

E2E_FILE_SIZE_LIMIT=4096 e2e_start_editor "$LIMITED/big.cgi"
e2e_check "the large script is loaded" e2e_wait_for 30 shows_last_line
file_menu s
answer_dialog "Save As" "$LIMITED/replaced.cgi"
e2e_check "a save by rename past the limit says Stream write error." \
    e2e_error_box_says "Stream write error."
e2e_check "the program is alive after it" still_running
main_window_back "after the failed save by rename"
e2e_check "the file saved by rename is unchanged" e2e_file_is "$LIMITED/replaced.cgi" 'old replaced\r\n'
file_menu s
answer_dialog "Save As" "$LIMITED/linked.cgi"
e2e_check "a save in place past the limit says Stream write error." \
    e2e_error_box_says "Stream write error."
e2e_check "the program is alive after that too" still_running
main_window_back "after the failed save in place"
e2e_check "the file saved in place is unchanged" e2e_file_is "$LIMITED/linked.cgi" 'old linked\r\n'
e2e_check "it is still the same file" e2e_equal "$(stat -c %i "$LIMITED/linked.cgi")" "$linked_inode"
e2e_check "no backup or temporary file is left" \
    folder_holds "big.cgi linked-too.cgi linked.cgi replaced.cgi "
# A text within the limit saves as ever.
e2e_key ctrl+a
e2e_type "small"
file_menu s
answer_dialog "Save As" "$LIMITED/small.cgi"
main_window_back "after the save within the limit"
e2e_check "a save within the limit then works" \
    e2e_wait_for 5 e2e_file_is "$LIMITED/small.cgi" 'small'
file_menu x
e2e_wait_editor_exit 10 >"$E2E_WORK/exit-code"
e2e_check "the program then ends with code 0" e2e_equal "$(cat "$E2E_WORK/exit-code")" 0

e2e_end
