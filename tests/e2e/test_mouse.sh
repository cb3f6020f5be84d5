#!/usr/bin/env bash
# The mouse in a real terminal: SGR mouse reports sent as bytes choose a
# main-menu item, make a mock-up cell's element current, step its ink with
# the wheel and answer the end question; the terminal stream switches the
# reporting on with the session and, after the last switch on, off again:
# at the normal end, at a stop (and on again when continued), after SIGTERM
# and after SIGQUIT.
source "$(dirname "$0")/lib.sh"
ulimit -c 0  # SIGQUIT below would dump a core

printf 'COLOR AREA WINDOW LGREY ON BLACK\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"

ON=$'\e[?1000h\e[?1006h'
OFF=$'\e[?1006l\e[?1000l'

# click ROW COL [m]: a press (or with m a release) of the left button as xterm reports it.
report() {
  local bytes=$1 hex=() i
  for ((i = 0; i < ${#bytes}; i++)); do hex+=("$(printf '%02x' "'${bytes:i:1}")"); done
  tm send-keys -t "$SESSION" -H "${hex[@]}"
}
click() { report $'\e'"[<0;$2;$1${3:-M}"; }
wheel_up() { report $'\e'"[<64;$2;$1M"; }

# run_captured: starts the program with its output stream copied to $SCRATCH/stream.
run_captured() {
  rm -f "$SCRATCH/stream"
  HOLD=1 start xterm-256color "$GDIR"
  tm pipe-pane -t "$SESSION" -o "cat >> '$SCRATCH/stream'"
  touch "$SCRATCH/go"
  to_menu
}

# reporting_left_off WHAT: the stream switched reporting on, and off after its last switch on.
reporting_left_off() {
  local stream tail
  sleep 0.3  # the pipe drains
  stream=$(cat "$SCRATCH/stream")
  [[ "$stream" == *"$ON"* ]] || fail "$1: mouse reporting was never switched on"
  tail=${stream##*"$ON"}
  [[ "$tail" == *"$OFF"* ]] || fail "$1: mouse reporting left on"
}

run_captured
# A release and a click beside the menu's rows do nothing.
click 9 40 m
click 9 10
sleep 0.3
screen_text | grep -qF "COLOR " && fail "a release or a click beside the menu chose an item"
click 9 40
wait_for "COLOR AREA BORDER:"
# The area list's window cell: AREA WINDOW is current; the wheel steps its ink.
click 4 10
wait_for "COLOR AREA WINDOW: LGREY ON BLACK"
wheel_up 4 10
wait_for "COLOR AREA WINDOW: DGREY ON BLACK"
keys Escape
wait_for "Exit TINTMILL, Dont Save"
click 17 40
wait_for "End TINTMILL ?"
click 14 42  # NO: the menu again
wait_gone "End TINTMILL ?"
wait_for "Exit TINTMILL, Dont Save"
click 17 40
wait_for "End TINTMILL ?"
click 14 35  # YES
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc"
terminal_restored || fail "the terminal's modes changed"
reporting_left_off "normal end"
tm kill-server

run_captured
# At a stop the terminal is the shell's: reporting off; continued, on again.
# (A shell without job control may not really stop the program; it leaves
# and enters the session all the same.)
sleep 0.3
before=$(stat -c %s "$SCRATCH/stream")
kill -TSTP "$(prog_pid)"
sleep 0.5
kill -CONT "$(prog_pid)"
sleep 0.5
stream=$(tail -c +$((before + 1)) "$SCRATCH/stream")
[[ "$stream" == *"$OFF"* ]] || fail "SIGTSTP: mouse reporting not switched off"
[[ "${stream#*"$OFF"}" == *"$ON"* ]] || fail "SIGCONT: mouse reporting not switched on again"
wait_for "Exit TINTMILL, Dont Save"
click 17 40
wait_for "End TINTMILL ?"
keys Escape
kill -TERM "$(prog_pid)"
rc=$(wait_exit)
[ "$rc" = 143 ] || fail "SIGTERM: exit code $rc"
reporting_left_off "SIGTERM"
tm kill-server

run_captured
kill -QUIT "$(prog_pid)"
rc=$(wait_exit)
[ "$rc" = 131 ] || fail "SIGQUIT: exit code $rc"
reporting_left_off "SIGQUIT"
echo "PASS"
