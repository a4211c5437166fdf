#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the editor: the real program on a desktop accessibility bus (what
# Orca talks to), asked over AT-SPI for its text, caret, character count and lines while keys
# are typed, with offsets counted in characters.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"
for tool in dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || e2e_die "$tool is not installed (dbus, libglib2.0-bin, at-spi2-core)"
done

# --- a desktop session bus of our own with the accessibility bus on it ------------------------
read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    tr '\n' ' ')
E2E_PIDS+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS=$bus_address
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 10 sh -c 'gdbus call --session --dest org.freedesktop.DBus --object-path / \
    --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus | grep -q true' ||
    e2e_die "the accessibility bus did not start"
a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)\$/\1/")

# Qt serves the bus only when a screen reader asks it to; this says one did.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_editor

# atspi BUS PATH METHOD ARGS...: one call on the accessibility bus, its reply as gdbus prints it.
atspi() { gdbus call --address "$a11y" --dest "$1" --object-path "$2" --method "$3" "${@:4}"; }
text_property() {
    atspi "$app" "$memo" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Text "$1" |
        grep -o '[0-9-]\+' | head -1
}
children() { atspi "$1" "$2" org.a11y.atspi.Accessible.GetChildren | grep -o '/org/a11y/atspi/accessible/[0-9a-z]*'; }

# Finds the first object with the role "text" below PATH, depth first.
find_text() {
    local path=$2 child found
    if atspi "$1" "$path" org.a11y.atspi.Accessible.GetRoleName | grep -q "('text',)"; then
        echo "$path"
        return 0
    fi
    for child in $(children "$1" "$path"); do
        found=$(find_text "$1" "$child") && { echo "$found"; return 0; }
    done
    return 1
}

# Waits for the editor to register on the accessibility bus, then sets `app` to its name there.
find_app() {
    e2e_wait_for 10 sh -c "gdbus call --address '$a11y' --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root \
        --method org.a11y.atspi.Accessible.GetChildren | grep -q ':1'" ||
        e2e_die "the editor did not register on the accessibility bus"
    app=$(atspi org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'" | head -1)
}

# Waits, at most 5 seconds, until the editor reports its caret at character offset $1.
wait_caret_at() {
    e2e_wait_for 5 sh -c "[ \"\$(gdbus call --address '$a11y' --dest '$app' --object-path '$memo' \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Text CaretOffset)\" = '(<$1>,)' ]"
}

find_app
memo=$(find_text "$app" /org/a11y/atspi/accessible/root) || e2e_die "no text object in the editor"

# --- the text at start-up ---------------------------------------------------------------------
e2e_check "the editor reads as the header line and a line break" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 0 -- -1)" "('#!/usr/bin/perl\\r\\n',)"
e2e_check "17 characters" e2e_equal "$(text_property CharacterCount)" 17
e2e_check "the caret is at the start" e2e_equal "$(text_property CaretOffset)" 0

# --- typing: accented letters are one character each -----------------------------------------
e2e_type "caf"
e2e_key eacute space EuroSign
wait_caret_at 6
e2e_check "the caret is after the six typed characters" e2e_equal "$(text_property CaretOffset)" 6
e2e_check "23 characters" e2e_equal "$(text_property CharacterCount)" 23
e2e_check "the typed text, by character offsets" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 0 6)" "('café €',)"
e2e_check "the character at offset 3 is é" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 3 4)" "('é',)"

# --- lines: Return starts a new one -----------------------------------------------------------
e2e_key Return
wait_caret_at 8
# Boundary 5 is the line from its start: the line the caret is on now, then the one before.
e2e_check "the caret's line is the header line" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetTextAtOffset 8 5)" \
    "('#!/usr/bin/perl\\r\\n', 8, 25)"
e2e_check "the line before it is the typed one, CR LF included" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetTextBeforeOffset 8 5)" \
    "('café €\\r\\n', 0, 8)"

# --- every object a screen reader names: the buttons, the editor, the status bar -----------------
# gdbus quotes a string holding an apostrophe in double quotes, escaping those inside.
accessible_property() {
    atspi "$app" "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" |
        sed -E "s/^\(<'(.*)'>,\)\$/\1/; s/^\(<\"(.*)\">,\)\$/\1/; s/\\\\\"/\"/g"
}
# True when the object at PATH reports the focused state (AT-SPI's state 12).
is_focused() {
    local word
    word=$(atspi "$app" "$1" org.a11y.atspi.Accessible.GetState | grep -o 'uint32 [0-9]*' |
        head -1 | cut -d' ' -f2)
    [ $(((word >> 12) & 1)) -eq 1 ]
}
# Prints "role|name|description|focused" of every object below PATH, depth first.
list_objects() {
    local child role focused=no
    role=$(atspi "$app" "$1" org.a11y.atspi.Accessible.GetRoleName | sed "s/^('\(.*\)',)\$/\1/")
    is_focused "$1" && focused=yes
    echo "$role|$(accessible_property "$1" Name)|$(accessible_property "$1" Description)|$focused"
    for child in $(children "$app" "$1"); do list_objects "$child"; done
}
# Restarts the editor in the language LANGUAGE and lists its objects into `objects`, the editor
# having the focus. (Not in a subshell: the editor started there would hold its output open.)
objects_in() {
    kill "$E2E_EDITOR_PID" 2>/dev/null
    e2e_wait_editor_exit 10 >/dev/null
    LANGUAGE=$1 e2e_start_editor
    find_app
    # The window's objects appear on the bus one by one: listed once all 18 buttons are there.
    local deadline=$((SECONDS + 10))
    until objects=$(list_objects /org/a11y/atspi/accessible/root)
        [ "$(grep -c '^push button|' <<<"$objects")" -ge 18 ] || [ "$SECONDS" -ge "$deadline" ]; do
        sleep 0.2
    done
}
objects=$(list_objects /org/a11y/atspi/accessible/root)
buttons=$(grep '^push button|' <<<"$objects" | cut -d'|' -f2-3)
for name in New Open "Save As" "Prohibition sign" Cut Copy Paste Find About Exit; do
    e2e_check "a button is named \"$name\" and described" \
        grep -qE "^$name\|.{8,}" <<<"$buttons"
