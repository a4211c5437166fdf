# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for the end-to-end tests: a real X server (Xvfb) with a small window manager
# (openbox), the built editor started in it, and xdotool/xclip to drive it as a person would.
# Source this file; call e2e_begin first. Everything started is stopped on exit.
set -u

E2E_EDITOR=""        # path of the cgi-editor binary under test
E2E_DISPLAY=""       # ":NN" of our own X server
E2E_WORK=""          # scratch folder, also the editor's current folder
E2E_EDITOR_PID=""
E2E_FAILURES=0
E2E_PASSES=0
E2E_PIDS=()
E2E_START_STEPS=()
E2E_MAIN_TITLE="Zindle's CGI Editor"
E2E_ERROR_TITLE=""
E2E_CLIENT_HEIGHT=330   # the main window's client area below the menu bar at start

e2e_log() { printf '[e2e] %s\n' "$*" >&2; }

e2e_die() {
    e2e_log "FATAL: $*"
    e2e_screenshot "$E2E_WORK/failure.png" 2>/dev/null && e2e_log "screenshot: $E2E_WORK/failure.png"
    exit 1
}

# Polls a command until it succeeds, at most $1 seconds.
e2e_wait_for() {
    local seconds=$1; shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    if [ -n "$E2E_WORK" ] && [ "${E2E_KEEP_WORK:-0}" != 1 ]; then
        chmod -R u+rwX "$E2E_WORK" 2>/dev/null
        rm -rf "$E2E_WORK"
    fi
}

# e2e_begin EDITOR_BINARY: starts Xvfb and openbox and prepares a scratch folder.
e2e_begin() {
    E2E_EDITOR=$(readlink -f "$1")
    [ -x "$E2E_EDITOR" ] || e2e_die "no editor binary at $1"
    # The error box's caption: the application title, from the program's file name.
    E2E_ERROR_TITLE=$(basename "$E2E_EDITOR")
    E2E_ERROR_TITLE=${E2E_ERROR_TITLE%%.*}
    local tool
    for tool in Xvfb openbox xdotool xclip xdpyinfo import; do
        command -v "$tool" >/dev/null || e2e_die "$tool is not installed"
    done
    E2E_WORK=$(mktemp -d /tmp/cgi-editor-e2e.XXXXXX)
    trap e2e_cleanup EXIT
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # The program's own English texts, whatever language the machine running the tests speaks.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    local attempt
    for attempt in 1 2 3; do
        e2e_start_display && return 0
        e2e_log "the X server or openbox did not come up (attempt $attempt)"
    done
    e2e_die "no X server with openbox managing it"
}

# One try at our own X server with openbox managing it; false, with both stopped, if either did
# not come up. (Seen here: openbox now and then cannot open a display that answers xdpyinfo.)
e2e_start_display() {
    local number_file="$E2E_WORK/display-number" xvfb wm
    rm -f "$number_file"
    # Xvfb picks a free display number itself and reports it, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >>"$E2E_WORK/xvfb.log" 2>&1 &
    xvfb=$!
    if e2e_wait_for 20 test -s "$number_file"; then
        E2E_DISPLAY=":$(head -n1 "$number_file")"
        export DISPLAY="$E2E_DISPLAY"
        if e2e_wait_for 10 xdpyinfo; then
            openbox --sm-disable >>"$E2E_WORK/openbox.log" 2>&1 &
            wm=$!
            if e2e_wait_for 10 e2e_wm_managing "$wm"; then
                E2E_PIDS+=("$xvfb" "$wm")
                return 0
            fi
            kill "$wm" 2>/dev/null
            wait "$wm" 2>/dev/null
        fi
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    return 1
}

# True while openbox ($1) runs and manages the screen: its check window is named on the root.
# (Not just any line with "window" in it: xprop says "no such atom on any window" before any
# window manager has begun, and a test would then run without one.)
e2e_wm_managing() {
    kill -0 "$1" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id #"
}

