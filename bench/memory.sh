#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory per byte of text, and the start, side by side with the bare window (and Geany where it
# is installed), in one run under an Xvfb of our own.
#
#   bench/memory.sh BUILD [RUNS] [SIZES_MIB...]     default: 3 runs; 1 10 50 255 MiB
#
# For each LF script of the sizes given, and for a single base64 line of 1 MiB and of 10 MiB:
# - "open": the load File > Open runs (editor_bench open), peak RSS above the shown, empty
#   window, per byte of text; and the RSS left once the load has ended, above the same;
# - "command line": cgi-editor FILE from process start until quiet (open_from_start.sh), its peak
#   RSS above an empty cgi-editor's, per byte of text; the same for Geany (geany -c DIR ... FILE).
# Then the start (bench/start.sh): exec to the first mapped and painted window, to quiet and the
# RSS then, for cgi-editor, bench/bare_main_window (a main window with a menu bar and one
# QScintilla, the editor's kind of window) and bench/bare_window, in turn. Prints Markdown tables.
set -euo pipefail
build=$(cd "${1:?usage: memory.sh BUILD [RUNS] [SIZES_MIB...]}" && pwd)
runs=${2:-3}
shift $(($# >= 2 ? 2 : 1))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10 50 255)
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/bench
source "$(dirname "$0")/need_tools.sh"
bench_need_tools "$build" editor_bench make_script first_paint bare_window bare_main_window

source "$(dirname "$0")/xvfb.sh"
bench_start_xvfb cgi-editor-memory
mkdir -m 700 "$work/geany"
geany_cmd=(geany -c "$work/geany" -i -m -n -p -s -t)
have_geany=0
command -v geany >/dev/null && have_geany=1

median() { sort -g | awk '{v[NR] = $1} END { if (NR == 0) { print "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f\n", m }'; }
value() { awk -v n="$1" '$1 == "RESULT" && $2 == n {print $3}'; }
per_byte() { awk -v f="$1" -v e="$2" -v n="$3" 'BEGIN { printf "%.2f\n", (f - e) * 1024 / n }'; }

# Inputs: LF scripts, and base64 lines (no line break) whose length is a multiple of 4.
inputs=()
for size in "${sizes[@]}"; do
    "$bin/make_script" $((size * 1048576)) lf utf8 "$work/${size}M.pl"
    inputs+=("${size}M.pl")
done
head -c $((1048576 / 4 * 3)) /dev/urandom | base64 -w0 >"$work/line-1M.txt"
head -c $((10485760 / 4 * 3)) /dev/urandom | base64 -w0 >"$work/line-10M.txt"
inputs+=(line-1M.txt line-10M.txt)

# The empty programs, from process start, for the command-line figures.
empty() { for _ in $(seq "$runs"); do "$here/open_from_start.sh" "$@" | value rss_peak_kib; done | median; }
empty_editor=$(empty "$build/cgi-editor")
[ "$have_geany" = 1 ] && empty_geany=$(empty "${geany_cmd[@]}")

echo
echo "| text | open: peak, bytes per byte | open: left after, MiB above empty | command line: peak, bytes per byte | Geany: bytes per byte |"
echo "|---|---|---|---|---|"
for name in "${inputs[@]}"; do
    file=$work/$name
    # The editor's text: every LF becomes CR LF.
    text=$(($(wc -c <"$file") + $(tr -cd '\n' <"$file" | wc -c)))
    : >"$work/open" ; : >"$work/left" ; : >"$work/line" ; : >"$work/geany.out"
    for _ in $(seq "$runs"); do
        out=$("$bin/editor_bench" open "$file" 2>/dev/null)
        per_byte "$(value rss_peak_kib <<<"$out")" "$(value rss_before_kib <<<"$out")" \
            "$(value text_bytes <<<"$out")" >>"$work/open"
        awk -v a="$(value rss_after_kib <<<"$out")" -v b="$(value rss_before_kib <<<"$out")" \
            -v t="$(value text_bytes <<<"$out")" \
            'BEGIN { if (a == "") print "-"; else printf "%.1f\n", (a - b - t / 1024) / 1024 }' >>"$work/left"
        per_byte "$("$here/open_from_start.sh" "$build/cgi-editor" "$file" | value rss_peak_kib)" \
            "$empty_editor" "$text" >>"$work/line"
        if [ "$have_geany" = 1 ]; then
            cp "$file" "$work/as.txt"
            per_byte "$("$here/open_from_start.sh" "${geany_cmd[@]}" "$work/as.txt" | value rss_peak_kib)" \
                "$empty_geany" "$(wc -c <"$file")" >>"$work/geany.out"
        fi
    done
    geany_figure=$([ "$have_geany" = 1 ] && median <"$work/geany.out" || echo "not installed")
    echo "| $name | $(median <"$work/open") | $(median <"$work/left") | $(median <"$work/line") | $geany_figure |"
done

# The start, side by side with both bare windows (bench/start.sh), and Geany's from process start.
"$here/start.sh" "$build" "$runs"
if [ "$have_geany" = 1 ]; then
    : >"$work/q-g"; : >"$work/r-g"
    for _ in $(seq "$runs"); do
        out=$("$here/open_from_start.sh" "${geany_cmd[@]}")
        value ms <<<"$out" >>"$work/q-g"; value rss_peak_kib <<<"$out" >>"$work/r-g"
    done
    echo "Geany from process start: quiet $(median <"$work/q-g") ms, peak RSS $(median <"$work/r-g") KiB."
fi
echo
echo "Runs: $runs. Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
