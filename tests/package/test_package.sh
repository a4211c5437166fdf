#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user's machine gets it: built with CPack from this build folder,
# unpacked with dpkg-deb into a scratch folder, and checked there: the files it installs, the
# dependencies dpkg-shlibdeps found, the desktop entry, metainfo and man page through their
# validators, "Open With" for a Perl script, the program itself, and lintian.
#   test_package.sh BUILD_FOLDER VERSION
set -u
source "$(dirname "$0")/../e2e/lib.sh"
build=$(readlink -f "$1")
version=$2
work=$(mktemp -d /tmp/cgi-editor-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

die() { echo "FATAL: $*"; exit 1; }

for tool in cpack dpkg-deb desktop-file-validate update-desktop-database appstreamcli man gio \
    lintian readelf; do
    command -v "$tool" >/dev/null || die "$tool is not installed (scripts/install-deps.sh test)"
done

# --- build and unpack ---------------------------------------------------------------------------
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; die "cpack failed"; }
deb=$(ls "$work"/out/cgi-editor_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || { cat "$work/cpack.log"; die "no cgi-editor_*.deb was made"; }
e2e_check "the package is named cgi-editor_VERSION_ARCH.deb" \
    test "$(basename "$deb")" = "cgi-editor_${version}_$(dpkg --print-architecture).deb"
root="$work/root"
dpkg-deb -x "$deb" "$root" || die "dpkg-deb -x failed"

# --- the files --------------------------------------------------------------------------------
expected="./usr/bin/cgi-editor
./usr/share/applications/cgi-editor.desktop
./usr/share/doc/cgi-editor/changelog.gz
./usr/share/doc/cgi-editor/copyright
./usr/share/icons/hicolor/256x256/apps/cgi-editor.png
./usr/share/icons/hicolor/48x48/apps/cgi-editor.png
./usr/share/icons/hicolor/scalable/apps/cgi-editor.svg
./usr/share/man/man1/cgi-editor.1.gz
./usr/share/metainfo/org.example.cgi_editor.metainfo.xml"
actual=$(cd "$root" && find . -type f | LC_ALL=C sort)
e2e_check "it installs exactly the program, its desktop files, documentation and icons" \
    test "$actual" = "$expected"
[ "$actual" = "$expected" ] || diff <(echo "$expected") <(echo "$actual")
e2e_check "the program is executable and stripped" \
    sh -c 'test -x "$1" && ! file "$1" | grep -q "not stripped"' _ "$root/usr/bin/cgi-editor"
# An empty entry in a library search path is the current folder: a library planted where the
# program is started would be loaded. Neither the built nor the installed program has a path.
no_search_path() { ! readelf -d "$1" | grep -qE '\((RUNPATH|RPATH)\)'; }
e2e_check "the installed program carries no library search path" no_search_path "$root/usr/bin/cgi-editor"
e2e_check "the built program carries no library search path" no_search_path "$build/cgi-editor"
e2e_check "the copyright names the GPL 3 or later" \
    grep -q '^License: GPL-3.0+$' "$root/usr/share/doc/cgi-editor/copyright"
e2e_check "the changelog is compressed and names this version" \
    sh -c 'zcat "$1" | head -1 | grep -qF "cgi-editor ($2)"' _ \
    "$root/usr/share/doc/cgi-editor/changelog.gz" "$version"

e2e_check "the description is a synopsis and three plain lines" test "$(dpkg-deb -f "$deb" Description)" = \
"editor for Perl CGI scripts
 A small, fast desktop editor for Perl scripts that run as CGI programs.
 Template buttons insert common Perl and CGI statements at the caret;
 scripts are opened and saved as plain text with CR LF line breaks."

# --- the dependencies -------------------------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqscintilla2-qt6-15 \
    qt6-qpa-plugins fonts-liberation2 fonts-wqy-microhei; do
    e2e_check "it depends on $package" grep -qE "(^|, )${package//+/\\+}( |,|$)" <<<"$depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n fonts-ipafont-gothic; do
    e2e_check "it recommends $package" grep -qE "(^|, )$package( |,|$)" <<<"$recommends"
done
e2e_check "the library versions come from dpkg-shlibdeps" grep -qE 'libc6 \(>= [0-9.]+\)' <<<"$depends"

# --- desktop entry, metainfo, man page -------------------------------------------------------
desktop="$root/usr/share/applications/cgi-editor.desktop"
e2e_check "desktop-file-validate passes" desktop-file-validate "$desktop"
e2e_check "the entry takes one file" grep -qx 'Exec=cgi-editor %f' "$desktop"
e2e_check "the entry is a text editor" grep -qE '^Categories=(.*;)?TextEditor;' "$desktop"
# Perl scripts only: offered for every text file, Save As would rewrite a configuration file with
# CR LF line breaks. Debian's shared-mime-info has no type of its own for CGI programs.
e2e_check "the entry opens Perl scripts and nothing else" grep -qx 'MimeType=application/x-perl;' \
    "$desktop"
e2e_check "appstreamcli validate passes" appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/org.example.cgi_editor.metainfo.xml"
manual=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/cgi-editor.1.gz" 2>"$work/man.err")
e2e_check "man -l reads the page without complaint" test -n "$manual" -a ! -s "$work/man.err"
for section in NAME SYNOPSIS OPTIONS FILES "DEPLOYING A SCRIPT" "EXIT STATUS" BUGS; do
    e2e_check "the man page has $section" grep -qx "$section" <<<"$manual"
done
e2e_check "the man page tells how to run a CR LF script" grep -qF 'perl script.cgi' <<<"$manual"
e2e_check "the man page tells about the execute bit" grep -qF 'chmod 755 script.cgi' <<<"$manual"

# --- Open With: what a file manager offers the editor for ----------------------------------------
# As on a machine where it is installed: the program on the PATH (GLib offers no entry whose
# program it cannot find), and the MIME index that the desktop-file-utils trigger builds.
update-desktop-database "$root/usr/share/applications" || die "update-desktop-database failed"
export PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
    XDG_DATA_HOME="$work/home-data" XDG_CONFIG_HOME="$work/home-config" \
    XDG_CONFIG_DIRS="$work/no-config"
offers() { gio mime "$1" | grep -q "cgi-editor.desktop"; }
does_not_offer() { ! offers "$1"; }
# file | its text | offered (yes or no)
while IFS='|' read -r file text offered; do
    printf '%b' "$text" >"$work/$file"
    type=$(gio info -a standard::content-type "$work/$file" | sed -n 's/^ *standard::content-type: //p')
    if [ "$offered" = yes ]; then
        e2e_check "gio offers the editor for $file ($type)" offers "$type"
    else
        e2e_check "gio does not offer the editor for $file ($type)" does_not_offer "$type"
    fi
done <<'EOF_FILES'
form.cgi|#!/usr/bin/perl\nprint "Content-type: text/plain\\n\\n";\n|yes
plain.pl|print 1;\n|yes
notes.txt|Nothing but text.\n|no
settings.conf|key = value\n|no
EOF_FILES

# --- the program from the package runs --------------------------------------------------------
e2e_check "the packaged program answers --version without a display" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/cgi-editor" --version)" = \
    "cgi-editor $version"
# The translations travel inside the program: each language answers --help in its own words.
while IFS='|' read -r locale first_words; do
    e2e_check "the packaged program speaks $locale" sh -c \
        'env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL LANG="$1" "$2" --help |
             head -n1 | grep -q "^$3"' _ "$locale" "$root/usr/bin/cgi-editor" "$first_words"
done <<'EOF_LOCALES'
C|Usage: cgi-editor
de_DE.UTF-8|Aufruf: cgi-editor
es_ES.UTF-8|Uso: cgi-editor
fr_FR.UTF-8|Usage : cgi-editor
it_IT.UTF-8|Uso: cgi-editor
ja_JP.UTF-8|使い方: cgi-editor
pt_BR.UTF-8|Uso: cgi-editor
ru_RU.UTF-8|Использование: cgi-editor
zh_CN.UTF-8|用法：cgi-editor
EOF_LOCALES

# --- lintian: no errors; the rest is listed ----------------------------------------------------
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
sed 's/^/lintian: /' "$work/lintian.txt"
e2e_check "lintian reports no errors" sh -c '! grep -q "^E:" "$1"' _ "$work/lintian.txt"

e2e_end
