# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: a scratch folder and a private X server (black root, no
# window manager: first_paint relies on both), both gone when the script ends.
#
#   bench_start_xvfb PREFIX    sets `work` (a new /tmp/PREFIX.XXXXXX) and exports DISPLAY,
#                              QT_QPA_PLATFORM and XDG_RUNTIME_DIR ($work/runtime);
#                              BENCH_DISPLAY chooses the display instead of the first free one.

bench_free_display() {
    local n
    for n in $(seq 200 260); do
        if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
            echo ":$n"
            return 0
        fi
    done
    return 1
}

bench_cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

bench_start_xvfb() {
    work=$(mktemp -d "/tmp/$1.XXXXXX")
    xvfb_pid=""
    trap bench_cleanup EXIT
    local display=${BENCH_DISPLAY:-$(bench_free_display)}
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        xdpyinfo -display "$display" >/dev/null 2>&1 && break
        sleep 0.1
    done
    export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
    unset WAYLAND_DISPLAY
    mkdir -m 700 "$work/runtime"
}
