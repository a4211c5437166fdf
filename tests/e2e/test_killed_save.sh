#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves of the real program killed at a chosen moment (save_killer.cpp, loaded with LD_PRELOAD):
# while the backup of a hard-linked file is copied, and just before a new file is renamed over
# the file. The file keeps its old bytes, nothing named as a backup holds less than them, and the
# next start with the file names what the save left, as what it is.
# Arguments: the editor, the killer library.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"
KILLER=$(realpath "$2")
[ -f "$KILLER" ] || e2e_die "no killer library at $KILLER"

# The editor with the killer loaded and told when to strike; the test's own tools run without it.
killing_editor() {
    local wrapper="$E2E_WORK/killing-editor"
    printf '#!/bin/sh\nLD_PRELOAD=%q CGI_EDITOR_KILL_AT=%q CGI_EDITOR_KILL_TARGET=script.cgi exec %q "$@"\n' \
        "$KILLER" "$1" "$REAL_EDITOR" >"$wrapper"
    chmod +x "$wrapper"
    E2E_EDITOR=$wrapper
}
REAL_EDITOR=$E2E_EDITOR

# Every file named as a whole backup of script.cgi holds exactly its old bytes.
backups_whole() {
    local backup
    for backup in "$E2E_WORK"/.script.cgi.cgi-editor-backup*; do
        [ -e "$backup" ] || continue
        cmp -s "$backup" "$E2E_WORK/old.cgi" ||
            { e2e_log "  $backup holds $(stat -c %s "$backup") of $(stat -c %s "$E2E_WORK/old.cgi") bytes"; return 1; }
    done
}

clipboard_lacks() { ! e2e_clip_get | grep -qF -- "$1"; }

# A script of 2 MB, its line breaks CR LF already, so a save writes it back as it is.
perl -e 'print "print \"old line $_\\n\";\r\n" for 1 .. 80000' >"$E2E_WORK/script.cgi"
cp "$E2E_WORK/script.cgi" "$E2E_WORK/old.cgi"
ln "$E2E_WORK/script.cgi" "$E2E_WORK/other.cgi"

# --- Killed while the backup of a hard-linked file is copied -------------------------------------
killing_editor backup-copy
e2e_start_editor script.cgi
e2e_save_as_enter script.cgi "Save As"
e2e_check "the save killed the editor while copying the backup" \
    e2e_equal "$(e2e_wait_editor_exit 20)" 137
e2e_check "the file keeps its old bytes" cmp -s "$E2E_WORK/script.cgi" "$E2E_WORK/old.cgi"
e2e_check "nothing named as a backup holds less than the old bytes" backups_whole
unfinished="$E2E_WORK/.script.cgi.cgi-editor-unfinished-backup"
e2e_check "the cut copy is left under its unfinished name" test -f "$unfinished"

E2E_EDITOR=$REAL_EDITOR
e2e_start_editor script.cgi
e2e_check "the next start names the unfinished backup as one" \
    e2e_error_box_says "An unfinished backup left by an interrupted save of $E2E_WORK/script.cgi exists: $unfinished. That save stopped before it changed the file, and the copy may be incomplete: do not copy it over the file. It can be deleted."
e2e_check "and never says to copy it over the file" clipboard_lacks "to get them back"
e2e_exit_button
e2e_check "the editor ends normally" e2e_equal "$(e2e_wait_editor_exit 10)" 0
rm -f "$unfinished" "$E2E_WORK/other.cgi"

# --- Killed between naming the new file and renaming it over the file ----------------------------
killing_editor rename
e2e_start_editor script.cgi
e2e_save_as_enter script.cgi "Save As"
e2e_check "the save killed the editor before its rename" \
    e2e_equal "$(e2e_wait_editor_exit 20)" 137
e2e_check "the file keeps its old bytes" cmp -s "$E2E_WORK/script.cgi" "$E2E_WORK/old.cgi"
left=$(find "$E2E_WORK" -maxdepth 1 -name '.script.cgi.??????' | head -n 1)
e2e_check "the new file is left beside it with the whole text" cmp -s "$left" "$E2E_WORK/old.cgi"

E2E_EDITOR=$REAL_EDITOR
e2e_start_editor script.cgi
e2e_check "the next start names the new file as what it is" \
    e2e_error_box_says "A new file left by an interrupted save of $E2E_WORK/script.cgi exists: $left. It holds the text that save was writing, perhaps only part of it; that save did not change the file. Look at it, then keep it or delete it."
e2e_exit_button
e2e_check "the editor ends normally" e2e_equal "$(e2e_wait_editor_exit 10)" 0

e2e_end
