#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every command of the README's shell blocks, run as written: a command this test does not know
# fails it, so the README holds only commands that are seen to work. A configure runs in a clean
# copy of the source as on a fresh machine (GoogleTest hidden, as `install-deps.sh build` leaves
# it); building, packaging and installing reuse the already built folder (a link named `build`
# stands for it), which still runs each command as written. Nothing touches the machine:
# apt-get only simulates, `cmake --install` goes under a scratch DESTDIR, the windows open in
# our own X server.
#   test_readme.sh SOURCE BUILD PROGRAM VERSION
source "$(dirname "$0")/../e2e/lib.sh"
source_dir=$(readlink -f "$1")
build=$(readlink -f "$2")
program=$(readlink -f "$3")
version=$4
e2e_begin "$program"
work=$E2E_WORK

# --- the README's commands ------------------------------------------------------------------
# Each line of a ```sh block, its trailing comment removed.
readme_commands() {
    awk '/^```sh$/ { inside = 1; next } /^```/ { inside = 0 } inside' "$source_dir/README.md" |
        sed -E 's/[[:space:]]+#.*$//; s/[[:space:]]+$//' | grep -v '^$'
}

# A clean copy of the source: the files git tracks or would add, nothing built.
clone=$work/clone
mkdir "$clone"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -co --exclude-standard |
        while IFS= read -r file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar -c --null -T - -f -) | tar -x -C "$clone"
else
    tar -c -C "$source_dir" --exclude='./build*' -f - . | tar -x -C "$clone"
fi
[ -f "$clone/CMakeLists.txt" ] || e2e_die "no clean copy of the source in $clone"
# A machine with the build packages only: find_package(GTest) finds nothing.
printf 'set(CMAKE_DISABLE_FIND_PACKAGE_GTest TRUE)\nset(CMAKE_DISABLE_FIND_PACKAGE_benchmark TRUE)\n' \
    >"$work/fresh-machine.cmake"

