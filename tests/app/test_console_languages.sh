#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program writes on the terminal (--help, a wrong command line, a start without a
# display), over the real program with no display: in the language gettext would choose for any
# other program (LANGUAGE's list, first translation found; LANGUAGE ignored in the C and POSIX
# locales), and in the encoding of the user's locale, a character that encoding lacks written as
# the locale spells it or as a question mark. The legacy locales are built for the test with
# localedef, in a folder of its own.
set -u
editor=$(readlink -f "$1")
work=$(mktemp -d /tmp/cgi-editor-console.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

command -v localedef >/dev/null || { echo "FAIL localedef is not installed"; exit 1; }
mkdir "$work/locales" "$work/none"
for locale in fr_FR.ISO-8859-1 de_DE.ISO-8859-1 ru_RU.KOI8-R; do
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$work/locales/$locale" ||
        { echo "FAIL localedef cannot build $locale (scripts/install-deps.sh test)"; exit 1; }
done

# case | environment (env's words) | arguments (one per line) | stream and line | that line,
# byte for byte (printf %b). LOCPATH names where the locales are installed: the built ones, or
# none at all (the encoding is then the one the locale's name gives).
while IFS='|' read -r name environment arguments line want; do
    [ -z "$name" ] && continue
    read -ra setting <<<"${environment//LOCALES/$work/locales}"
    mapfile -t argv < <(printf '%b' "$arguments")
    [ -z "$arguments" ] && argv=()
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LC_CTYPE -u LANG LOCPATH="$work/none" XDG_RUNTIME_DIR="$work" "${setting[@]}" \
        timeout 20 "$editor" "${argv[@]}" </dev/null >"$work/out" 2>"$work/err"
    printf '%b\n' "$want" >"$work/want"
    if sed -n "${line#*:}p" "$work/${line%:*}" | cmp -s - "$work/want"; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        echo "  wanted: $(od -An -c "$work/want" | tr -s ' \n' ' ')"
        echo "  got:    $(sed -n "${line#*:}p" "$work/${line%:*}" | od -An -c | tr -s ' \n' ' ')"
        failures=$((failures + 1))
    fi
done <<'EOF_CASES'
a locale without a translation|LANG=tr_TR.UTF-8|--help|out:1|Usage: cgi-editor [options] [FILE]
the locale's language|LANG=de_DE.UTF-8|--help|out:1|Aufruf: cgi-editor [Optionen] [DATEI]
the first listed language with a translation|LANGUAGE=xx:yy:de LANG=tr_TR.UTF-8|--help|out:1|Aufruf: cgi-editor [Optionen] [DATEI]
LANGUAGE before the locale|LANGUAGE=fr:de LANG=de_DE.UTF-8|--help|out:1|Usage : cgi-editor [options] [FICHIER]
a territory of a translated language|LANGUAGE=de_AT:fr LANG=fr_FR.UTF-8|--help|out:1|Aufruf: cgi-editor [Optionen] [DATEI]
a language given with territory|LANGUAGE=xx:pt_BR LANG=de_DE.UTF-8|--help|out:1|Uso: cgi-editor [opções] [ARQUIVO]
English listed first|LANGUAGE=en_GB:de LANG=de_DE.UTF-8|--help|out:1|Usage: cgi-editor [options] [FILE]
no listed language translated|LANGUAGE=xx:yy LANG=de_DE.UTF-8|--help|out:1|Usage: cgi-editor [options] [FILE]
LANGUAGE ignored in the C locale|LANG=C LANGUAGE=de|--help|out:1|Usage: cgi-editor [options] [FILE]
LANGUAGE ignored in the POSIX locale|LANG=POSIX LANGUAGE=de|--help|out:1|Usage: cgi-editor [options] [FILE]
LANGUAGE taken in C.UTF-8, as gettext does|LANG=C.UTF-8 LANGUAGE=de|--help|out:1|Aufruf: cgi-editor [Optionen] [DATEI]
C.UTF-8 alone|LANG=C.UTF-8|--help|out:1|Usage: cgi-editor [options] [FILE]
LANGUAGE ignored where LC_ALL is C|LC_ALL=C LANG=de_DE.UTF-8 LANGUAGE=de|--help|out:1|Usage: cgi-editor [options] [FILE]
LC_MESSAGES before LANG|LC_MESSAGES=ja_JP.UTF-8 LANG=de_DE.UTF-8|--help|out:1|使い方: cgi-editor [オプション] [ファイル]
a usage error in the chosen language|LANGUAGE=xx:de LANG=tr_TR.UTF-8|--bogus|err:1|cgi-editor: Unbekannte Option 'bogus'.
no display, in the chosen language|LANGUAGE=xx:de LANG=tr_TR.UTF-8||err:1|cgi-editor: Das Fenster konnte nicht erstellt werden: Keine Anzeige war erreichbar.
the help in a Latin-1 locale|LOCPATH=LOCALES LANG=fr_FR.ISO-8859-1|--help|out:2|Modifie des scripts CGI en Perl ; FICHIER, s'il est donn\xe9, est ouvert au d\xe9marrage.
no display in a Latin-1 locale|LOCPATH=LOCALES LANG=fr_FR.ISO-8859-1||err:1|cgi-editor: La fen\xeatre n'a pas pu \xeatre cr\xe9\xe9e : aucun affichage n'a pu \xeatre atteint.
the help in a KOI8-R locale|LOCPATH=LOCALES LANG=ru_RU.KOI8-R|--help|out:1|\xe9\xd3\xd0\xcf\xcc\xd8\xda\xcf\xd7\xc1\xce\xc9\xc5: cgi-editor [\xd0\xc1\xd2\xc1\xcd\xc5\xd4\xd2\xd9] [\xe6\xe1\xea\xec]
Cyrillic that Latin-1 lacks|LOCPATH=LOCALES LANG=de_DE.ISO-8859-1 LANGUAGE=ru|--help|out:1|?????????????: cgi-editor [?????????] [????]
quotation marks as Latin-1 spells them|LOCPATH=LOCALES LANG=de_DE.ISO-8859-1 LANGUAGE=zh_CN|--bogus|err:1|cgi-editor: ????\xabbogus\xbb?
a locale not installed, by its name|LANG=de_DE.ISO-8859-1|--help|out:2|Bearbeitet Perl-CGI-Skripte; DATEI wird, falls angegeben, beim Start ge\xf6ffnet.
a name given, in the bytes it came in|LANG=C|--\xc3\xa9t\xc3\xa9|err:1|cgi-editor: Unknown option '\xc3\xa9t\xc3\xa9'.
a UTF-8 locale not installed|LANG=de_DE.UTF-8|--help|out:2|Bearbeitet Perl-CGI-Skripte; DATEI wird, falls angegeben, beim Start geöffnet.
EOF_CASES

[ "$failures" -eq 0 ] && echo "all passed"
[ "$failures" -eq 0 ]
