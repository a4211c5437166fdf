#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the offscreen main window with seeded random sequences of its commands for SECONDS
# (default 60), checking the editor's invariants after every step. A failure prints the seed and
# the steps; the same seed replays them:
#   scripts/soak.sh SECONDS [SEED]
# The soak program is taken from CGI_EDITOR_SOAK_BUILD_DIR (default build-tests), built there
# when missing; a folder not yet configured gets the tests preset (warnings as errors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CGI_EDITOR_SOAK_BUILD_DIR:-$root/build-tests}
seconds=${1:-60}
source "$root/scripts/jobs.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" --preset tests -B "$build"
fi
cmake --build "$build" -j"$jobs" --target robustness_soak
export SOAK_SECONDS=$seconds
[ $# -ge 2 ] && export SOAK_SEED=$2
QT_QPA_PLATFORMTHEME= exec "$build/tests/robustness_soak"