# Runs a README line in the clean copy the way a user's shell would, with `sudo` running the
# command as it is, apt-get simulating (on the dpkg status APT_STATUS names, if set), and
# `cmake --install` and the uninstall under DESTDIR.
run_line() {
    (cd "$clone" && DESTDIR="$work/root" bash -c \
        'sudo() { "$@"; }
         apt-get() { command apt-get --simulate ${APT_STATUS:+-o Dir::State::status=$APT_STATUS} "$@"; }
         eval "$1"' _ "$1") \
        >"$work/line.log" 2>&1
    local status=$?
    [ "$status" -eq 0 ] || { sed 's/^/  | /' "$work/line.log" | tail -n 30 >&2; }
    return "$status"
}

# A README line on a machine where the package is installed: its control fields added to
# dpkg's status, which apt then reads.
run_installed() {
    { cat /var/lib/dpkg/status; echo; dpkg-deb -f $deb_pattern |
        sed '/^Package:/a Status: install ok installed'; } >"$work/status"
    APT_STATUS="$work/status" run_line "$1"
}

configures_on_a_fresh_machine() {
    (cd "$clone" && CMAKE_TOOLCHAIN_FILE="$work/fresh-machine.cmake" bash -c "$1") \
        >"$work/configure.log" 2>&1 ||
        { sed 's/^/  | /' "$work/configure.log" | tail -n 20 >&2; return 1; }
}

# The built folder, as `build` in the clean copy.
use_built_folder() { rm -rf "$clone/build" && ln -s "$build" "$clone/build"; }

exits_with_zero() { e2e_exit_button && e2e_equal "$(e2e_wait_editor_exit 20)" 0; }

installed_files() { (cd "$work/root" 2>/dev/null && find . \( -type f -o -type l \) | LC_ALL=C sort); }

printf '#!/usr/bin/perl\nprint "form";\n' >"$E2E_WORK/form.cgi"
printf 'print "odd";\n' >"$E2E_WORK/-odd.cgi"
deb_pattern="$build/cgi-editor_*.deb"
trap 'rm -f $deb_pattern; e2e_cleanup' EXIT

while IFS= read -r line; do
    e2e_log "README: $line"
    case "$line" in
    "scripts/run-editor.sh")
        # As on a fresh machine, its first configure; then, in a folder where only the program
        # was built (what it packages besides removed), it builds the program and starts it.
        e2e_check "run-editor.sh's first configure works on a fresh machine" \
            configures_on_a_fresh_machine 'cmake -S . --preset default'
        rm -f "$build"/packaging/*.gz
        E2E_EDITOR="$source_dir/scripts/run-editor.sh" CGI_EDITOR_BUILD_DIR="$build" \
            e2e_start_editor
        e2e_check "run-editor.sh starts the editor, which ends with code 0" exits_with_zero
        use_built_folder
        e2e_check "cpack works in the folder run-editor.sh built" \
            run_line '(cd build && cpack -G DEB)'
        ;;
    "scripts/run-tests.sh")
        # The test command itself: this test is part of it, and CI runs it.
        e2e_check "CI runs the test command" grep -qx 'exec bash scripts/run-tests.sh' \
            "$source_dir/.ci/run"
        ;;
    "cgi-editor --help" | "cgi-editor --version")
        e2e_check "\`$line\` answers without a display" sh -c \
            'env -u DISPLAY -u WAYLAND_DISPLAY "$1" "$2" >"$3" && test -s "$3"' _ \
            "$program" "${line#cgi-editor }" "$work/answer"
        [ "$line" = "cgi-editor --version" ] &&
            e2e_check "--version names version $version" \
                e2e_equal "$(cat "$work/answer")" "cgi-editor $version"
        ;;
    cgi-editor*)
        read -r -a words <<<"$line"
        e2e_start_editor "${words[@]:1}"
        case "$line" in
        *form.cgi | *form.cgi:[0-9]*) expected='#!/usr/bin/perl\nprint "form";\n' ;;
        *-odd.cgi) expected='print "odd";\n' ;;
        *) expected='#!/usr/bin/perl\n' ;;
        esac
        e2e_check "\`$line\` shows its text" e2e_editor_text_is "$expected"
        e2e_check "\`$line\` ends with code 0" exits_with_zero
        ;;
    "cmake -S . -B build -G Ninja && "*)
        configure=${line%% && *}
        rm -rf "$clone/build"
        e2e_check "\`$configure\` works on a fresh machine" configures_on_a_fresh_machine "$configure"
        e2e_check "... and builds the program without its tests" \
            grep -qx 'CGI_EDITOR_BUILD_TESTS:BOOL=OFF' "$clone/build/CMakeCache.txt"
        use_built_folder
        rm -f $deb_pattern
        e2e_check "\`${line#* && }\` makes the package" run_line "${line#* && }"
        e2e_check "... named cgi-editor_${version}_ARCH.deb" \
            test -f "$build/cgi-editor_${version}_$(dpkg --print-architecture).deb"
        ;;
    "sudo apt-get install ./build/cgi-editor_*.deb")
        e2e_check "apt-get would install the package with what it depends on" run_line "$line"
        e2e_check "... cgi-editor among them" grep -q '^Inst cgi-editor ' "$work/line.log"
        ;;
    "sudo apt-get remove cgi-editor")
        e2e_check "apt-get would remove the installed package" run_installed "$line"
        e2e_check "... cgi-editor it is" grep -q '^Remv cgi-editor ' "$work/line.log"
        ;;
    "sudo cmake --install build")
        rm -rf "$work/root"
        e2e_check "\`$line\` installs the program and its files" run_line "$line"
        e2e_check "... the program among them" test -x "$work/root/usr/local/bin/cgi-editor"
        e2e_check "... every file the manifest lists" \
            e2e_equal "$(installed_files | sed 's|^\.||')" "$(LC_ALL=C sort "$build/install_manifest.txt")"
        ;;
    "sudo cmake -P build/uninstall.cmake")
        e2e_check "\`$line\` removes them" run_line "$line"
        e2e_check "... every one" e2e_equal "$(installed_files)" ""
        ;;
    *)
        e2e_check "the README's \`$line\` is run by this test" false
        ;;
    esac
done < <(readme_commands)
e2e_check "the README has commands" test "$(readme_commands | wc -l)" -gt 10

e2e_end
