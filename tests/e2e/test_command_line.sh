#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cgi-editor [FILE]` in a real X server: FILE opens once the window shows, as File > Open opens
# it, every failure in the same error box and the exit code still 0; +LINE and FILE:LINE open it
# with the caret at the start of that line; a wrong command line ends at once with code 2, the
# usage on standard error and no window; -style and QT_STYLE_OVERRIDE win over the classic look.
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

mkdir "$E2E_WORK/site" "$E2E_WORK/folder.pl"
printf '#!/usr/bin/perl\nprint "lf";\n' >"$E2E_WORK/site/unix.pl"
printf 'print "relative";\r\n' >"$E2E_WORK/site/relative.cgi"
printf 'print "other";\n' >"$E2E_WORK/site/other.pl"
mkfifo "$E2E_WORK/pipe.cgi"
# A name with a colon and digits is a name when that file exists.
printf 'print "colon";\n' >"$E2E_WORK/site/log:12"

no_error_box() { ! e2e_wait_for 1 e2e_find_window "$E2E_ERROR_TITLE"; }

# --- the table: FILE | the error box's text (empty: none) | the editor's text afterwards -------
header='#!/usr/bin/perl\n'
while IFS='|' read -r file box text; do
    [ -z "$file" ] && continue
    e2e_start_editor "$file"
    if [ -n "$box" ]; then
        e2e_check "[$file] the error box says \"$box\"" e2e_error_box_says "$box"
    else
        e2e_check "[$file] no error box" no_error_box
    fi
    e2e_check "[$file] the editor holds the text" e2e_editor_text_is "$text"
    e2e_exit_button
    e2e_check "[$file] the exit code is 0" e2e_equal "$(e2e_wait_editor_exit 10)" 0
done <<CASES
$E2E_WORK/site/unix.pl||#!/usr/bin/perl\nprint "lf";\n
site/relative.cgi||print "relative";\n
missing.pl|Cannot open file $E2E_WORK/missing.pl.|$header
folder.pl|Cannot open file $E2E_WORK/folder.pl.|$header
pipe.cgi|Cannot open file $E2E_WORK/pipe.cgi.|$header
site/log:12||print "colon";\n
site/unix.pl:abc|Cannot open file $E2E_WORK/site/unix.pl:abc.|$header
CASES

e2e_start_editor
e2e_check "[no argument] no error box" no_error_box
e2e_check "[no argument] the start-up text" e2e_editor_text_is "$header"
# Without an icon of its own the window would carry none, and the desktop would show a generic one.
# The icon comes just after the window's first picture.
window_has_our_icon() {
    xprop -id "$(e2e_find_window "$E2E_MAIN_TITLE")" _NET_WM_ICON | grep -q 'Icon (48 x 48)'
}
e2e_check "[no argument] the window has the program's icon" e2e_wait_for 5 window_has_our_icon
e2e_exit_button
e2e_check "[no argument] the exit code is 0" e2e_equal "$(e2e_wait_editor_exit 10)" 0

# --- afterwards: CR LF in the editor, and the dialogs in FILE's folder -------------------------
e2e_start_editor site/unix.pl
# Save As with a bare name: it lands in FILE's folder, which became the current one.
e2e_click_main $((56 + 12)) $((5 + 12))
e2e_wait_for 10 e2e_find_window "Save As" || e2e_die "the Save As dialog did not appear"
e2e_type "saved.pl"
e2e_key Return
e2e_check "the LF script was held with CR LF breaks and saved in its own folder" \
    e2e_wait_for 10 e2e_file_is "$E2E_WORK/site/saved.pl" '#!/usr/bin/perl\r\nprint "lf";\r\n'
# Open starts with FILE's name, in FILE's folder: a bare name typed over it is found there.
e2e_click_main $((32 + 12)) $((5 + 12))
e2e_wait_for 10 e2e_find_window "Open" || e2e_die "the Open dialog did not appear"
e2e_key ctrl+c
e2e_check "the Open dialog starts with FILE's name" e2e_wait_for 5 e2e_clipboard_is 'unix.pl'
e2e_key ctrl+a
e2e_type "other.pl"
e2e_key Return
e2e_check "a bare name opens from FILE's folder" e2e_editor_text_is 'print "other";\n'
e2e_exit_button
e2e_wait_editor_exit 10 >/dev/null

