#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Text another program offers as UTF-8 (xclip, a separate clipboard owner) arrives as the bytes
# it sent, through Paste and through a middle click on the primary selection: NUL and bytes that
# are not UTF-8 kept, line breaks made CR LF, byte for byte in the file Save As writes. A text
# large enough to come in pieces arrives whole.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

# offer SELECTION FILE: another program holds FILE's bytes on the selection until the test ends.
offer() {
    xclip -quiet -selection "$1" -i "$2" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 5 sh -c "xclip -selection $1 -o 2>/dev/null | cmp -s - '$2'" ||
        e2e_die "the $1 selection did not take $2"
}

# A paste reads another program's text while the window goes on, and commands wait for it to end:
# waits until the editor's whole text is FILE's bytes (they are the bytes Copy then puts on the
# clipboard in the editor's own format, which only the editor offers).
wait_for_text() {
    e2e_wait_for 30 text_is "$1" || e2e_log "  the editor's text never became that of $1"
}
text_is() {
    e2e_key ctrl+a ctrl+c
    xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx 'application/x-cgi-editor-bytes' &&
        xclip -selection clipboard -t application/x-cgi-editor-bytes -o 2>/dev/null | cmp -s - "$1"
}

# Save As with a name, then the file there: the dialog is gone before the save is over, and the
# file appears whole, renamed into place.
save_as() {
    e2e_save_as "$1" "Save As"
    e2e_wait_for 30 test -e "$E2E_WORK/$1" || e2e_die "Save As wrote no $1"
}

e2e_start_editor

printf 'A\0B\377\376\r\nx\ry\n\0' >"$E2E_WORK/clip.bin"
offer clipboard "$E2E_WORK/clip.bin"
e2e_key ctrl+a ctrl+v
printf 'A\0B\377\376\r\nx\r\ny\r\n\0' >"$E2E_WORK/pasted.expected"
wait_for_text "$E2E_WORK/pasted.expected"
save_as pasted.cgi
e2e_check "Paste keeps NUL and the bytes that are not UTF-8, with CR LF line breaks" \
    e2e_file_is "$E2E_WORK/pasted.cgi" 'A\0B\377\376\r\nx\r\ny\r\n\0'

printf 'P\0\377\376\rQ' >"$E2E_WORK/primary.bin"
e2e_key ctrl+a Delete
offer primary "$E2E_WORK/primary.bin"
# Below the last line of the empty editor: the paste goes to its start.
e2e_click_main 200 250 2
printf 'P\0\377\376\r\nQ' >"$E2E_WORK/middle.expected"
wait_for_text "$E2E_WORK/middle.expected"
save_as middle.cgi
e2e_check "a middle click keeps every byte of the primary selection" \
    e2e_file_is "$E2E_WORK/middle.cgi" 'P\0\377\376\r\nQ'

# 6 MB, more than one X request takes: the owner sends it in pieces. Its only line breaks are
# CR LF, every 70 bytes (a single 6 MB line would take Scintilla seconds to lay out), so the file
# must hold the very bytes offered.
head -c 6000000 /dev/urandom | perl -0777 -pe 's/[\r\n]//g; s/(.{70})/$1\r\n/gs' >"$E2E_WORK/large.bin"
offer clipboard "$E2E_WORK/large.bin"
e2e_key ctrl+a ctrl+v
wait_for_text "$E2E_WORK/large.bin"
save_as large.cgi
e2e_check "a text sent in pieces arrives whole and exact" \
    cmp -s "$E2E_WORK/large.cgi" "$E2E_WORK/large.bin"

e2e_end
