#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the tree is laid out as .clang-format says: a file that differs is named with
# the first lines clang-format would change, and the test fails. `clang-format -i FILE` mends it.
set -u
root=$1
cd "$root" || exit 1
command -v clang-format >/dev/null || { echo "FAIL clang-format is not installed"; exit 1; }
mapfile -t files < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL no C++ file found under $root"; exit 1; }
differing=0
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        echo "FAIL $file differs from .clang-format:"
        clang-format --dry-run "$file" 2>&1 | head -6 | sed 's/^/  /'
        differing=$((differing + 1))
    fi
done
echo "$((${#files[@]} - differing)) passed, $differing failed"
[ "$differing" -eq 0 ]
