#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor and every test with warnings as errors, and runs
# the whole suite: logic, widget (offscreen) and end-to-end (Xvfb) tests, then the same suite
# under AddressSanitizer and UBSan, then a short fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_BUILD_DIR:-$root/build-tests}
source "$root/scripts/jobs.sh"

"$root/scripts/install-deps.sh" test
cmake -S "$root" --preset tests -B "$build"
cmake --build "$build" -j"$jobs"
# Every test runs once; only a test in a real X server gets a second try (a display under load can
# drop an event), so that a test that fails now and then anywhere else is seen.
status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE e2e || status=$?
ctest --test-dir "$build" --output-on-failure -L e2e --repeat until-pass:2 || status=$?
[ "$status" -eq 0 ] || exit "$status"
# The same suite again under AddressSanitizer and UBSan (any report fails), then a minute of
# fuzzing of the line-break conversion and of loading and saving through the editor.
"$root/scripts/test-sanitizers.sh"
