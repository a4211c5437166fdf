#!/usr/bin/env bash
# Builds the editor and every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs the test suite there. Any sanitizer report fails the run, also one from a
# process whose exit status nobody checks (the editor under an end-to-end test, a forked child):
# every report goes to a log file, and a single log file is a failure.
#
#   scripts/test-sanitizers.sh [extra ctest arguments]     e.g. -LE e2e to leave out the e2e tests
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_ASAN_BUILD_DIR:-$root/build-asan}
logs=$build/sanitizer-logs

cmake -S "$root" -B "$build" -G Ninja -DCGI_EDITOR_SANITIZE=ON -DCGI_EDITOR_WARNINGS_AS_ERRORS=ON
cmake --build "$build" -j2

rm -rf "$logs"
mkdir -p "$logs"
# Leaks inside third-party libraries (fontconfig, Qt's plugins) are listed in lsan.supp; ours never are.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

status=0
ctest --test-dir "$build" --output-on-failure -j2 "$@" || status=$?

reports=$(find "$logs" -type f | sort)
if [ -n "$reports" ]; then
    for report in $reports; do
        echo "==== $report"
        cat "$report"
    done
    echo "sanitizers: $(echo "$reports" | wc -l) report(s); failing the run" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "sanitizers: the test suite failed" >&2
    exit "$status"
fi
echo "sanitizers: the whole suite ran clean"
