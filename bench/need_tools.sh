# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the benchmark scripts: ends the script, saying how to build them, when one of the
# benchmark programs it runs is missing.
#
#   bench_need_tools BUILD TOOL...    each BUILD/bench/TOOL must be there and executable

bench_need_tools() {
    local build=$1 tool
    shift
    for tool in "$@"; do
        [ -x "$build/bench/$tool" ] && continue
        echo "missing $build/bench/$tool: build with -DCGI_EDITOR_BUILD_BENCH=ON" >&2
        exit 1
    done
}
