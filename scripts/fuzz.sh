#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and fuzzes each for its share of the given time
# (default 60 seconds in all), starting from the seed corpus in fuzz/corpus. The build folder is
# build-fuzz, or $CGI_EDITOR_FUZZ_BUILD_DIR (the sanitizer run hands over its own). Inputs the
# fuzzer finds interesting are kept in <build>/corpus, so a later run goes on from there; an input
# that breaks a property or trips a sanitizer is saved in <build>/artifacts and fails the run.
#
#   scripts/fuzz.sh            about a minute, as the test command runs it
#   scripts/fuzz.sh 3600       an hour
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
source "$root/scripts/jobs.sh"

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (apt-get install -y clang libclang-rt-14-dev)" >&2
    exit 1
fi
# The sanitizer run hands over its own build folder, configured by its own preset.
if [ -z "${CGI_EDITOR_FUZZ_BUILD_DIR:-}" ]; then
    cmake -S "$root" --preset fuzzing -B "$build"
fi
# The fuzz targets are those fuzz/CMakeLists.txt adds, listed by the configure, one a line.
cmake --build "$build" -j"$jobs" --target fuzzers
mapfile -t targets <"$build/fuzz/fuzzers.txt"

share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1
total=0
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    log=$build/$target.log
    # New inputs go to the first folder; the seeds in the tree are only read.
    if ! "$build/fuzz/$target" -max_total_time="$share" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "$root/fuzz/corpus/scripts" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz: $target failed; the input is in $artifacts" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target ran $runs inputs in ${share}s without a failure"
    total=$((total + runs))
done
echo "fuzz: $total inputs in all"
