#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long lines: keys typed at the end of a single line of 64 KiB, 1 MiB and 10 MB (base64, no line
# break), the open of the 10 MB line, and memory per byte of a 50 MiB script with and without a
# 1 MiB line in it. One process per measurement, one at a time, under an Xvfb of our own.
#
#   bench/long_lines.sh BUILD [RUNS]      BUILD holds bench/editor_bench and bench/make_script
#
# Prints RESULT lines per run and a summary: median and range of the processor time (the
# program's, all threads) of the first key and of the five keys after it, per line length.
set -euo pipefail
build=${1:?usage: long_lines.sh BUILD [RUNS]}
runs=${2:-3}
bin=$build/bench
source "$(dirname "$0")/need_tools.sh"
bench_need_tools "$build" editor_bench make_script

source "$(dirname "$0")/xvfb.sh"
bench_start_xvfb cgi-editor-long

# Base64 of random bytes: $1 is a multiple of 4, so the text is exactly $1 bytes.
line() { head -c $(($1 / 4 * 3)) /dev/urandom | base64 -w0 >"$2"; }
line 65536 "$work/64k.txt"
line 1048576 "$work/1m.txt"
line 10000000 "$work/10m.txt"
"$bin/make_script" $((50 * 1048576)) lf utf8 "$work/50m.pl"
{ head -c $((25 * 1048576)) "$work/50m.pl"; printf '\n'; cat "$work/1m.txt"; printf '\n'
  tail -c $((25 * 1048576 - 1048576)) "$work/50m.pl"; } >"$work/50m-long.pl"

stats() { sort -g | awk '{v[NR] = $1} END { if (NR == 0) { print "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f (%.1f-%.1f)\n", m, v[1], v[NR] }'; }

echo "# $(uptime)"
for size in 64k 1m 10m; do
    : >"$work/first" ; : >"$work/later"
    for _ in $(seq "$runs"); do
        "$bin/editor_bench" letters "$work/$size.txt" end >"$work/out" 2>/dev/null
        sed 's/^/  '"$size"' /' "$work/out"
        awk '$2 == "cpu_ms" { n++; if (n == 1) print $3 >> "'"$work/first"'"; else print $3 >> "'"$work/later"'" }' "$work/out"
    done
    echo "key at the end of the $size line, cpu ms: first $(stats <"$work/first"), later $(stats <"$work/later")"
done
for file in 10m.txt 50m.pl 50m-long.pl; do
    : >"$work/ms"; : >"$work/cpu"; : >"$work/bpb"
    for _ in $(seq "$runs"); do
        "$bin/editor_bench" open "$work/$file" >"$work/out" 2>/dev/null
        awk '$2 == "ms" {print $3}' "$work/out" >>"$work/ms"
        awk '$2 == "cpu_ms" {print $3}' "$work/out" >>"$work/cpu"
        awk '$2 == "rss_before_kib" {b = $3} $2 == "rss_peak_kib" {p = $3}
             $2 == "text_bytes" {t = $3} END {printf "%.2f\n", (p - b) * 1024 / t}' "$work/out" >>"$work/bpb"
    done
    echo "open $file: wall ms $(stats <"$work/ms"), cpu ms $(stats <"$work/cpu"), bytes per byte $(stats <"$work/bpb")"
done
echo "# $(uptime)"
