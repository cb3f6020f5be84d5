#!/usr/bin/env bash
# PgDn, PgUp and Del in a colour section as the terminal sends them, and the
# letters of their scan codes: in the area section each leaves the screen as
# it was (Del has no own value to take from AREA BORDER, an element of the
# 53; PgDn and PgUp have no second page here to go to), and a colour key
# after them still edits AREA BORDER, whose line the colour file gets.
source "$(dirname "$0")/lib.sh"

start xterm-256color "$GDIR"
to_menu
keys A
wait_for "COLOR AREA BORDER: LBLUE ON BLACK"
before=$(screen_text | sed '$d')
for key in NPage PPage DC Q I S; do
  keys "$key"
  sleep 0.3
  now=$(screen_text | sed '$d')
  [ "$now" = "$before" ] || fail "$key changed the screen:"$'\n'"$now"
done
keys Up
wait_for "COLOR AREA BORDER: LGREEN ON BLACK"
cfg=$(save_colors_and_end) || exit 1
grep -aE "^COLOR +AREA BORDER +LGREEN +ON BLACK" "$cfg" >/dev/null || fail "AREA BORDER line: $(grep -a 'AREA BORDER' "$cfg")"
echo "PASS"
