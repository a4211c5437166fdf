#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hostile files through the real Open dialog: a FIFO nobody writes to, the zero device and the
# editor's own memory file each get their error box at once and leave the editor working; a file
# of random bytes then loads and is saved back byte for byte, with its line breaks made CR LF.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

# Named in the editor's folder, so the dialog takes short names: its completer would otherwise
# list all of /proc while the name is typed.
mkfifo "$E2E_WORK/pipe.cgi"
ln -s /dev/zero "$E2E_WORK/zero.cgi"
ln -s /proc/self/mem "$E2E_WORK/memory.cgi" # the editor's own memory: every read fails
{
    head -c 4000 /dev/urandom
    printf 'lf\ncr\rcrlf\r\nlfcr\n\rnul\0end'
} >"$E2E_WORK/random.cgi"
perl -0777 -pe 's/\r\n|\r|\n/\r\n/g' "$E2E_WORK/random.cgi" >"$E2E_WORK/expected.cgi"

editor_windows() { xdotool search --onlyvisible --class cgi-editor 2>/dev/null; }

# The folder button (SpeedButton2, 25 x 25 at (32, 5)), the name typed into the dialog's name
# field, Return.
open_named() {
    e2e_click_main $((32 + 12)) $((5 + 12))
    e2e_wait_for 10 e2e_find_window "Open" || e2e_die "the Open dialog did not appear"
    e2e_key ctrl+a # the name last accepted is shown again; the new one replaces it
    e2e_type "$1"
    e2e_key Return
}

e2e_start_editor

for hostile in pipe.cgi zero.cgi memory.cgi; do
    open_named "$hostile"
    e2e_check "$hostile: \"Cannot open file $E2E_WORK/$hostile.\" at once" \
        e2e_error_box_says "Cannot open file $E2E_WORK/$hostile."
done

open_named random.cgi
e2e_check "the Open dialog closed" e2e_wait_for 10 e2e_window_gone "Open"
main=$(e2e_find_window "$E2E_MAIN_TITLE")
e2e_check "no list of the dialog's name completion stays on screen" \
    e2e_wait_for 5 sh -c '! xdotool search --onlyvisible --class cgi-editor | grep -qvxF "$1"' _ "$main"
e2e_save_as saved.cgi "Save As"
e2e_check "the random bytes were saved back exactly, line breaks made CR LF" \
    e2e_wait_for 10 cmp -s "$E2E_WORK/saved.cgi" "$E2E_WORK/expected.cgi"

e2e_exit_button
e2e_check "the editor still ends normally" e2e_equal "$(e2e_wait_editor_exit 10)" 0

e2e_end
