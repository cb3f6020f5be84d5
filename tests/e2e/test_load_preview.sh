#!/usr/bin/env bash
# The load dialog's preview in a real terminal: the backdrop behind the
# dialog takes the colours of the slot under the bar (Down onto a stored
# set of white on red), Tab puts the next mock-up behind it, F2 shows the
# mock-up alone until the next key, and Esc brings the working colours back
# under the main menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

# Slot 2 holds a set of every element white on red (0x4F); slot 1 is free,
# so the dialog opens on the working colours.
make_res "$TINTMILL_HOME/Tintmill.Res" 117 "2:Red set"

# row N: line N of the screen with its colours (tmux's SGR sequences).
row() { screen_ansi | sed -n "${1}p"; }
# wait_row_change N BEFORE: until line N with its colours differs from BEFORE.
wait_row_change() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ "$(row "$1")" != "$2" ] && return 0
    sleep 0.05
  done
  fail "row $1 never changed"
}
# wait_row N WANT: until line N with its colours is WANT.
wait_row() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ "$(row "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "row $1 never came back: $(row "$1" | cat -v)"
}

start tmux-256color "$GDIR"
to_menu
keys l
wait_for "LOAD CONFIGURATION"
wait_for " 2  Red set"
# Row 2 lies above the dialog: GoldED's start screen, its shaded background.
wait_for "▒▒▒▒▒▒▒▒▒▒"
working=$(row 2)

# Down: slot 2's colours behind the dialog, red background in the shade.
keys Down
wait_row_change 2 "$working"
red=$(row 2)
grep -qE $'\e\\[[0-9;]*41m' <<<"$red" || fail "row 2 is not on red: $(cat -v <<<"$red")"
# Up: the free slot 1 shows the working colours again.
keys Up
wait_row 2 "$working"
keys Down
wait_row 2 "$red"

# Tab: the area list, whose second row is no shade, in slot 2's colours,
# which differ from the working set's on the free slot 1.
keys Tab
for ((i = 0; i < 200; i++)); do screen_text | sed -n 2p | grep -qF "▒▒▒▒▒▒▒▒▒▒" || break; sleep 0.05; done
screen_text | sed -n 2p | grep -qF "▒▒▒▒▒▒▒▒▒▒" && fail "Tab left the start screen behind the dialog"
wait_for "Description"
area_red=$(row 2)
keys Up
wait_row_change 2 "$area_red"
keys Down
wait_row 2 "$area_red"
# Shift+Tab back to the start screen.
keys BTab
wait_row 2 "$red"

# F2: the dialog goes until the next key, which only puts it back.
keys F2
wait_gone "LOAD CONFIGURATION"
keys Down
wait_for "LOAD CONFIGURATION"
wait_row 2 "$red"

# Esc: the working colours again, GoldED's start screen under the main menu.
keys Escape
wait_gone "LOAD CONFIGURATION"
wait_for "Exit TINTMILL, Dont Save"
wait_row 2 "$working"
quit_from_menu
echo ok
