#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line cases that need no window, over the real program with no display at all:
# --help and --version answer on standard output, a wrong command line is refused on standard
# error with exit code 2. Were a window system touched for them, the start would fail here. A start
# that needs a window fails with exit code 1 and says so in one line of the program's own (Qt alone
# would abort with exit code 134, after three lines of its own).
set -u
source "$(dirname "$0")/../e2e/lib.sh"
editor=$(readlink -f "$1")
version=$2
work=$(mktemp -d /tmp/cgi-editor-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT

# run ARGS...: the program without any display; sets code, out and err. The words in setting, if
# any, change that environment further (env's own arguments: "-u NAME", "NAME=VALUE").
setting=()
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=C.UTF-8 XDG_RUNTIME_DIR="$work" env "${setting[@]}" \
        timeout 20 "$editor" "$@" </dev/null >"$work/out" 2>"$work/err"
    code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# A failed check shows what the last run gave.
e2e_on_failure() { e2e_log "  exit $code; stdout: [$out]; stderr: [$err]"; }

usage_line="Usage: cgi-editor [options] [FILE]"

# case | arguments (one per line) | exit | first stdout line | first stderr line
while IFS='|' read -r name arguments want_code want_out want_err; do
    [ -z "$name" ] && continue
    mapfile -t argv < <(printf '%b' "$arguments")
    run "${argv[@]}"
    e2e_check "$name: exit code $want_code" test "$code" = "$want_code"
    e2e_check "$name: standard output" test "$(head -n1 <<<"$out")" = "$want_out"
    e2e_check "$name: standard error" test "$(head -n1 <<<"$err")" = "$want_err"
    if [ "$want_code" = 2 ]; then
        e2e_check "$name: the usage follows the error" test "$(sed -n 2p <<<"$err")" = "$usage_line"
    fi
done <<EOF_CASES
short help|-h|0|$usage_line|
long help|--help|0|$usage_line|
short version|-v|0|cgi-editor $version|
long version|--version|0|cgi-editor $version|
help after Qt options|-style\nfusion\n--help|0|$usage_line|
unknown option|--bogus|2||cgi-editor: Unknown option 'bogus'.
unknown option before a FILE|-x\nscript.pl|2||cgi-editor: Unknown option 'x'.
two FILEs|a.pl\nb.pl|2||cgi-editor: Only one FILE can be opened; 2 were given.
EOF_CASES

# A wrong command line in each language, byte for byte: the first line says what is wrong, Qt's
# parser's words in Qt's own translation and the program's in its; the usage in the same language
# follows, the same as --help writes, and nothing goes to standard output. The FILE:LINE case
# needs the file to exist: the table runs where x.cgi does.
languages="en de es fr it ja pt_BR ru zh_CN"
mkdir "$work/site" && : >"$work/site/x.cgi"
cd "$work/site" || exit 1
for language in $languages; do
    setting=("LANGUAGE=$language")
    run --help
    cp "$work/out" "$work/help.$language"
    e2e_check "[$language] --help writes nothing on standard error" test -z "$err"
    run -h
    e2e_check "[$language] -h is --help" cmp -s "$work/out" "$work/help.$language"
    for option in -v --version; do
        run "$option"
        e2e_check "[$language] $option: exit code 0" test "$code" = 0
        e2e_check "[$language] $option: the version alone" test "$out" = "cgi-editor $version"
    done
done
# language | arguments (one per line) | standard error's first line
while IFS='|' read -r language arguments want_err; do
    [ -z "$language" ] && continue
    mapfile -t argv < <(printf '%b' "$arguments")
    setting=("LANGUAGE=$language")
    run "${argv[@]}"
    name="[$language] $arguments"
    e2e_check "$name: exit code 2" test "$code" = 2
    e2e_check "$name: nothing on standard output" test -z "$out"
    e2e_check "$name: what is wrong, then the usage as --help writes it" \
        sh -c '{ printf "%s\n" "$1"; cat "$2"; } | cmp -s - "$3"' _ "$want_err" \
        "$work/help.$language" "$work/err"
done <<'EOF_LANGUAGES'
en|--bogus|cgi-editor: Unknown option 'bogus'.
de|--bogus|cgi-editor: Unbekannte Option 'bogus'.
es|--bogus|cgi-editor: Opción desconocida «bogus».
fr|--bogus|cgi-editor: Option inconnue "bogus".
it|--bogus|cgi-editor: Opzione sconosciuta 'bogus'.
ja|--bogus|cgi-editor: 'bogus' は未知のオプションです。
pt_BR|--bogus|cgi-editor: Opção desconhecida 'bogus'.
ru|--bogus|cgi-editor: Неизвестный параметр «bogus».
zh_CN|--bogus|cgi-editor: 未知选项“bogus”。
en|--bogus\n-y|cgi-editor: Unknown options: bogus, y.
de|--bogus\n-y|cgi-editor: Unbekannte Optionen: bogus, y.
es|--bogus\n-y|cgi-editor: Opciones desconocidas: bogus, y.
fr|--bogus\n-y|cgi-editor: Options inconnues : bogus, y.
it|--bogus\n-y|cgi-editor: Opzioni sconosciute: bogus, y.
ja|--bogus\n-y|cgi-editor: 未知のオプション: bogus, y.
pt_BR|--bogus\n-y|cgi-editor: Opções desconhecidas: bogus, y.
ru|--bogus\n-y|cgi-editor: Неизвестные параметры: bogus, y.
zh_CN|--bogus\n-y|cgi-editor: 未知选项：bogus, y。
en|-style|cgi-editor: Missing value after '-style'.
de|-style|cgi-editor: Nach '-style' fehlt der Wert.
es|-style|cgi-editor: Falta valor tras «-style».
fr|-style|cgi-editor: Valeur manquante après "-style".
it|-style|cgi-editor: Valore mancante dopo '-style'.
ja|-style|cgi-editor: '-style' の後の値が欠けています。
pt_BR|-style|cgi-editor: Faltando valor após '-style'.
ru|-style|cgi-editor: Отсутствует значение после «-style».
zh_CN|-style|cgi-editor: “-style”之后缺少值。
en|--help=x|cgi-editor: Unexpected value after '--help'.
de|--help=x|cgi-editor: Wert unerwartet nach '--help'.
es|--help=x|cgi-editor: Valor inesperado tras «--help».
fr|--help=x|cgi-editor: Valeur inattendue après "--help".
it|--help=x|cgi-editor: Valore non previsto dopo '--help'.
ja|--help=x|cgi-editor: '--help' の後が予期せぬ値です。
pt_BR|--help=x|cgi-editor: Valor inesperado após '--help'.
ru|--help=x|cgi-editor: Неожиданное значение после «--help».
zh_CN|--help=x|cgi-editor: “--help”之后的异常值。
en|-reverse=x|cgi-editor: Unexpected value after '-reverse'.
de|-reverse=x|cgi-editor: Wert unerwartet nach '-reverse'.
es|-reverse=x|cgi-editor: Valor inesperado tras «-reverse».
fr|-reverse=x|cgi-editor: Valeur inattendue après "-reverse".
it|-reverse=x|cgi-editor: Valore non previsto dopo '-reverse'.
ja|-reverse=x|cgi-editor: '-reverse' の後が予期せぬ値です。
pt_BR|-reverse=x|cgi-editor: Valor inesperado após '-reverse'.
ru|-reverse=x|cgi-editor: Неожиданное значение после «-reverse».
zh_CN|-reverse=x|cgi-editor: “-reverse”之后的异常值。
en|-sync=1\n-h=2|cgi-editor: Unexpected value after '-h'.
de|-sync=1\n-h=2|cgi-editor: Wert unerwartet nach '-h'.
es|-sync=1\n-h=2|cgi-editor: Valor inesperado tras «-h».
fr|-sync=1\n-h=2|cgi-editor: Valeur inattendue après "-h".
it|-sync=1\n-h=2|cgi-editor: Valore non previsto dopo '-h'.
ja|-sync=1\n-h=2|cgi-editor: '-h' の後が予期せぬ値です。
pt_BR|-sync=1\n-h=2|cgi-editor: Valor inesperado após '-h'.
ru|-sync=1\n-h=2|cgi-editor: Неожиданное значение после «-h».
zh_CN|-sync=1\n-h=2|cgi-editor: “-h”之后的异常值。
en|--help=x\n--bogus|cgi-editor: Unexpected value after '--help'.
de|--help=x\n--bogus|cgi-editor: Wert unerwartet nach '--help'.
es|--help=x\n--bogus|cgi-editor: Valor inesperado tras «--help».
fr|--help=x\n--bogus|cgi-editor: Valeur inattendue après "--help".
it|--help=x\n--bogus|cgi-editor: Valore non previsto dopo '--help'.
ja|--help=x\n--bogus|cgi-editor: '--help' の後が予期せぬ値です。
pt_BR|--help=x\n--bogus|cgi-editor: Valor inesperado após '--help'.
ru|--help=x\n--bogus|cgi-editor: Неожиданное значение после «--help».
zh_CN|--help=x\n--bogus|cgi-editor: “--help”之后的异常值。
en|-style=fusion\n-bogus\n-title|cgi-editor: Missing value after '-title'.
de|-style=fusion\n-bogus\n-title|cgi-editor: Nach '-title' fehlt der Wert.
es|-style=fusion\n-bogus\n-title|cgi-editor: Falta valor tras «-title».
fr|-style=fusion\n-bogus\n-title|cgi-editor: Valeur manquante après "-title".
it|-style=fusion\n-bogus\n-title|cgi-editor: Valore mancante dopo '-title'.
ja|-style=fusion\n-bogus\n-title|cgi-editor: '-title' の後の値が欠けています。
pt_BR|-style=fusion\n-bogus\n-title|cgi-editor: Faltando valor após '-title'.
ru|-style=fusion\n-bogus\n-title|cgi-editor: Отсутствует значение после «-title».
zh_CN|-style=fusion\n-bogus\n-title|cgi-editor: “-title”之后缺少值。
en|+0\nx.cgi|cgi-editor: Not a line number: +0 (lines count from 1).
de|+0\nx.cgi|cgi-editor: Keine Zeilennummer: +0 (Zeilen zählen ab 1).
es|+0\nx.cgi|cgi-editor: No es un número de línea: +0 (las líneas se cuentan desde 1).
fr|+0\nx.cgi|cgi-editor: Pas un numéro de ligne : +0 (les lignes se comptent à partir de 1).
it|+0\nx.cgi|cgi-editor: Non è un numero di riga: +0 (le righe si contano da 1).
ja|+0\nx.cgi|cgi-editor: 行番号ではありません: +0 (行は 1 から数えます)。
pt_BR|+0\nx.cgi|cgi-editor: Não é um número de linha: +0 (as linhas contam a partir de 1).
ru|+0\nx.cgi|cgi-editor: Не номер строки: +0 (строки нумеруются с 1).
zh_CN|+0\nx.cgi|cgi-editor: 不是行号：+0（行号从 1 开始）。
en|+abc\nx.cgi|cgi-editor: Not a line number: +abc (lines count from 1).
de|+abc\nx.cgi|cgi-editor: Keine Zeilennummer: +abc (Zeilen zählen ab 1).
es|+abc\nx.cgi|cgi-editor: No es un número de línea: +abc (las líneas se cuentan desde 1).
fr|+abc\nx.cgi|cgi-editor: Pas un numéro de ligne : +abc (les lignes se comptent à partir de 1).
it|+abc\nx.cgi|cgi-editor: Non è un numero di riga: +abc (le righe si contano da 1).
ja|+abc\nx.cgi|cgi-editor: 行番号ではありません: +abc (行は 1 から数えます)。
pt_BR|+abc\nx.cgi|cgi-editor: Não é um número de linha: +abc (as linhas contam a partir de 1).
ru|+abc\nx.cgi|cgi-editor: Не номер строки: +abc (строки нумеруются с 1).
zh_CN|+abc\nx.cgi|cgi-editor: 不是行号：+abc（行号从 1 开始）。
en|a.pl\nb.pl|cgi-editor: Only one FILE can be opened; 2 were given.
de|a.pl\nb.pl|cgi-editor: Nur eine DATEI kann geöffnet werden; 2 wurden angegeben.
es|a.pl\nb.pl|cgi-editor: Solo se puede abrir un ARCHIVO; se dieron 2.
fr|a.pl\nb.pl|cgi-editor: Un seul FICHIER peut être ouvert ; 2 ont été donnés.
it|a.pl\nb.pl|cgi-editor: Si può aprire un solo FILE; ne sono stati indicati 2.
ja|a.pl\nb.pl|cgi-editor: 開けるファイルは 1 つだけです。2 個指定されました。
pt_BR|a.pl\nb.pl|cgi-editor: Só um ARQUIVO pode ser aberto; 2 foram informados.
ru|a.pl\nb.pl|cgi-editor: Можно открыть только один ФАЙЛ; указано: 2.
zh_CN|a.pl\nb.pl|cgi-editor: 只能打开一个文件；给出了 2 个。
en|\n|cgi-editor: The FILE name is empty.
de|\n|cgi-editor: Der Name der DATEI ist leer.
es|\n|cgi-editor: El nombre del ARCHIVO está vacío.
fr|\n|cgi-editor: Le nom du FICHIER est vide.
it|\n|cgi-editor: Il nome del FILE è vuoto.
ja|\n|cgi-editor: ファイル名が空です。
pt_BR|\n|cgi-editor: O nome do ARQUIVO está vazio.
ru|\n|cgi-editor: Имя ФАЙЛА пусто.
zh_CN|\n|cgi-editor: 文件名为空。
en|x.cgi:0|cgi-editor: Not a line number: x.cgi:0 (lines count from 1).
de|x.cgi:0|cgi-editor: Keine Zeilennummer: x.cgi:0 (Zeilen zählen ab 1).
es|x.cgi:0|cgi-editor: No es un número de línea: x.cgi:0 (las líneas se cuentan desde 1).
fr|x.cgi:0|cgi-editor: Pas un numéro de ligne : x.cgi:0 (les lignes se comptent à partir de 1).
it|x.cgi:0|cgi-editor: Non è un numero di riga: x.cgi:0 (le righe si contano da 1).
ja|x.cgi:0|cgi-editor: 行番号ではありません: x.cgi:0 (行は 1 から数えます)。
pt_BR|x.cgi:0|cgi-editor: Não é um número de linha: x.cgi:0 (as linhas contam a partir de 1).
ru|x.cgi:0|cgi-editor: Не номер строки: x.cgi:0 (строки нумеруются с 1).
zh_CN|x.cgi:0|cgi-editor: 不是行号：x.cgi:0（行号从 1 开始）。
EOF_LANGUAGES
cd / || exit 1
setting=()

# Starts that need a window, where none can be had: each says so in exactly this one line, with
# exit code 1, and nothing of Qt's (nor of the libraries under it) reaches the terminal.
no_display_line="cgi-editor: The window could not be built: no display could be reached."
while IFS='|' read -r where environment; do
    read -ra setting <<<"$environment"
    while IFS='|' read -r name arguments; do
        [ -z "$name" ] && continue
        mapfile -t argv < <(printf '%b' "$arguments")
        [ -z "$arguments" ] && argv=()
        run "${argv[@]}"
        name="$name ($where)"
        e2e_check "$name: exit code 1" test "$code" = 1
        e2e_check "$name: one line of the program's own" \
            sh -c 'printf "%s\n" "$1" | cmp -s - "$2"' _ "$no_display_line" "$work/err"
    done <<EOF_STARTS
no arguments|
a FILE|x.cgi
a FILE named -|-
a FILE after --|--\n-reverse
a Qt option|-style\nfusion
EOF_STARTS
done <<'EOF_WHERE'
no display at all|
an X display that does not answer, X11 chosen|DISPLAY=:97531 QT_QPA_PLATFORM=xcb
an X display that does not answer|DISPLAY=:97531
the same, with no runtime folder|-u XDG_RUNTIME_DIR DISPLAY=:97531
EOF_WHERE
setting=()

run --help
e2e_check "the help lists every option" sh -c 'for o in --help --version -style; do
    grep -q -- "$o" "$1" || exit 1; done' _ "$work/out"
e2e_check "the help writes nothing on standard error" test -z "$err"

e2e_end
