#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a program from its start until it has shown its window and gone idle, as a user sees an
# editor opening the file named on its command line. Works for any X program, so that this
# editor and another one are measured alike.
#
#   [KEYS="ctrl+a ctrl+c"] bench/open_from_start.sh PROGRAM [ARGUMENT...]
#
# Prints "RESULT ms N" (process start to the last moment it used the processor, once a window of
# it is visible and it has then used none for QUIET_MS, default 400) and "RESULT rss_peak_kib N"
# (its peak resident memory, every thread included). Then each key of KEYS is typed into the
# window in turn (xdotool names), each timed the same way until the program is idle again:
# "RESULT key_ctrl+a_ms N". The program is killed afterwards. Needs DISPLAY and xdotool.
# Processor time is read from /proc every 5 ms without forking, so an end is known to about
# 10 ms (the kernel's accounting tick).
set -euo pipefail

quiet_ms=${QUIET_MS:-400}
limit_ms=${LIMIT_MS:-120000}

# Both set a variable instead of printing: a command substitution would fork every 5 ms.
now_ms() {
    local t=${EPOCHREALTIME/./}
    now=$((t / 1000))
}
cpu_ticks() {
    local stat
    read -r stat <"/proc/$1/stat" 2>/dev/null || return 1
    stat=${stat##*) } # the fields after the command name, which may hold spaces
    local -a field
    read -r -a field <<<"$stat"
    ticks=$((field[11] + field[12])) # utime + stime, all threads
}

now_ms
start=$now
"$@" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

# A visible window of this process first: a program waiting on the X server is not idle.
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing a window" >&2; exit 1; }
    now_ms
    [ $((now - start)) -lt "$limit_ms" ] || { echo "no window within $limit_ms ms" >&2; exit 1; }
    sleep 0.02
done

exec {never_ready}<> <(:) # a pipe nobody writes to, for sleeping without forking

# Waits until the program has used no processor for QUIET_MS; sets last_busy to when it last did.
wait_until_idle() {
    cpu_ticks "$pid"
    local last_ticks=$ticks
    now_ms
    last_busy=$now
    while :; do
        read -rt 0.005 -u "$never_ready" || true # sleeps 5 ms without forking
        cpu_ticks "$pid" || { echo "the program ended" >&2; exit 1; }
        now_ms
        if [ "$ticks" != "$last_ticks" ]; then
            last_ticks=$ticks
            last_busy=$now
        elif [ $((now - last_busy)) -ge "$quiet_ms" ]; then
            return 0
        fi
        [ $((now - start)) -lt "$limit_ms" ] || { echo "not idle within $limit_ms ms" >&2; exit 1; }
    done
}

wait_until_idle
echo "RESULT ms $((last_busy - start))"
if [ -n "${KEYS:-}" ]; then
    # Typed as a person types them, into the active window: needs a window manager.
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --pid "$pid" | head -1)"
fi
for key in ${KEYS:-}; do
    now_ms
    start=$now
    xdotool key "$key"
    wait_until_idle
    echo "RESULT key_${key}_ms $((last_busy - start))"
done
echo "RESULT rss_peak_kib $(awk '$1 == "VmHWM:" {print $2}' "/proc/$pid/status")"
