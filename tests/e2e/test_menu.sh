#!/usr/bin/env bash
# The main menu and the help menu in a real terminal: the running clock, the
# bar wrapping round, hot keys in either case, the help menu with the
# viewers of GoldED's configuration and of the colour file, and the end
# through "End TINTMILL ?".
source "$(dirname "$0")/lib.sh"

# The clock's text on row 25 (matched, not cut by column: the row may hold
# the start screen's bar, whose box characters are several bytes each).
clock() { screen_text | sed -n 25p | grep -oE '[0-9]{2}:[0-9]{2}:[0-9]{2}' | tail -1; }
# open_menu: waits for the main menu to be back on the screen.
open_menu() { wait_for "Exit TINTMILL, Dont Save"; }
# wait_bar ITEM: until the bar is on ITEM. Only under the bar does the item's
# text run in one colour, its hot mark included.
wait_bar() {
  local i
  for ((i = 0; i < 200; i++)); do
    screen_ansi | grep -qF -- " $1" && return 0
    sleep 0.05
  done
  fail "the bar never reached: $1"
}
# answer_end KEY: chooses by KEY, sees the end question and answers NO.
answer_end() {
  keys "$1"
  wait_for "End TINTMILL ?"
  keys n
  wait_gone "End TINTMILL ?"
  open_menu
}

start tmux-256color "$GDIR"
# No colour file yet: the ERROR box comes first.
wait_for "Press any key"
keys x
open_menu
wait_for "Press F1 for information"

# The clock runs on row 25.
first=$(clock)
[[ "$first" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "no clock on row 25: '$first'"
for ((i = 0; i < 60; i++)); do [ "$(clock)" != "$first" ] && break; sleep 0.05; done
[ "$(clock)" != "$first" ] || fail "the clock stands still at $first"

# Up on the first item goes round to the last, "Exit TINTMILL, Dont Save".
# Keys typed ahead are discarded before every wait: one key at a time.
wait_bar "F1 Help/Secondary Menu"
keys Up
wait_bar "Exit TINTMILL, Dont Save"
keys Up
wait_bar "Exit TINTMILL, Save Colors"
keys Down
wait_bar "Exit TINTMILL, Dont Save"
keys Enter
wait_for "End TINTMILL ?"
keys n
open_menu
# The bar stayed on item 11: Down goes round to item 1, the help menu.
wait_bar "Exit TINTMILL, Dont Save"
keys Down
wait_bar "F1 Help/Secondary Menu"
keys Enter
wait_for "Global Keys:"
keys Escape
wait_gone "Global Keys:"
open_menu

# Hot keys in either case.
answer_end d
answer_end D
keys c
wait_for "Save Setup In TINTMILL ?"
keys n
wait_for "Update GoldEd ?"
keys n
wait_for "End TINTMILL ?"
keys n
open_menu

# F1: the help menu, and its F2 view of GoldED's configuration.
keys F1
wait_for "Global Keys:"
wait_for "Press F1 for more help"
keys F2
wait_for "$GDIR/golded.cfg"
wait_for "; GoldED+ configuration for the TINTMILL demo."
wait_for "│  A line that begins with an at sign"
screen_text | grep -qF "@ A line that begins" && fail "the @ of a marked line is shown"
screen_text | grep -qF "TEARLINE GoldED+" && fail "the file's end is shown before PgDn"
keys PageDown
wait_for "TEARLINE GoldED+ @longpid @version"
wait_gone "; GoldED+ configuration for the TINTMILL demo."
keys PageUp
wait_for "; GoldED+ configuration for the TINTMILL demo."
wait_gone "TEARLINE GoldED+"
keys Escape
wait_gone "$GDIR/golded.cfg"
wait_for "Global Keys:"

# F3 without a colour file: the not-found message; the key that ends it
# stays for the help menu (x does nothing there).
keys F3
wait_for "not found :-(("
wait_for "Press any key"
keys x
wait_gone "not found :-(("
wait_for "Global Keys:"
# With a colour file beside the program F3 shows it, under its name on disk.
printf 'COLOR AREA WINDOW          WHITE     ON BLUE\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"
keys F3
wait_for "$TINTMILL_HOME/Tintmill.Cfg"
wait_for "COLOR AREA WINDOW          WHITE     ON BLUE"
keys Escape
wait_gone "COLOR AREA WINDOW"
wait_for "Global Keys:"
keys Escape
wait_gone "Global Keys:"
open_menu

# "D", then Enter on YES: the end, with the banner and exit code 0.
keys D
wait_for "End TINTMILL ?"
keys Enter
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc"
text=$(screen_text)
grep -qF "  TINTMILL Ver.1.00" <<<"$text" || fail "no banner"
grep -qF "  ─┼──" <<<"$text" || fail "no banner line"
echo ok