# e2e_start_editor [ARGUMENTS...]: runs the editor with the scratch folder as its current folder
# (or the folder reached from it through the folders in the array E2E_START_STEPS, one `cd` each,
# so that it may lie deeper than one name can reach) and waits for its main window to be mapped
# and active. With E2E_FILE_SIZE_LIMIT set, the editor runs under `ulimit -f` of that many KiB.
e2e_start_editor() {
    E2E_RUNS=$((${E2E_RUNS:-0} + 1))
    E2E_EXIT_FILE="$E2E_WORK/exit-code.$E2E_RUNS"
    # A small keeper process waits for the editor and writes its exit code to a file, so that the
    # code can be read from any subshell (a subshell cannot wait for its parent's children).
    (
        cd "$E2E_WORK" || exit 1
        for step in "${E2E_START_STEPS[@]}"; do cd "$step" || exit 1; done
        [ -z "${E2E_FILE_SIZE_LIMIT:-}" ] || ulimit -f "$E2E_FILE_SIZE_LIMIT" || exit 1
        "$E2E_EDITOR" "$@" >>"$E2E_WORK/editor.log" 2>&1 &
        child=$!
        trap 'kill "$child" 2>/dev/null' TERM
        wait "$child"
        code=$?
        kill -0 "$child" 2>/dev/null && { wait "$child"; code=$?; }
        echo "$code" >"$E2E_EXIT_FILE.part" && mv "$E2E_EXIT_FILE.part" "$E2E_EXIT_FILE"
    ) &
    E2E_EDITOR_PID=$!
    E2E_PIDS+=("$E2E_EDITOR_PID")
    e2e_wait_for 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_die "the main window did not appear"
    # A file that cannot be opened is reported in a modal box over the window, which keeps the
    # focus: asking for the window then only waits out xdotool's own time limit (16 s).
    e2e_find_window "$E2E_ERROR_TITLE" >/dev/null ||
        e2e_activate "$(e2e_find_window "$E2E_MAIN_TITLE")"
}

# Prints the id of the visible window whose title is exactly $1.
e2e_find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[.[\*^$]/\\&/g')\$" 2>/dev/null); do
        echo "$id"
        return 0
    done
    return 1
}

e2e_window_gone() { ! e2e_find_window "$1"; }

# True when the window titled $1 is shown and is the active window: keys typed now reach it.
e2e_is_active() {
    local id
    id=$(e2e_find_window "$1") && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
}

# Waits, at most $2 seconds (10 if not given), until the window titled $1 is the active window.
e2e_wait_active() { e2e_wait_for "${2:-10}" e2e_is_active "$1"; }

# Prints "LEFT RIGHT TOP BOTTOM" of the frame the window manager drew around a window, once it
# has drawn one.
e2e_frame_of() {
    e2e_wait_for 10 sh -c "xprop -id $1 _NET_FRAME_EXTENTS | grep -q =" || return 1
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# e2e_error_box_says TEXT: the error box shows within seconds (a read that blocked would never
# show it), says TEXT, and Return dismisses it.
e2e_error_box_says() {
    local box
    e2e_wait_for 10 e2e_find_window "$E2E_ERROR_TITLE" || { e2e_log "  no error box"; return 1; }
    box=$(e2e_find_window "$E2E_ERROR_TITLE")
    e2e_activate "$box"
    e2e_key ctrl+c
    e2e_wait_for 5 sh -c "xclip -selection clipboard -o | grep -qF -- \"\$1\"" _ "$1" ||
        { e2e_log "  the box does not say: $1"; e2e_clip_get >&2; return 1; }
    e2e_key Return
    e2e_wait_for 5 e2e_window_gone "$E2E_ERROR_TITLE"
}

e2e_activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    e2e_wait_for 5 sh -c "[ \"\$(xdotool getactivewindow)\" = \"$1\" ]"
}

