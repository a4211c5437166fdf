#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of the editor side by side with its floor and prints one table.
#
#   bench/run.sh [BUILD_DIR] [--smoke] [--runs N]
#   bench/run.sh [BUILD_DIR] --capacity MIB...
#
# BUILD_DIR is a build configured with -DCGI_EDITOR_BUILD_BENCH=ON (default: build-bench next to
# this folder). Inputs (1, 10 and 100 MiB Perl scripts; LF, CR LF and mixed line ends; valid
# UTF-8 and stray bytes) are generated in a temporary folder and removed afterwards. The
# end-to-end figures come from the real main window and a bare QScintilla widget under an Xvfb of
# our own (BENCH_DISPLAY=:N picks its number). --smoke runs each benchmark once on 1 MiB only, to
# prove the command works; its figures mean nothing. --capacity times opening scripts of the
# sizes given (the editor's capacity lifted) against the 10 seconds the capacity is chosen by.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build-bench"
smoke=0
runs=5
probe=()
while [ $# -gt 0 ]; do
    case $1 in
    --smoke) smoke=1 ;;
    --capacity)
        while [ $# -gt 1 ] && [[ $2 =~ ^[0-9]+$ ]]; do probe+=("$2"); shift; done
        ;;
    --runs) runs=$2; shift ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) build=$1 ;;
    esac
    shift
