#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line cases that need no window, over the real program with no display at all:
# --help and --version answer on standard output, a wrong command line is refused on standard
# error with exit code 2. Were a window system touched for them, the start would fail here. A start
# that needs a window fails with exit code 1 and says so (Qt alone would abort: exit code 134).
set -u
editor=$(readlink -f "$1")
version=$2
work=$(mktemp -d /tmp/cgi-editor-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

# run ARGS...: the program without any display; sets code, out and err.
# With with_display set, an X display of that name is named instead (one that need not exist).
run() {
    local named=()
    [ -n "${with_display:-}" ] && named=(DISPLAY="$with_display" QT_QPA_PLATFORM=xcb)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 XDG_RUNTIME_DIR="$work" "${named[@]}" \
        timeout 20 "$editor" "$@" >"$work/out" 2>"$work/err"
    code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

check() {
    local what=$1; shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        echo "  exit $code; stdout: [$out]; stderr: [$err]"
        failures=$((failures + 1))
    fi
}

usage_line="Usage: cgi-editor [options] [FILE]"

# case | arguments (one per line) | exit | first stdout line | first stderr line
while IFS='|' read -r name arguments want_code want_out want_err; do
    [ -z "$name" ] && continue
    mapfile -t argv < <(printf '%b' "$arguments")
    run "${argv[@]}"
    check "$name: exit code $want_code" test "$code" = "$want_code"
    check "$name: standard output" test "$(head -n1 <<<"$out")" = "$want_out"
    check "$name: standard error" test "$(head -n1 <<<"$err")" = "$want_err"
    if [ "$want_code" = 2 ]; then
        check "$name: the usage follows the error" test "$(sed -n 2p <<<"$err")" = "$usage_line"
    fi
done <<EOF_CASES
short help|-h|0|$usage_line|
long help|--help|0|$usage_line|
short version|-v|0|cgi-editor $version|
long version|--version|0|cgi-editor $version|
help after Qt options|-style\nfusion\n--help|0|$usage_line|
unknown option|--bogus|2||cgi-editor: Unknown option 'bogus'.
unknown option before a FILE|-x\nscript.pl|2||cgi-editor: Unknown option 'x'.
two FILEs|a.pl\nb.pl|2||cgi-editor: Only one FILE can be opened; 2 were given.
EOF_CASES

# Starts that need a window: with no display at all, and with one that does not answer.
built_line="cgi-editor: The window could not be built:"
for display in "" ":97531"; do
    while IFS='|' read -r name arguments; do
        [ -z "$name" ] && continue
        mapfile -t argv < <(printf '%b' "$arguments")
        [ -z "$arguments" ] && argv=()
        with_display=$display run "${argv[@]}"
        name="$name${display:+ (display $display)}"
        check "$name: exit code 1" test "$code" = 1
        check "$name: says the window could not be built" grep -q "^$built_line" "$work/err"
    done <<EOF_STARTS
no arguments|
a FILE|x.cgi
a FILE named -|-
a FILE after --|--\n-reverse
a Qt option|-style\nfusion
EOF_STARTS
done

run --help
check "the help lists every option" sh -c 'for o in --help --version -style; do
    grep -q -- "$o" "$1" || exit 1; done' _ "$work/out"
check "the help writes nothing on standard error" test -z "$err"

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
