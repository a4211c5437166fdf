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

e2e_wait_for 10 sh -c "gdbus call --address '$a11y' --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/accessible/root \
    --method org.a11y.atspi.Accessible.GetChildren | grep -q ':1'" ||
    e2e_die "the editor did not register on the accessibility bus"
app=$(atspi org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'" | head -1)
memo=$(find_text "$app" /org/a11y/atspi/accessible/root) || e2e_die "no text object in the editor"

# --- the text at start-up ---------------------------------------------------------------------
e2e_check "the editor reads as the header line and a line break" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 0 -- -1)" "('#!/usr/bin/perl\\r\\n',)"
e2e_check "17 characters" e2e_equal "$(text_property CharacterCount)" 17
e2e_check "the caret is at the start" e2e_equal "$(text_property CaretOffset)" 0

# --- typing: accented letters are one character each -----------------------------------------
e2e_type "caf"
e2e_key eacute space EuroSign
e2e_wait_for 5 sh -c "[ \"\$(gdbus call --address '$a11y' --dest '$app' --object-path '$memo' \
    --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Text CaretOffset)\" = '(<6>,)' ]"
e2e_check "the caret is after the six typed characters" e2e_equal "$(text_property CaretOffset)" 6
e2e_check "23 characters" e2e_equal "$(text_property CharacterCount)" 23
e2e_check "the typed text, by character offsets" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 0 6)" "('café €',)"
e2e_check "the character at offset 3 is é" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetText 3 4)" "('é',)"

# --- lines: Return starts a new one -----------------------------------------------------------
e2e_key Return
e2e_wait_for 5 sh -c "[ \"\$(gdbus call --address '$a11y' --dest '$app' --object-path '$memo' \
    --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Text CaretOffset)\" = '(<8>,)' ]"
# Boundary 5 is the line from its start: the line the caret is on now, then the one before.
e2e_check "the caret's line is the header line" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetTextAtOffset 8 5)" \
    "('#!/usr/bin/perl\\r\\n', 8, 25)"
e2e_check "the line before it is the typed one, CR LF included" \
    e2e_equal "$(atspi "$app" "$memo" org.a11y.atspi.Text.GetTextBeforeOffset 8 5)" \
    "('café €\\r\\n', 0, 8)"

# --- the glyph buttons: each says what it does -------------------------------------------------
accessible_property() {
    atspi "$app" "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" |
        sed "s/^(<'\(.*\)'>,)\$/\1/"
}
# Prints "name|description" of every push button below PATH, depth first.
list_buttons() {
    local child
    if atspi "$app" "$1" org.a11y.atspi.Accessible.GetRoleName | grep -q "('push button',)"; then
        echo "$(accessible_property "$1" Name)|$(accessible_property "$1" Description)"
    fi
    for child in $(children "$app" "$1"); do list_buttons "$child"; done
}
buttons=$(list_buttons /org/a11y/atspi/accessible/root)
for name in New Open "Save As" "Prohibition sign" Cut Copy Paste Find About Exit; do
    e2e_check "a button is named \"$name\" and described" \
        grep -qE "^$name\|.{8,}" <<<"$buttons"
done
no_nameless_button() { ! grep -q '^|' <<<"$buttons"; }
e2e_check "no button is nameless" no_nameless_button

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