done
build=$(cd "$build" && pwd)
bin="$build/bench"
source "$(dirname "$0")/need_tools.sh"
bench_need_tools "$build" make_script line_breaks_bench editor_bench editor_floor bare_window bare_main_window first_paint
[ -x "$build/cgi-editor" ] || { echo "missing $build/cgi-editor" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

if [ "$smoke" = 1 ]; then
    sizes=(1)
    kinds=(lf-utf8 mixed-stray)
    runs=1
else
    sizes=(1 10 100)
    kinds=(lf-utf8 lf-stray crlf-utf8 crlf-stray mixed-utf8 mixed-stray)
fi

# --- our own X server and scratch folder ---------------------------------------------------
source "$(dirname "$0")/xvfb.sh"
bench_start_xvfb cgi-editor-bench

# --- numbers --------------------------------------------------------------------------------
# Prints "median min max" of the numbers on standard input.
stats() {
    sort -g | awk '{v[NR] = $1} END {
        if (NR == 0) { print "- - -"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
# Values of one result name from a run's output.
values() { awk -v name="$1" '$1 == "RESULT" && $2 == name {print $3}'; }

rows=()
row() { rows+=("$(printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s |' "$@")"); }
verdict() { awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN {
    if (v == "-") { print "?"; exit }
    ok = (op == "<=") ? (v + 0 <= t + 0) : (v + 0 >= t + 0)
    print ok ? "yes" : "NO" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2f", a / b; else print "-" }'; }
mib() { awk -v k="$1" 'BEGIN { if (k + 0 > 0) printf "%.0f MiB", k / 1024; else print "" }'; }

# run_pair NAME TARGET_RATIO EDITOR_COMMAND... -- FLOOR_COMMAND...: both, alternately, $runs
# times; a row with the medians, the editor's spread, the ratio and the editor's peak memory.
run_pair() {
    local name=$1 target=$2
    shift 2
    local editor=() floor=()
    while [ "$1" != "--" ]; do editor+=("$1"); shift; done
    shift
    floor=("$@")
    local e_out="$work/e.out" f_out="$work/f.out" i
    : >"$e_out"
    : >"$f_out"
    for i in $(seq "$runs"); do
        rm -f "$work"/saved-*
        "${editor[@]}" >>"$e_out" 2>>"$work/stderr.log"
        rm -f "$work"/saved-*
        "${floor[@]}" >>"$f_out" 2>>"$work/stderr.log"
    done
    local e f peak r
    read -r -a e <<<"$(values ms <"$e_out" | stats)"
    read -r -a f <<<"$(values ms <"$f_out" | stats)"
    peak=$(values rss_peak_kib <"$e_out" | sort -g | tail -1)
    r=$(ratio "${e[0]}" "${f[0]}")
    row "$name" "${e[0]} ms" "${e[1]}" "${e[2]}" "${f[0]} ms" "$r" "<= $target" \
        "$(mib "${peak:-0}")" "$(verdict "$r" "<=" "$target")"
    cp "$e_out" "$work/last-editor.out"
}

# --- the capacity probe: open times of ever larger scripts ------------------------------------
if [ ${#probe[@]} -gt 0 ]; then
    echo "| script | open (editor) | peak RSS |"
    echo "|---|---|---|"
    for size in "${probe[@]}"; do
        "$bin/make_script" $((size * 1048576)) lf utf8 "$work/probe.pl"
        out=$("$bin/editor_bench" open "$work/probe.pl" beyond 2>>"$work/stderr.log")
        echo "| $size MiB lf utf8 | $(values ms <<<"$out") ms |" \
            "$(mib "$(values rss_peak_kib <<<"$out")") |"
        rm -f "$work/probe.pl"
    done
    exit 0
fi

# --- inputs ---------------------------------------------------------------------------------
echo "Generating inputs in $work ..." >&2
for size in "${sizes[@]}"; do
    for kind in "${kinds[@]}"; do
        "$bin/make_script" $((size * 1048576)) "${kind%-*}" "${kind#*-}" "$work/${size}M-$kind.pl"
    done
done

echo "Benchmarking (runs: $runs) on $DISPLAY ..." >&2

# Open: until the text is shown and a key has been taken.
for size in "${sizes[@]}"; do
    for kind in "${kinds[@]}"; do
        input="$work/${size}M-$kind.pl"
        run_pair "open ${size} MiB ${kind/-/ }" 2 \
            "$bin/editor_bench" open "$input" -- "$bin/editor_floor" open "$input"
        if [ "$size" = "${sizes[-1]}" ] && [ "$kind" = lf-utf8 ]; then
            # Memory above the empty editor, per byte of text: the worst of the editor's runs.
            per_byte=$(awk '$1 == "RESULT" {v[$2] = $3} $2 == "text_bytes" {
                printf "%.2f\n", (v["rss_peak_kib"] - v["rss_before_kib"]) * 1024 / v["text_bytes"] }' \
                "$work/last-editor.out" | sort -g | tail -1)
            row "memory, ${size} MiB open (bytes per byte)" "$per_byte" "" "" "" "" "<= 3" "" \
                "$(verdict "$per_byte" "<=" 3)"
        fi
    done
done

# Save As: until the file is written and synced.
for size in "${sizes[@]}"; do
    input="$work/${size}M-lf-utf8.pl"
    run_pair "save as ${size} MiB" 1.5 \
        "$bin/editor_bench" save "$input" "$work/saved-editor.pl" -- \
        "$bin/editor_floor" save "$input" "$work/saved-floor.pl"
done

# A template and a key, at the end and in the middle of the largest script, until painted.
big="$work/${sizes[-1]}M-lf-utf8.pl"
for action in insert key; do
    for where in end middle; do
        out="$work/$action-$where.out"
        : >"$out"
        for _ in $(seq "$runs"); do
            "$bin/editor_bench" "$action" "$big" "$where" >>"$out" 2>>"$work/stderr.log"
        done
        read -r -a e <<<"$(values ms <"$out" | stats)"
        label=$([ "$action" = insert ] && echo template || echo key)
        place=$([ "$where" = end ] && echo "at the end" || echo "in the middle")
        row "$label $place, ${sizes[-1]} MiB" "${e[0]} ms" "${e[1]}" "${e[2]}" "" "" \
            "max < 16 ms" "$(mib "$(values rss_peak_kib <"$out" | sort -g | tail -1)")" \
            "$(verdict "${e[2]}" "<=" 16)"
    done
done

# Side by side with Geany (Debian package geany; skipped when it is not installed), both started
# with the file on the command line under a window manager, from process start until the window
# is shown and the program idle; memory above each one's own empty window, per byte of its text.
peer_size=$([ "$smoke" = 1 ] && echo 1 || echo 50)
if command -v geany >/dev/null; then
    peer_input="$work/peer.pl"
    "$bin/make_script" $((peer_size * 1048576)) lf utf8 "$peer_input"
    cp "$peer_input" "$work/peer.txt" # as plain text: Geany highlights nothing, as this editor
    mkdir -p "$work/geany"
    geany=(geany -c "$work/geany" -i -m -n -p -s -t)
    openbox >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    run_pair "open ${peer_size} MiB from process start, against Geany" 0.5 \
        "$here/open_from_start.sh" "$build/cgi-editor" "$peer_input" -- \
        "$here/open_from_start.sh" "${geany[@]}" "$work/peer.txt"
    empty_editor=$("$here/open_from_start.sh" "$build/cgi-editor" | values rss_peak_kib)
    empty_geany=$("$here/open_from_start.sh" "${geany[@]}" | values rss_peak_kib)
    full_editor=$(values rss_peak_kib <"$work/e.out" | sort -g | tail -1)
    full_geany=$(values rss_peak_kib <"$work/f.out" | sort -g | tail -1)
    # As this editor shows it: every LF of the script becomes CR LF.
    text_bytes=$(($(wc -c <"$peer_input") + $(tr -cd '\n' <"$peer_input" | wc -c)))
    per_byte() { awk -v f="$1" -v e="$2" -v n="$3" 'BEGIN { printf "%.2f", (f - e) * 1024 / n }'; }
    editor_per_byte=$(per_byte "$full_editor" "$empty_editor" "$text_bytes")
    geany_per_byte=$(per_byte "$full_geany" "$empty_geany" "$(wc -c <"$peer_input")")
    row "memory, ${peer_size} MiB open from process start (bytes per byte), against Geany" \
        "$editor_per_byte" "" "" "$geany_per_byte" "$(ratio "$editor_per_byte" "$geany_per_byte")" \
        "<= 1.25" "" "$(verdict "$editor_per_byte" "<=" 1.25)"
    kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null || true
else
    row "open from process start, against Geany" "-" "" "" "" "" "<= 0.5" "" "geany not installed"
fi

# Cold start: exec to the first window mapped and painted, against a bare window of the editor's
# kind and one of a QScintilla alone (bench/start.sh adds quiet and RSS).
run_pair "cold start to first paint, against a bare main window" 1.1 \
    "$bin/first_paint" "$build/cgi-editor" -- "$bin/first_paint" "$bin/bare_main_window"
run_pair "cold start to first paint, against a bare QScintilla" 1.2 \
    "$bin/first_paint" "$build/cgi-editor" -- "$bin/first_paint" "$bin/bare_window"

# The normalisation alone, bytes of input per second of processor time.
gb_args=(--benchmark_format=csv --benchmark_repetitions="$runs")
[ "$smoke" = 1 ] && gb_args+=(--benchmark_filter='^Normalise/lf_utf8/1048576$' --benchmark_min_time=0.01)
"$bin/line_breaks_bench" "${gb_args[@]}" 2>>"$work/stderr.log" >"$work/normalise.csv"
for name in $(awk -F, 'NR > 1 && $1 !~ /_(mean|median|stddev|cv)"?$/ {print $1}' "$work/normalise.csv" | sort -u); do
    read -r -a e <<<"$(awk -F, -v n="$name" '$1 == n {printf "%.1f\n", $6 / 1e6}' "$work/normalise.csv" | stats)"
    label=${name//\"/}
    target="" met=""
    case $label in
    Normalise/lf_* | NormaliseInPieces/*)
        target=">= 1000 MB/s"
        met=$(verdict "${e[0]}" ">=" 1000)
        ;;
    esac
    row "$label" "${e[0]} MB/s" "${e[1]}" "${e[2]}" "" "" "$target" "" "$met"
done

# --- the table ------------------------------------------------------------------------------
echo
echo "| case | median | min | max | floor | ratio | target | peak RSS | met |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Runs per figure: $runs. Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