# --- a line to open at: +LINE or FILE:LINE, the caret at its start --------------------------------
# 30 numbered lines; a character typed at once goes in at the start of the line asked for.
for n in $(seq 30); do printf 'print "line %d";\n' "$n"; done >"$E2E_WORK/site/lines.cgi"
# What Save As writes after "#" was typed at the start of line $1.
marked_at() { awk -v at="$1" '{ printf "%s%s\r\n", (NR == at ? "#" : ""), $0 }' "$E2E_WORK/site/lines.cgi"; }
saved_marked_at() { cmp -s <(marked_at "$1") "$E2E_WORK/site/at-$1.cgi"; }
# The caret is at the start of line $1 once the load has ended: Shift+End takes the line from
# there. Until then the window refuses the keys, and the look is taken again.
caret_starts_line() {
    e2e_key shift+End ctrl+c
    e2e_clipboard_is "print \"line $1\";"
}
while IFS='|' read -r name arguments line; do
    [ -z "$name" ] && continue
    # shellcheck disable=SC2086 # the words are the arguments
    e2e_start_editor $arguments
    e2e_check "[$name] no error box" no_error_box
    e2e_check "[$name] the caret is at the start of line $line" \
        e2e_wait_for 10 caret_starts_line "$line"
    e2e_key Home
    e2e_type "#"
    e2e_save_as "at-$line.cgi" "Save As"
    e2e_check "[$name] the character typed went in at the start of line $line" \
        e2e_wait_for 10 saved_marked_at "$line"
    e2e_exit_button
    e2e_wait_editor_exit 10 >/dev/null
done <<CASES
+LINE FILE|+12 site/lines.cgi|12
FILE:LINE|site/lines.cgi:20|20
past the end|+999 site/lines.cgi|30
CASES

# --- names as the file system takes them: a working folder deeper than a full name can be, bytes
# that are not UTF-8, ".." after a link, invisible characters --------------------------------------
deep_piece=$(printf 'd%.0s' $(seq 200))
E2E_START_STEPS=()
(cd "$E2E_WORK" && for _ in $(seq 25); do mkdir "$deep_piece" && cd "$deep_piece" || exit 1; done
    printf 'print "deep";\n' >x.cgi) || e2e_die "the deep folder could not be made"
for _ in $(seq 25); do E2E_START_STEPS+=("$deep_piece"); done
deep_saved="cgi-editor-e2e-deep-$$.cgi"
e2e_start_editor x.cgi
e2e_check "[deep folder] no error box" no_error_box
e2e_check "[deep folder] the working folder's x.cgi is open" e2e_editor_text_is 'print "deep";\n'
e2e_save_as "$deep_saved" "Save As"
# In the deep folder, reached one step at a time.
deep_has_saved() {
    (cd "$E2E_WORK" && for step in "${E2E_START_STEPS[@]}"; do cd "$step" || exit 1; done
        [ -f "$deep_saved" ])
}
e2e_check "[deep folder] Save As writes beside it" e2e_wait_for 10 deep_has_saved
e2e_check "[deep folder] nothing is written at /" test ! -e "/$deep_saved"
rm -f "/$deep_saved"
e2e_exit_button
e2e_wait_editor_exit 10 >/dev/null
E2E_START_STEPS=()
rm -rf "${E2E_WORK:?}/$deep_piece"

mkdir -p "$E2E_WORK/real/sub"
ln -s real/sub "$E2E_WORK/link"
printf 'print "real";\n' >"$E2E_WORK/real/x.cgi"
printf 'print "decoy";\n' >"$E2E_WORK/x.cgi"
e2e_start_editor link/../x.cgi
e2e_check "[link/..] the kernel's file is open" e2e_editor_text_is 'print "real";\n'
printf 'print "changed";\n' >"$E2E_WORK/real/x.cgi"
e2e_click_main $((32 + 12)) $((5 + 12))
e2e_wait_for 10 e2e_find_window "Open" || e2e_die "the Open dialog did not appear"
e2e_key Return
e2e_check "[link/..] the Open dialog accepted as it starts opens the same file" \
    e2e_editor_text_is 'print "changed";\n'
