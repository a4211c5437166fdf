#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor, every test and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan, runs the test suite there, then fuzzes for a short
# while from the same build. Any sanitizer report fails the run, also one from a process whose
# exit status nobody checks (the editor under an end-to-end test, a forked child): every report
# goes to a log file, and a single log file is a failure.
#
#   scripts/test-sanitizers.sh                        the whole suite
#   scripts/test-sanitizers.sh -LE e2e                every test but those in a real X server
#   scripts/test-sanitizers.sh -L 'editing|platform|robustness'   only these folders' tests
# The arguments are ctest's own, choosing tests; only the targets the chosen tests run are built.
# A test in a real X server (label e2e) gets a second try, every other test one run.
#   CGI_EDITOR_FUZZ_SECONDS=0 scripts/test-sanitizers.sh     no fuzzing (default 60 seconds)
#   CGI_EDITOR_SOAK_SECONDS=0 scripts/test-sanitizers.sh     no soak (default 60 seconds)
#
# clang builds it: at -O1 -g1 it builds this code with the sanitizers in under half the time gcc
# takes at -O2 -g, and it brings libFuzzer. -O1 -g1 still gives reports with function names and
# lines.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_ASAN_BUILD_DIR:-$root/build-asan}
logs=$build/sanitizer-logs
fuzz_seconds=${CGI_EDITOR_FUZZ_SECONDS:-60}
source "$root/scripts/jobs.sh"

if ! command -v clang++ >/dev/null; then
    echo "sanitizers: clang++ is missing (scripts/install-deps.sh test installs it)" >&2
    exit 1
fi
# The "sanitizers" preset: clang at -O1 -g1, warnings left to the normal build (instrumented code
# draws spurious ones), the fuzz targets in the same folder.
cmake -S "$root" --preset sanitizers -B "$build"

# Only what the chosen tests need is built: each test runs the target of its own name, the e2e
# tests run the editor.
targets=()
e2e_tests=()
other_tests=()
while read -r name; do
    case $name in
    # Scripts that run the program itself.
    # The killed-save test also preloads its killer into the program.
    e2e_test_killed_save) targets+=(cgi-editor e2e_save_killer) e2e_tests+=("$name") ;;
    e2e_*) targets+=(cgi-editor) e2e_tests+=("$name") ;;
    app_test_*) targets+=(cgi-editor) other_tests+=("$name") ;;
    *) targets+=("$name") other_tests+=("$name") ;;
    esac
done < <(ctest --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p')
# Every fuzz target (fuzz/CMakeLists.txt lists them).
targets+=(fuzzers)
if [ "${#targets[@]}" -eq 0 ]; then
    echo "sanitizers: these arguments choose no test: $*" >&2
    exit 2
fi
mapfile -t targets < <(printf '%s\n' "${targets[@]}" | sort -u)
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

rm -rf "$logs"
mkdir -p "$logs"
# Leaks inside third-party libraries are listed in lsan.supp; ours never are.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

# The chosen tests by name: each runs once, but a test in a real X server gets a second try.
only() { local IFS='|'; echo "^($*)\$"; }
status=0
if [ "${#other_tests[@]}" -gt 0 ]; then
    ctest --test-dir "$build" --output-on-failure -j"$jobs" -R "$(only "${other_tests[@]}")" || status=$?
fi
if [ "${#e2e_tests[@]}" -gt 0 ]; then
    ctest --test-dir "$build" --output-on-failure -R "$(only "${e2e_tests[@]}")" \
        --repeat until-pass:2 || status=$?
fi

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
echo "sanitizers: the test suite ran clean"

# A minute of the soak of the real window (CGI_EDITOR_SOAK_SECONDS=0: none); any sanitizer
# report it draws fails the run as well.
soak_seconds=${CGI_EDITOR_SOAK_SECONDS:-60}
if [ "$soak_seconds" -gt 0 ]; then
    CGI_EDITOR_SOAK_BUILD_DIR=$build "$root/scripts/soak.sh" "$soak_seconds"
    if [ -n "$(find "$logs" -type f)" ]; then
        find "$logs" -type f -exec sh -c 'echo "==== $1"; cat "$1"' _ {} \;
        echo "sanitizers: the soak drew reports; failing the run" >&2
        exit 1
    fi
fi

if [ "$fuzz_seconds" -gt 0 ]; then
    CGI_EDITOR_FUZZ_BUILD_DIR=$build "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