done
no_nameless_button() { ! grep -q '^|' <<<"$buttons"; }
e2e_check "no button is nameless" no_nameless_button
no_two_alike() { [ -z "$(cut -d'|' -f1 <<<"$1" | sort | uniq -d)" ]; }
e2e_check "no two buttons share a name" no_two_alike "$buttons"

# Each template button: its name, and a description that holds the text it inserts.
template_cases=(
    'Print template|print "Something\\n";'
    'Open template|open (NAME, ">$value");'
    'Insert Value template|$valuename = "";'
    'New Sub template|sub name {'
    'End Sub template|}'
    'Text template|print "Content-Type: text/plain\\n\\n";'
    'HTML template|print "Content-type: text/html\\n\\n";'
)
for row in "${template_cases[@]}"; do
    name=${row%%|*}
    inserts=${row#*|}
    e2e_check "\"$name\" says what it inserts" \
        grep -qF -- "$name|Inserts " <<<"$buttons"
    describes() { grep -F -- "$name|" <<<"$buttons" | grep -qF -- ": $inserts"; }
    e2e_check "\"$name\" gives the text it inserts" describes
done

for role in text "status bar"; do
    named() { grep -qE "^$role\|.+\|.{8,}\|" <<<"$objects"; }
    e2e_check "the $role is named and described" named
done
only_editor_focused() {
    local focused
    focused=$(grep '|yes$' <<<"$1")
    [ "$(wc -l <<<"$focused")" -eq 1 ] && grep -q '^text|' <<<"$focused" ||
        { e2e_log "  focused: $focused"; return 1; }
}
e2e_check "only the editor reports the focus" only_editor_focused "$objects"
# Tab takes the keyboard to the notebook: then its current page tab alone has it.
only_tab_focused() {
    local focused
    focused=$(list_objects /org/a11y/atspi/accessible/root | grep '|yes$')
    [ "$focused" = "page tab|Standard||yes" ] || { echo "$focused" >"$E2E_WORK/focused.txt"; return 1; }
}
e2e_key Tab
tab_alone_focused() {
    e2e_wait_for 5 only_tab_focused || { e2e_log "  focused: $(cat "$E2E_WORK/focused.txt")"; return 1; }
}
e2e_check "with the notebook focused, only its current page tab reports the focus" tab_alone_focused

# In each translation, the same rules in the user's language: nothing alike, every template
# described in words of that language (not the English ones) around the Perl it inserts.
english=$objects
for language in de es fr it ja pt_BR ru zh_CN; do
    objects_in "$language"
    buttons=$(grep '^push button|' <<<"$objects" | cut -d'|' -f2-3)
    e2e_check "[$language] no two buttons share a name" no_two_alike "$buttons"
    translated() {
        local open
        open=$(grep -F 'open (NAME, ">$value");' <<<"$buttons")
        [ -n "$open" ] && ! grep -qxF -- "$open" <<<"$(grep '^push button|' <<<"$english" | cut -d'|' -f2-3)"
    }
    e2e_check "[$language] the Open template is named and described in the language" translated
    e2e_check "[$language] only the editor reports the focus" only_editor_focused "$objects"
done
objects_in ""
memo=$(find_text "$app" /org/a11y/atspi/accessible/root) || e2e_die "no text object in the editor"

# --- what a screen reader is told as the text changes: the widget test's case that needs this bus
accessible_test="$(dirname "$E2E_EDITOR")/tests/platform_tst_memo_accessible"
[ -x "$accessible_test" ] || e2e_die "no $accessible_test next to the editor"
# True when the case ran (it skips without a bus) and passed.
events_case_passes() {
    "$accessible_test" aRunningScreenReaderHearsOfChanges -o "$E2E_WORK/events.txt,txt" &&
        grep -q "^PASS   : .*aRunningScreenReaderHearsOfChanges" "$E2E_WORK/events.txt" ||
        { cat "$E2E_WORK/events.txt" >&2; return 1; }
}
e2e_check "edits, caret moves and selections are told in characters, in order" events_case_passes

e2e_end