e2e_save_as "saved.cgi" "Save As"
e2e_check "[link/..] Save As writes beside it" \
    e2e_wait_for 10 e2e_file_is "$E2E_WORK/real/saved.cgi" 'print "changed";\r\n'
e2e_check "[link/..] not beside the decoy" test ! -e "$E2E_WORK/saved.cgi"
e2e_exit_button
e2e_wait_editor_exit 10 >/dev/null

printf 'print "raw";\n' >"$E2E_WORK/"$'\xff.cgi'
printf 'print "decoy";\n' >"$E2E_WORK/"$'\xef\xbf\xbd.cgi'
while IFS='|' read -r file box; do
    [ -z "$file" ] && continue
    file=$(printf '%b' "$file")
    e2e_start_editor "$file"
    e2e_check "[$box] the error box names it escaped" e2e_error_box_says "$box"
    e2e_check "[$box] the editor keeps its text" e2e_editor_text_is "$header"
    e2e_exit_button
    e2e_wait_editor_exit 10 >/dev/null
done <<CASES
\xff.cgi|Cannot open file \\xFF.cgi.
x\xe2\x80\x8b.cgi|Cannot open file $E2E_WORK/x\\u200B.cgi.
\xef\xbb\xbfx.cgi|Cannot open file \\uFEFFx.cgi.
CASES

# --- a wrong command line: exit 2 at once, and no window ------------------------------------
for arguments in "a.pl b.pl" "--bogus" "-x site/unix.pl" "+0 site/unix.pl" "+-3 site/unix.pl" \
    "+abc site/unix.pl" "site/unix.pl:0"; do
    # shellcheck disable=SC2086 # the words are the arguments
    (cd "$E2E_WORK" && timeout 10 "$E2E_EDITOR" $arguments >/dev/null 2>"$E2E_WORK/wrong.err")
    code=$?
    e2e_check "[$arguments] exit code 2" e2e_equal "$code" 2
    e2e_check "[$arguments] the usage follows on standard error" \
        grep -qx 'Usage: cgi-editor \[options\] \[FILE\]' "$E2E_WORK/wrong.err"
    e2e_check "[$arguments] no window was shown" e2e_window_gone "$E2E_MAIN_TITLE"
done

# --- styles: the classic look unless one is asked for -----------------------------------------
# The toolbar's left part, without the editor's blinking caret.
toolbar_shot() {
    local id x y h
    id=$(e2e_find_window "$E2E_MAIN_TITLE")
    read -r x y _ h <<<"$(e2e_geometry "$id")"
    import -display "$E2E_DISPLAY" -window root -crop "176x50+$x+$((y + h - E2E_CLIENT_HEIGHT))" \
        +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
different_pictures() { ! same_picture "$@"; }
# The toolbar shot as $1.png looks as a fresh one does; if not, the fresh one takes its place.
shot_settled() {
    toolbar_shot "$1.next.png" && same_picture "$1.png" "$1.next.png" && return 0
    mv "$1.next.png" "$1.png"
    return 1
}
shoot() {
    local shot=$1; shift
    e2e_start_editor "$@"
    # Painted when two shots in a row agree.
    toolbar_shot "$E2E_WORK/$shot.png"
    e2e_wait_for 5 shot_settled "$E2E_WORK/$shot"
    e2e_exit_button
    e2e_wait_editor_exit 10 >/dev/null
}

shoot classic
shoot windows -style windows
shoot fusion -style fusion
QT_STYLE_OVERRIDE=fusion shoot override
e2e_check "-style windows looks as the classic default" \
    same_picture "$E2E_WORK/classic.png" "$E2E_WORK/windows.png"
e2e_check "-style fusion is not overridden by the classic look" \
    different_pictures "$E2E_WORK/classic.png" "$E2E_WORK/fusion.png"
e2e_check "QT_STYLE_OVERRIDE=fusion gives the same look as -style fusion" \
    same_picture "$E2E_WORK/fusion.png" "$E2E_WORK/override.png"
# After "--", a file named like a Qt option is a file; Qt does not read it as -reverse.
printf 'print "dash";\n' >"$E2E_WORK/-reverse"
shoot after-marker -- -reverse
e2e_check "-- -reverse does not mirror the window" \
    same_picture "$E2E_WORK/classic.png" "$E2E_WORK/after-marker.png"

e2e_end
