#!/usr/bin/env bash
# The editor and menu colour sections in a real terminal: the reader mock-up,
# a key recolouring the header lines, Enter changing their line character,
# the terminal's cursor shown on the message number while HEADER INPUT is
# edited; then the "Mark What?" menu over the reader, its frame recoloured.
source "$(dirname "$0")/lib.sh"

row() { screen_text | sed -n "${1}p"; }
row_ansi() { screen_ansi | sed -n "${1}p"; }
# cursor: "visible,column,row" of the terminal's cursor, counted from 1.
cursor() { tm display-message -p -t "$SESSION" '#{cursor_flag},#{e|+:#{cursor_x},1},#{e|+:#{cursor_y},1}'; }
# until_true CMD...: polls CMD until it succeeds.
until_true() {
  local i
  for ((i = 0; i < 100; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
# recolours ROW KEY: KEY changes the colours of ROW and the COLOR line on row 1.
recolours() {
  local r=$1 before line1
  before=$(row_ansi "$r")
  line1=$(row 1)
  keys "$2"
  until_true eval '[ "$(row_ansi "$r")" != "$before" ] && [ "$(row 1)" != "$line1" ]' ||
    fail "$2 did not recolour row $1"
}

start tmux-256color "$GDIR"
to_menu

# Editor: the reader with its sample message.
keys e
wait_for "International GoldED"
wait_for "COLOR HEADER BORDER"
row 12 | grep -qF "EV> I think there is a GoldED OS/2 version," || fail "no quote on row 12"
line=$(row 7)
recolours 7 Up
# Enter moves HEADER BTYPE on: the header lines change their character.
keys Enter
until_true eval '[ "$(row 7)" != "$line" ]' || fail "Enter left the header lines as they were"
# HEADER INPUT, the fifth element, shows the cursor on the message number.
keys Space Space Space Space
wait_for "COLOR HEADER INPUT"
until_true eval '[ "$(cursor)" = "1,11,3" ]' || fail "cursor $(cursor), not shown at column 11, row 3"
keys Space
wait_for "COLOR HEADER EDIT"
until_true eval '[ "$(cursor)" = "1,23,5" ]' || fail "cursor $(cursor), not shown at column 23, row 5"
keys Escape
wait_for "Exit TINTMILL, Dont Save"

# Menu: "Mark What?" over the reader; Right recolours its frame.
keys m
wait_for "Mark What?"
wait_for "COLOR ASK BORDER"
row 9 | grep -qF "Your personal mail" || fail "no first item"
recolours 20 Right
keys Escape
wait_for "Exit TINTMILL, Dont Save"

quit_from_menu
echo ok
