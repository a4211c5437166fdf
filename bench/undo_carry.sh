#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The move of a large script into a document with style bytes, its undo history with it: a script
# without a long line, EDITS letters typed (each at its own place, or all at one), then a 1 KiB
# line pasted at its end. One process per measurement under an Xvfb of our own.
#
#   bench/undo_carry.sh BUILD [MIB] [RUNS] [CASES]   BUILD holds bench/editor_bench and
#                                                    bench/make_script; CASES, EDITS-spread or
#                                                    EDITS-together each, default
#                                                    "0-together 1000-together 1000-spread"
#
# Prints RESULT lines per run: the wall and processor time from the paste to the painted, moved
# text, the memory before it and the peak, and the undo steps found afterwards.
set -euo pipefail
build=${1:?usage: undo_carry.sh BUILD [MIB] [RUNS] [CASES]}
mib=${2:-100}
runs=${3:-3}
cases=${4:-0-together 1000-together 1000-spread}
bin=$build/bench
source "$(dirname "$0")/need_tools.sh"
bench_need_tools "$build" editor_bench make_script

source "$(dirname "$0")/xvfb.sh"
bench_start_xvfb cgi-editor-carry

"$bin/make_script" $((mib * 1048576)) lf utf8 "$work/script.pl"
echo "# $(uptime)"
for edits in $cases; do
    for _ in $(seq "$runs"); do
        "$bin/editor_bench" carry "$work/script.pl" "${edits%-*}" "${edits#*-}" 2>/dev/null |
            sed 's/^/  '"${mib}MiB $edits"' /'
    done
done
