#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X primary selection follows the clipboard's rules: a selection is offered there with the
# host's line breaks, and a middle click pastes it at the pointer with CR LF line breaks and every
# byte kept, a NUL included.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1"

primary_is() { cmp -s <(xclip -selection primary -o 2>/dev/null) <(printf "$1"); }

e2e_start_editor

e2e_key ctrl+a
e2e_check "a selection is offered as the primary selection with LF line breaks" \
    e2e_wait_for 5 primary_is '#!/usr/bin/perl\n'

# Another program's primary selection: a NUL, a LF and a lone CR among the bytes.
printf 'one\0two\nthree\rfour' | xclip -selection primary -i -loops 2 >/dev/null 2>&1 &
sleep 0.3
e2e_key ctrl+End
# Below the last line of the editor (at (0, 57), 476 x 253): the paste goes to the end.
e2e_click_main 200 250 2
e2e_key ctrl+a ctrl+c
e2e_check "a middle click pastes every byte with the line breaks made CR LF" \
    e2e_wait_for 5 e2e_clipboard_is '#!/usr/bin/perl\none\0two\nthree\nfour'

e2e_end
