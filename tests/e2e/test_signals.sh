#!/usr/bin/env bash
# Signals and the terminal: SIGINT, SIGTERM and SIGHUP in every state (the
# ERROR box, the start screen, the main menu, a colour section, a dialog, the
# viewer) end the program with 130, 143 and 129 and leave the terminal as it
# was (modes, main screen, cursor shown); SIGWINCH to a smaller terminal
# shows the size message and back at 80x25 the screen is drawn again as it
# was; a closed terminal ends the program within two seconds.
source "$(dirname "$0")/lib.sh"

CFG="$TINTMILL_HOME/Tintmill.Cfg"
colour_file() { printf 'COLOR AREA WINDOW LGREY ON BLACK\r\n' > "$CFG"; }

# reach STATE: starts the program and brings it into STATE.
reach() {
  case $1 in
    "the ERROR box") rm -f "$CFG" ;;
    *) colour_file ;;
  esac
  start tmux-256color "$GDIR"
  case $1 in
    "the ERROR box") wait_for "Press any key"; return ;;
  esac
  wait_for "Press key or wait"
  [ "$1" = "the start screen" ] && return
  keys x
  wait_for "Exit TINTMILL, Dont Save"
  case $1 in
    "a colour section") keys A; wait_for "COLOR AREA BORDER:" ;;
    "a dialog") keys L; wait_for "LOAD CONFIGURATION" ;;
    "the viewer") keys F1; wait_for "Global Keys:"; keys F2; wait_for "USERNAME Wim Tarrow" ;;
  esac
}

# left_cleanly WHAT: the terminal's modes as before, the main screen back, the cursor shown.
left_cleanly() {
  terminal_restored || fail "$1: the terminal's modes changed"
  [ "$(tm display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "$1: still on the alternate screen"
  [ "$(tm display -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "$1: the cursor is hidden"
  screen_text | grep -qF "Exit TINTMILL" && fail "$1: the program's screen was left behind"
  return 0
}

runs=0
for state in "the ERROR box" "the start screen" "the main menu" "a colour section" "a dialog" "the viewer"; do
  for sig in INT:130 TERM:143 HUP:129; do
    reach "$state"
    kill -"${sig%%:*}" "$(prog_pid)"
    rc=$(wait_exit)
    [ "$rc" = "${sig#*:}" ] || fail "SIG${sig%%:*} in $state: exit code $rc"
    left_cleanly "SIG${sig%%:*} in $state"
    tm kill-server
    runs=$((runs + 1))
  done
done
echo "signals: $runs runs (6 states x SIGINT, SIGTERM, SIGHUP), each with its exit code and the terminal restored"

# SIGWINCH: smaller, then back to 80x25.
reach "the main menu"
before=$(screen_ansi | head -n 24)
tm resize-window -t "$SESSION" -x 60 -y 20
wait_for "TINTMILL needs a terminal of"
wait_for "this one is 60x20."
screen_text | grep -qF "Exit TINTMILL" && fail "the menu still shows on a 60x20 terminal"
# Keys typed meanwhile are not delivered.
keys D
tm resize-window -t "$SESSION" -x 80 -y 25
wait_for "Exit TINTMILL, Dont Save"
for ((i = 0; i < 40; i++)); do [ "$(screen_ansi | head -n 24)" = "$before" ] && break; sleep 0.05; done
[ "$(screen_ansi | head -n 24)" = "$before" ] || fail "the screen at 80x25 again differs from before the resize"
screen_text | grep -qF "End TINTMILL ?" && fail "a key typed on the small terminal was delivered"
keys D; wait_for "End TINTMILL ?"; keys Enter
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc after the resizes"
left_cleanly "after the resizes"
tm kill-server
echo "resize: the size message at 60x20, the same screen at 80x25 again"

# A closed terminal: the process is gone within two seconds.
for how in kill-server kill-window; do
  reach "the main menu"
  pid=$(prog_pid)
  if [ "$how" = kill-server ]; then tm kill-server; else tm kill-window -t "$SESSION:0"; fi
  for ((i = 0; i < 40; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    cpu=$(ps -o %cpu= -p "$pid")
    kill -KILL "$pid"
    fail "tmux $how: the program still ran after two seconds (CPU $cpu %)"
  fi
  tm kill-server 2>/dev/null
done
echo "closed terminal: the program ended within two seconds after tmux kill-server and kill-window"
echo ok
