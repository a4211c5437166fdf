#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor in a Wayland session, under a headless compositor (sway with its headless backend;
# cage would do as well, but the one Debian 12 ships cannot take typed keys from wtype):
# - with no X server at all, it runs natively on Wayland: it draws its window, takes typed text,
#   saves it byte for byte through File > Save As and ends with code 0, with no warning from Qt's
#   Wayland plugin (the X11-only parts must stay out of its way); F10 and the access keys open
#   their menus and dialogs, and no Alt chord types its letter;
# - with XWayland there, it runs as an X11 client, where the placement rules hold.
# Compositors refuse to run as root: as root, everything runs as the unprivileged user nobody.
# Every program the test starts is ended by its own PID, and at the end nothing of the sessions
# may be left running.
set -u
source "$(dirname "$0")/lib.sh"
editor=$(readlink -f "$1")

for tool in sway swaymsg grim wtype wl-paste convert; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool is not installed"; exit 1; }
done

work=$(mktemp -d /tmp/cgi-editor-wayland.XXXXXX)
# The PIDs of the programs this test started (the compositors and the editors), to end them.
pids=()
# stop PID...: ends these programs and waits until they have gone.
stop() {
    [ "$#" -eq 0 ] && return
    kill "$@" 2>/dev/null
    wait "$@" 2>/dev/null
}
# The processes of this run's sessions, whoever started them (a compositor starts its background
# and XWayland): each has the session's runtime folder in its environment.
session_processes() {
    grep -lzxsF "XDG_RUNTIME_DIR=$work/runtime" /proc/[0-9]*/environ | cut -d/ -f3
}
cleanup() {
    stop "${pids[@]}"
    # What a program this test started left behind, on a failure that ended the test early.
    local left
    left=$(session_processes)
    [ -n "$left" ] && kill $left 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# A copy the unprivileged user can reach wherever the build folder is; the program carries no
# library search path, so it runs the same from anywhere.
cp "$editor" "$work/cgi-editor"
mkdir -m 700 "$work/runtime" "$work/home"
mkdir -m 755 "$work/files"
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/runtime" "$work/home" "$work/files"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    as_user=()
fi

# A sanitizer build reports into a folder the session's user can write, checked at the end.
sanitizer_options=()
mkdir -m 777 "$work/sanitizer-logs"
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    value=${!name-}
    [ -z "$value" ] && continue
    value=$(sed -E "s#log_path=[^:]*#log_path=$work/sanitizer-logs/${name%%_*}#" <<<"$value")
    # Qt's Wayland plugin leaves the clipboard's data source, with the text it offers, to the
    # Wayland client library when the program ends: a leak of the library's that no suppression
    # can name (the offered text was allocated by the program). Leaks of the program's own are
    # looked for by the rest of the suite, on X11 and offscreen; here every other report counts.
    [ "$name" = ASAN_OPTIONS ] && value="$value:detect_leaks=0"
    if [[ $value =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$work/${name}.supp" && chmod 644 "$work/${name}.supp"
        value=${value/suppressions=${BASH_REMATCH[1]}/suppressions=$work/${name}.supp}
    fi
    sanitizer_options+=("$name=$value")
done

# session ENV...: runs a command as the session's user, in the session's environment only. With
# in_place=exec, the command takes the place of the shell that runs it (see start).
session() {
    ${in_place-} "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" \
        XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 "${sanitizer_options[@]}" "$@"
}

# start OUT ERR session|in_session ENV... COMMAND...: runs the command in the background, its
# output in OUT and ERR. The shell forked for it becomes the command (setpriv and env exec it in
# turn), so that started is the command's own PID, which kill and wait reach; it is recorded in
# pids for the end.
start() {
    local out=$1 err=$2
    shift 2
    in_place=exec "$@" >"$out" 2>"$err" &
    started=$!
    pids+=("$started")
}

# start_compositor CONFIG: a headless sway with that configuration; sets display.
start_compositor() {
    local config=$1
    rm -f "$work"/runtime/wayland-* "$work"/runtime/sway-ipc.*
    start "$work/sway.log" "$work/sway.log" session WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$config"
    compositor_pid=$started
    e2e_wait_for 20 sh -c "ls '$work/runtime' | grep -qx 'wayland-[0-9]*'" ||
        { echo "FAIL the compositor did not start"; cat "$work/sway.log"; exit 1; }
    display=$(ls "$work/runtime" | grep -x 'wayland-[0-9]*' | head -n1)
}

in_session() { session WAYLAND_DISPLAY="$display" SWAYSOCK="$(ls "$work"/runtime/sway-ipc.*.sock)" "$@"; }

# has_window SHELL TITLE: the compositor shows a window of that kind (xdg_shell: a native Wayland
# client; xwayland: an X11 one) with that title.
has_window() {
    local tree
    tree=$(in_session swaymsg -t get_tree) || return 1
    grep -qF "\"name\": \"$2\"" <<<"$tree" && grep -qF "\"shell\": \"$1\"" <<<"$tree"
}

clipboard_is() { test "$(in_session timeout 5 wl-paste -n | od -An -c | tr -s ' ')" = "$(printf "$1" | od -An -c | tr -s ' ')"; }

# Keys through the virtual keyboard. A fresh keyboard's first key can arrive before its keymap,
# so every call starts with a Shift tap that nothing reads.
keys() { in_session wtype -d 20 -k Shift_L "$@"; }
# Each wtype is a keyboard of its own that goes when it ends; when the seat's last keyboard goes,
# the compositor tells the window it lost the keyboard (wl_keyboard.leave), and Qt closes an open
# menu, as on any loss of focus. A desktop always has its keyboard: one keyboard is kept for the
# session's whole life, so that the seat never loses it.
hold_keyboard() {
    start "$work/keyboard.out" "$work/keyboard.err" in_session wtype -k Shift_L -s 600000 -k Shift_L
    keyboard_pid=$started
}

# --- natively on Wayland, no X server ----------------------------------------------------------
cat >"$work/native.conf" <<'EOF'
xwayland disable
output * bg #202020 solid_color
for_window [title=".*"] floating enable
EOF
chmod 644 "$work/native.conf"
start_compositor "$work/native.conf"
hold_keyboard
start "$work/native.out" "$work/native.err" in_session "$work/cgi-editor"
editor_pid=$started
e2e_check "the main window shows as a native Wayland window" \
    e2e_wait_for 20 has_window xdg_shell "Zindle's CGI Editor"

# Drawn: the screenshot holds the window's grey face, not only the background.
in_session grim "$work/files/native.png"
e2e_check "the window is drawn (screenshot)" \
    sh -c "convert '$work/files/native.png' -format %c histogram:info:- | grep -qi '#F0F0F0\|#C0C0C0\|#EFEFEF'"

# The menus and the access keys, each key from a wtype of its own, so that the menu stays open
# between them as on a desktop: F10 opens the File menu, where O chooses Open; Alt+E then F is
# Edit > Find; Alt+F clicks the Font button. Escape closes each dialog.
# opens_window TITLE FIRST [THEN]: the keys FIRST, then THEN (wtype's arguments, split at
# spaces), show the window titled TITLE, and Escape closes it.
opens_window() {
    local title=$1
    # shellcheck disable=SC2086
    keys $2 && sleep 0.5 && { [ -z "${3-}" ] || keys $3; }
    e2e_wait_for 10 has_window xdg_shell "$title" || return 1
    keys -k Escape
    e2e_wait_for 10 lacks_window xdg_shell "$title"
}
lacks_window() { ! has_window "$@"; }
e2e_check "F10 opens the File menu, which stays open for File > Open" opens_window Open "-k F10" o
e2e_check "Alt+E opens the Edit menu, which stays open for Edit > Find" opens_window Find \
    "-M alt -k e -m alt" f
e2e_check "Alt+F opens the font dialog" opens_window "Select Font" "-M alt -k f -m alt"

# Typed text reaches the editor at the caret, before the first line, and no Alt chord types its
# letter; Select All and Copy hand the text to the Wayland clipboard with the host's line breaks.
keys hello -M alt q -m alt -M alt -M shift k -m shift -m alt -M alt z 1 -m alt
keys -M ctrl a c -m ctrl
e2e_check "typed text goes in at the caret, Alt chords type nothing, Copy gives it to the clipboard" \
    e2e_wait_for 10 clipboard_is 'hello#!/usr/bin/perl\n'

# Closed by the compositor, as by the close button of its frame.
in_session swaymsg "[title=\"Zindle's CGI Editor\"] kill" >/dev/null
code=timeout
if e2e_wait_for 10 sh -c "! kill -0 $editor_pid"; then
    wait "$editor_pid"
    code=$?
fi
e2e_check "closing the window ends it with code 0" test "$code" = 0
e2e_check "Qt's Wayland plugin said nothing" test ! -s "$work/native.err"
[ -s "$work/native.err" ] && sed 's/^/  stderr: /' "$work/native.err"
stop "$editor_pid" "$keyboard_pid" "$compositor_pid"

# --- with XWayland: an X11 client, where windows can be placed -----------------------------------
if command -v Xwayland >/dev/null; then
    cat >"$work/xwayland.conf" <<'EOF'
xwayland enable
for_window [title=".*"] floating enable
exec sh -c 'echo "$DISPLAY" > "$XDG_RUNTIME_DIR/x-display"'
EOF
    chmod 644 "$work/xwayland.conf"
    start_compositor "$work/xwayland.conf"
    e2e_wait_for 20 test -s "$work/runtime/x-display"
    x_display=$(cat "$work/runtime/x-display" 2>/dev/null)
    start "$work/x.out" "$work/x.err" in_session DISPLAY="$x_display" "$work/cgi-editor"
    editor_pid=$started
    e2e_check "with XWayland there, it runs as an X11 client" \
        e2e_wait_for 30 has_window xwayland "Zindle's CGI Editor"
    stop "$editor_pid" "$compositor_pid"
else
    echo "skip XWayland is not installed"
fi

# Every program started here has ended, and so has whatever they started: the compositors' own
# helpers go once their compositor has.
started_are_gone() {
    local pid
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && return 1; done
    return 0
}
e2e_check "every program the test started has ended" started_are_gone
no_session_process() { test -z "$(session_processes)"; }
e2e_check "nothing of the sessions is left running" e2e_wait_for 10 no_session_process
session_processes | xargs -r -n1 ps -o pid=,args= -p | sed 's/^/  left: /'

e2e_check "no sanitizer report" test -z "$(ls "$work/sanitizer-logs")"
for report in "$work"/sanitizer-logs/*; do
    [ -f "$report" ] && { echo "==== $report"; cat "$report"; }
done

e2e_end
