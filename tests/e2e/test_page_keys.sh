#!/usr/bin/env bash
# PgDn, PgUp and Del in a colour section as the terminal sends them, and the
# letters of their scan codes: in the menu section, which has no second page,
# each leaves the screen as it was (Del has no own value to take from ASK
# BORDER, an element of the 53; PgDn and PgUp have no page to go to), and
# a colour key after them still edits ASK BORDER.
source "$(dirname "$0")/lib.sh"

start xterm-256color "$GDIR"
to_menu
keys m
wait_for "Mark What?"
wait_for "COLOR ASK BORDER"
before=$(screen_text | sed '$d')
for key in NPage PPage DC Q I S; do
  keys "$key"
  sleep 0.3
  now=$(screen_text | sed '$d')
  [ "$now" = "$before" ] || fail "$key changed the screen:"$'\n'"$now"
done
line=$(head -n 1 <<<"$before")
keys Up
for _ in $(seq 50); do
  now=$(screen_text | head -n 1)
  [ "$now" != "$line" ] && break
  sleep 0.1
done
[[ $now == *"COLOR ASK BORDER"* && $now != "$line" ]] || fail "Up after them: $now"
keys Escape
wait_for "Exit TINTMILL, Dont Save"
echo "PASS"
