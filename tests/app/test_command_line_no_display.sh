#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line cases that need no window, over the real program with no display at all:
# --help and --version answer on standard output, a wrong command line is refused on standard
# error with exit code 2. Were a window system touched for them, the start would fail here. A start
# that needs a window fails with exit code 1 and says so in one line of the program's own (Qt alone
# would abort with exit code 134, after three lines of its own).
set -u
source "$(dirname "$0")/../e2e/lib.sh"
editor=$(readlink -f "$1")
version=$2
work=$(mktemp -d /tmp/cgi-editor-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT

# run ARGS...: the program without any display; sets code, out and err. The words in setting, if
# any, change that environment further (env's own arguments: "-u NAME", "NAME=VALUE").
setting=()
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 XDG_RUNTIME_DIR="$work" env "${setting[@]}" \
        timeout 20 "$editor" "$@" </dev/null >"$work/out" 2>"$work/err"
    code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# A failed check shows what the last run gave.
e2e_on_failure() { e2e_log "  exit $code; stdout: [$out]; stderr: [$err]"; }

usage_line="Usage: cgi-editor [options] [FILE]"

# case | arguments (one per line) | exit | first stdout line | first stderr line
while IFS='|' read -r name arguments want_code want_out want_err; do
    [ -z "$name" ] && continue
    mapfile -t argv < <(printf '%b' "$arguments")
    run "${argv[@]}"
    e2e_check "$name: exit code $want_code" test "$code" = "$want_code"
    e2e_check "$name: standard output" test "$(head -n1 <<<"$out")" = "$want_out"
    e2e_check "$name: standard error" test "$(head -n1 <<<"$err")" = "$want_err"
    if [ "$want_code" = 2 ]; then
        e2e_check "$name: the usage follows the error" test "$(sed -n 2p <<<"$err")" = "$usage_line"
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

# Starts that need a window, where none can be had: each says so in exactly this one line, with
# exit code 1, and nothing of Qt's (nor of the libraries under it) reaches the terminal.
no_display_line="cgi-editor: The window could not be built: no display could be reached."
while IFS='|' read -r where environment; do
    read -ra setting <<<"$environment"
    while IFS='|' read -r name arguments; do
        [ -z "$name" ] && continue
        mapfile -t argv < <(printf '%b' "$arguments")
        [ -z "$arguments" ] && argv=()
        run "${argv[@]}"
        name="$name ($where)"
        e2e_check "$name: exit code 1" test "$code" = 1
        e2e_check "$name: one line of the program's own" \
            sh -c 'printf "%s\n" "$1" | cmp -s - "$2"' _ "$no_display_line" "$work/err"
    done <<EOF_STARTS
no arguments|
a FILE|x.cgi
a FILE named -|-
a FILE after --|--\n-reverse
a Qt option|-style\nfusion
EOF_STARTS
done <<'EOF_WHERE'
no display at all|
an X display that does not answer, X11 chosen|DISPLAY=:97531 QT_QPA_PLATFORM=xcb
an X display that does not answer|DISPLAY=:97531
the same, with no runtime folder|-u XDG_RUNTIME_DIR DISPLAY=:97531
EOF_WHERE
setting=()

run --help
e2e_check "the help lists every option" sh -c 'for o in --help --version -style; do
    grep -q -- "$o" "$1" || exit 1; done' _ "$work/out"
e2e_check "the help writes nothing on standard error" test -z "$err"

e2e_end