# Prints "X Y WIDTH HEIGHT" of a window's inside (without the frame), in screen coordinates.
e2e_geometry() {
    # xwininfo, not xdotool: under a reparenting window manager xdotool counts the frame twice.
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# e2e_click_main X Y [BUTTON]: a click (left, or BUTTON: 2 is the middle one) at (X, Y) of the main
# window's client area (below the menu bar), in the layout's own pixels.
e2e_click_main() {
    local id x y w h menu
    # A long command (a paste of megabytes under the sanitizers) may still hold the window.
    e2e_wait_for 30 e2e_find_window "$E2E_MAIN_TITLE" || e2e_die "main window not found"
    id=$(e2e_find_window "$E2E_MAIN_TITLE")
    read -r x y w h <<<"$(e2e_geometry "$id")"
    menu=$((h - E2E_CLIENT_HEIGHT))
    e2e_click_at $((x + $1)) $((y + menu + $2)) "${3:-1}"
}

# A click on the toolbar's exit button (at (144, 5)).
e2e_exit_button() { e2e_click_main $((144 + 12)) $((5 + 12)); }

# e2e_click_window TITLE X Y: a left click at (X, Y) inside the window titled TITLE.
e2e_click_window() {
    local id x y w h
    id=$(e2e_find_window "$1") || e2e_die "window '$1' not found"
    read -r x y w h <<<"$(e2e_geometry "$id")"
    e2e_click_at $((x + $2)) $((y + $3))
}

# A click at screen coordinates. (No --sync: it waits for a motion event, which never comes when
# the pointer is already there.)
e2e_click_at() {
    xdotool mousemove "$1" "$2"
    e2e_wait_for 5 sh -c "xdotool getmouselocation | grep -q '^x:$1 y:$2 '"
    xdotool click "${3:-1}"
}

# e2e_save_as_enter NAME [TITLE]: the diskette button (at (56, 5)), then NAME typed over the name
# the dialog shows, and Return. TITLE is the dialog's caption; without it (a test that changes the
# program's language) the dialog is known as the window that takes the keyboard from the main one.
e2e_save_as_enter() {
    local main
    main=$(e2e_find_window "$E2E_MAIN_TITLE")
    e2e_click_main $((56 + 12)) $((5 + 12))
    if [ -n "${2:-}" ]; then
        e2e_wait_active "$2" || e2e_die "the Save As dialog did not appear"
    else
        e2e_wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" != '$main' ]" ||
            e2e_die "the Save As dialog did not appear"
    fi
    e2e_key ctrl+a
    e2e_type "$1"
    e2e_key Return
}

# e2e_save_as NAME [TITLE]: e2e_save_as_enter, then waits until the dialog has closed and the main
# window has the keyboard again. (The save itself may still be writing.)
e2e_save_as() {
    e2e_save_as_enter "$@"
    if [ -n "${2:-}" ]; then
        e2e_wait_for 10 e2e_window_gone "$2"
    fi
    e2e_wait_active "$E2E_MAIN_TITLE" || e2e_die "the keyboard did not come back after Save As"
}

e2e_key() { xdotool key --clearmodifiers --delay 30 "$@"; }
e2e_type() { xdotool type --clearmodifiers --delay 20 -- "$1"; }

# Puts text on the clipboard and returns once the clipboard serves it. xclip serves it until
# another program takes the clipboard, or the test ends.
e2e_clip_set() {
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 5 e2e_clipboard_holds "$1" || e2e_die "the clipboard did not take the text"
}
e2e_clipboard_holds() { cmp -s <(printf '%s' "$1") <(xclip -selection clipboard -o 2>/dev/null); }
e2e_clip_get() { xclip -selection clipboard -o 2>/dev/null; }

# True when the editor's whole text, as the clipboard gets it (the host's LF line breaks), is
# exactly the bytes printf makes of $1.
e2e_editor_text_is() {
    e2e_activate "$(e2e_find_window "$E2E_MAIN_TITLE")"
    e2e_key ctrl+a ctrl+c
    e2e_wait_for 5 e2e_clipboard_is "$1"
}

e2e_screenshot() { import -display "$E2E_DISPLAY" -window root "$1"; }

# Waits for the editor to end and prints its exit code ("timeout" if it does not end in time).
e2e_wait_editor_exit() {
    if e2e_wait_for "${1:-10}" test -s "$E2E_EXIT_FILE"; then
        cat "$E2E_EXIT_FILE"
    else
        echo "timeout"
        return 1
    fi
}

# Checks; each prints a line, and e2e_end sums them up. A test that runs no X server of its own may
# source this file for the checks alone; a function e2e_on_failure, where defined, tells more.
e2e_check() {
    local what=$1; shift
    if "$@"; then
        E2E_PASSES=$((E2E_PASSES + 1)); e2e_log "ok   $what"
    else
        E2E_FAILURES=$((E2E_FAILURES + 1)); e2e_log "FAIL $what"
        if declare -F e2e_on_failure >/dev/null; then e2e_on_failure; fi
        if [ -n "$E2E_DISPLAY" ]; then e2e_screenshot "$E2E_WORK/fail-$E2E_FAILURES.png" 2>/dev/null; fi
    fi
}

e2e_equal() { [ "$1" = "$2" ] || { e2e_log "  expected [$2]"; e2e_log "  got      [$1]"; return 1; }; }

# Byte-exact comparison of a file with the bytes printf makes of a format.
e2e_file_is() {
    local file=$1 format=$2
    [ -f "$file" ] || { e2e_log "  $file does not exist"; return 1; }
    cmp -s "$file" <(printf "$format") || { e2e_log "  $file holds:"; od -c "$file" | head -5 >&2; return 1; }
}

e2e_end() {
    echo "$E2E_PASSES passed, $E2E_FAILURES failed"
    [ "$E2E_FAILURES" -eq 0 ]
}

# True when the clipboard holds exactly the bytes printf makes of a format.
e2e_clipboard_is() { cmp -s <(xclip -selection clipboard -o 2>/dev/null) <(printf "$1"); }
