#!/usr/bin/env bash
# Clicks on the help, browser and info mock-ups in a real terminal: a click
# on a cell makes current the element whose colour it shows (frames, titles,
# texts and the bar included), named by the COLOR line on row 1; a click on
# the reader behind a pop-up, which shows none of the section's elements,
# changes nothing.
source "$(dirname "$0")/lib.sh"

# click ROW COL: a press of the left button as xterm's SGR form reports it.
click() {
  local bytes=$'\e'"[<0;$2;$1M" hex=() i
  for ((i = 0; i < ${#bytes}; i++)); do hex+=("$(printf '%02x' "'${bytes:i:1}")"); done
  tm send-keys -t "$SESSION" -H "${hex[@]}"
}
# clicks_to ROW COL ELEMENT: the click makes ELEMENT current.
clicks_to() {
  click "$1" "$2"
  wait_for "COLOR $3 "
}

start xterm-256color "$GDIR"
to_menu

keys h
wait_for "GoldED Help"
wait_for "COLOR HELP BORDER"
clicks_to 8 30 "HELP WINDOW"   # a key line
clicks_to 21 10 "HELP BORDER"  # the ESC mark on the bottom edge
clicks_to 5 20 "HELP WINDOW"   # the heading
click 3 4                      # the reader's header, behind the window
sleep 0.3
screen_text | sed -n 1p | grep -qF "COLOR HELP WINDOW" || fail "a click on the reader changed the element"
keys Escape
wait_for "Exit TINTMILL, Dont Save"

keys b
wait_for "Nodelist Lookup Information"
wait_for "COLOR MENU BORDER"
clicks_to 10 40 "MENU TITLE"      # " Lookup: 2:245/56.12 " on the top edge
clicks_to 15 30 "MENU SELECTOR"   # the selected row
clicks_to 20 26 "MENU HIGHLIGHT"  # the highlighted letters
clicks_to 8 3 "MENU WINDOW"       # the name line over the frame
clicks_to 24 40 "MENU BORDER"
keys Escape
wait_for "Exit TINTMILL, Dont Save"

keys i
wait_for "(Not really :-)"
wait_for "COLOR INFO BORDER"
clicks_to 12 40 "INFO TITLE"   # DELETING
clicks_to 13 60 "INFO WINDOW"  # the bar's track
clicks_to 12 55 "INFO BORDER"  # "(Not really :-)", written on the frame
keys Escape
wait_for "Exit TINTMILL, Dont Save"

quit_from_menu
echo ok
