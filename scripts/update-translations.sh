#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the program's texts from the sources and the stored layouts into every translation in
# translations/, keeping what is translated already and dropping texts the program no longer has.
# Run it after changing a text the user sees, then translate what it marks unfinished: the tests
# fail while any translation is incomplete.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$root"
"$lupdate" -no-obsolete -locations none -extensions cpp,h,ui src resources/forms \
    -ts translations/cgi-editor_*.ts
