#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cold start without a file, side by side: cgi-editor, bench/bare_main_window (a main window
# with a menu bar and one QScintilla, the editor's kind of window) and bench/bare_window (one
# QScintilla), each run as a process of its own under first_paint, in turn, RUNS times, under an
# Xvfb of our own. Any further PROGRAM (another build of the editor, say) joins the turns.
#
#   bench/start.sh BUILD [RUNS] [PROGRAM...]      default: 10 runs
#
# Prints one Markdown table: exec to the first window mapped and painted, exec to quiet (no
# thread of the program ran for QUIET_MS, default 400), the processor time of all its threads by
# then, the peak RSS by then and the RSS then;
# median, min and max of each, and the medians' ratio to both bare windows (RSS: the difference
# in MiB).
set -euo pipefail
build=$(cd "${1:?usage: start.sh BUILD [RUNS] [PROGRAM...]}" && pwd)
runs=${2:-10}
shift $(($# >= 2 ? 2 : 1))
bin=$build/bench
source "$(dirname "$0")/need_tools.sh"
bench_need_tools "$build" first_paint bare_window bare_main_window
programs=("$build/cgi-editor" "$@" "$bin/bare_main_window" "$bin/bare_window")

source "$(dirname "$0")/xvfb.sh"
bench_start_xvfb cgi-editor-start

# Each program's results in a file of its own, by its place in the list.
for i in "${!programs[@]}"; do : >"$work/out-$i"; done
for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        "$bin/first_paint" "${programs[$i]}" >>"$work/out-$i" 2>>"$work/stderr.log"
    done
done

# "median min max" of one result of one program.
stats() {
    awk -v name="$2" '$1 == "RESULT" && $2 == name {print $3}' "$work/out-$1" | sort -g |
        awk '{v[NR] = $1} END {
            if (NR == 0) { print "- - -"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
main_window=$((${#programs[@]} - 2))
bare=$((${#programs[@]} - 1))
compare() { # MEDIAN FLOOR KIND: a ratio of times, a difference of memory
    awk -v a="$1" -v b="$2" -v kind="$3" 'BEGIN {
        if (b + 0 <= 0) print "-"
        else if (kind == "rss") printf "%+.1f MiB", (a - b) / 1024
        else printf "%.2fx", a / b }'
}

echo
echo "| program | figure | median | min | max | against bare main window | against bare window |"
echo "|---|---|---|---|---|---|---|"
for i in "${!programs[@]}"; do
    for figure in ms quiet_ms cpu_ms rss_kib resident_kib; do
        read -r -a s <<<"$(stats "$i" "$figure")"
        read -r -a m <<<"$(stats "$main_window" "$figure")"
        read -r -a b <<<"$(stats "$bare" "$figure")"
        kind=$([ "${figure%_kib}" != "$figure" ] && echo rss || echo time)
        case $figure in
        ms) label="to mapped and painted, ms" ;;
        quiet_ms) label="to quiet, ms" ;;
        cpu_ms) label="processor time to quiet, ms" ;;
        rss_kib) label="RSS at start (peak), KiB" ;;
        resident_kib) label="RSS once quiet, KiB" ;;
        esac
        echo "| ${programs[$i]#"$build/"} | $label | ${s[0]} | ${s[1]} | ${s[2]} |" \
            "$(compare "${s[0]}" "${m[0]}" "$kind") | $(compare "${s[0]}" "${b[0]}" "$kind") |"
    done
done
echo
echo "Runs: $runs each, in turn. Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
[ ! -s "$work/stderr.log" ] || { echo "Failures:" >&2; sort -u "$work/stderr.log" >&2; }
