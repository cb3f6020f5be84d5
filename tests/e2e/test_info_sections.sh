#!/usr/bin/env bash
# The help, browser and info sections in a real terminal: the DELETING box's
# bar grows while the program waits for a key, and in each section a key
# recolours the element on the screen.
source "$(dirname "$0")/lib.sh"

row() { screen_text | sed -n "${1}p"; }
row_ansi() { screen_ansi | sed -n "${1}p"; }
# bar_cells: the █ in the box's track, row 13, columns 16 to 64.
bar_cells() {
  local line track
  line=$(row 13)
  track=${line:15:49}
  track=${track//[^█]/}
  echo "${#track}"
}
# recolours ROW KEY: KEY changes the colours of ROW and the COLOR line on row 1.
recolours() {
  local before line1 i
  before=$(row_ansi "$1")
  line1=$(row 1)
  keys "$2"
  for ((i = 0; i < 100; i++)); do
    [ "$(row_ansi "$1")" != "$before" ] && [ "$(row 1)" != "$line1" ] && return 0
    sleep 0.05
  done
  fail "$2 did not recolour row $1"
}

start tmux-256color "$GDIR"
to_menu

# Info: the bar grows while the section waits for a key.
keys i
wait_for "(Not really :-)"
wait_for "COLOR INFO BORDER"
first=$(bar_cells)
grown=
for ((i = 0; i < 60; i++)); do
  second=$(bar_cells)
  if ((second > first)); then grown=1; break; fi
  sleep 0.05
done
[ -n "$grown" ] || fail "the bar stood at $first cells"
row 25 | grep -qF "Deleting - Msg" || fail "no Deleting on the bottom line"
recolours 12 Up
keys Escape
wait_for "Exit TINTMILL, Dont Save"

# Help: the window over the reader; Right recolours its frame.
keys h
wait_for "GoldED Help"
wait_for "COLOR HELP BORDER"
row 21 | grep -qF "ESC" || fail "no ESC mark"
recolours 4 Right
keys Space
wait_for "COLOR HELP WINDOW"
recolours 8 Up
keys Escape
wait_for "Exit TINTMILL, Dont Save"

# Browser: the lookup over the reader; B makes the frame blink.
keys b
wait_for "Nodelist Lookup Information"
wait_for "COLOR MENU BORDER"
row 10 | grep -qF " Lookup: " || fail "no lookup title"
recolours 10 B
keys Escape
wait_for "Exit TINTMILL, Dont Save"

quit_from_menu
echo ok
