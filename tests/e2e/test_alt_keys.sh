#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt with a letter in every language: the underlined letter of the user's language opens its
# menu or clicks its button, and every other Alt chord types nothing into the script. AltGr is
# not Alt: on a German keyboard it types the braces, brackets, backslash and at sign Perl needs.
# Each language's script is saved and compared byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

editor_windows() { xdotool search --onlyvisible --class cgi-editor 2>/dev/null | wc -l; }
one_window() { [ "$(editor_windows)" -eq 1 ]; }
more_windows() { [ "$(editor_windows)" -ge 2 ]; }

# opens KEY WHAT: the chord opens a window of its own (a menu or the font dialog), and Escape
# closes it again.
opens() {
    e2e_key "$1"
    e2e_wait_for 5 more_windows || { e2e_log "  $1 opened no $2"; return 1; }
    e2e_key Escape
    e2e_wait_for 5 one_window && e2e_wait_active "$E2E_MAIN_TITLE"
}

# The German keyboard's third level, reached with AltGr (ISO_Level3_Shift): { [ ] } \ @.
ALTGR_KEYS=(ISO_Level3_Shift+7 ISO_Level3_Shift+8 ISO_Level3_Shift+9 ISO_Level3_Shift+0
            ISO_Level3_Shift+ssharp ISO_Level3_Shift+q)
ALTGR_TEXT='{[]}\\@'

latin=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
# LANGUAGE | keyboard layout | the File, Edit and Font access keys as keysyms | the letters
# tried with Alt, which must type nothing: every letter of the layout that is no access key.
cases=(
    "en|us|f|e|f"
    "de|de|d|b|s"
    "fr|fr|f|eacute|p"
    "ru|ru|Cyrillic_ef|Cyrillic_pe|Cyrillic_sha"
)
cyrillic=(Cyrillic_a Cyrillic_be Cyrillic_ve Cyrillic_ghe Cyrillic_de Cyrillic_ie Cyrillic_zhe
          Cyrillic_ze Cyrillic_i Cyrillic_shorti Cyrillic_ka Cyrillic_el Cyrillic_em Cyrillic_en
          Cyrillic_o Cyrillic_er Cyrillic_es Cyrillic_te Cyrillic_u Cyrillic_ha Cyrillic_tse
          Cyrillic_che Cyrillic_shcha Cyrillic_hardsign Cyrillic_yeru Cyrillic_softsign
          Cyrillic_e Cyrillic_yu Cyrillic_ya)

for row in "${cases[@]}"; do
    IFS='|' read -r language layout file_key edit_key font_key <<<"$row"
    export LANGUAGE=$language
    setxkbmap us
    e2e_start_editor
    setxkbmap "$layout"
    if [ "$language" = ru ]; then letters=("${cyrillic[@]}" q z); else letters=("${latin[@]}"); fi

    # The access keys of the language, as before.
    e2e_check "[$language] Alt+$edit_key opens the Edit menu" opens "alt+$edit_key" menu
    e2e_check "[$language] Alt+$font_key opens the font dialog" opens "alt+$font_key" "font dialog"
    if [ "$file_key" != "$font_key" ]; then
        e2e_check "[$language] Alt+$file_key opens the File menu" opens "alt+$file_key" menu
    fi

    # Every other Alt chord: with Shift, with Ctrl, a digit, and each letter that is no access key.
    chords=(alt+shift+k alt+shift+"${letters[0]}" ctrl+alt+7 alt+1)
    for letter in "${letters[@]}"; do
        case "$letter" in "$file_key" | "$edit_key" | "$font_key") ;; *) chords+=("alt+$letter") ;; esac
    done
    e2e_key "${chords[@]}"
    e2e_check "[$language] no Alt chord opened a window" one_window

    setxkbmap de
    e2e_key "${ALTGR_KEYS[@]}"
    setxkbmap us
    e2e_save_as "alt-$language.cgi"
    e2e_check "[$language] the script holds only what AltGr typed, byte for byte" \
        e2e_wait_for 10 e2e_file_is "$E2E_WORK/alt-$language.cgi" "$ALTGR_TEXT#!/usr/bin/perl\r\n"
    kill "$E2E_EDITOR_PID" 2>/dev/null
    e2e_wait_editor_exit 10 >/dev/null
done
setxkbmap us
unset LANGUAGE

e2e_end
