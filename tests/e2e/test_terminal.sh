#!/usr/bin/env bash
# The terminal the program meets: one of 80x24, where it asks to grow, holds
# on a message naming the size, ends with Ctrl+C and comes up when the window
# grows; terminal types it cannot paint on (exit 6 with the cause); and the
# order of text and bell in the terminal's byte stream.
source "$(dirname "$0")/lib.sh"

STREAM="$SCRATCH/stream"
# hold_start TERM ARGS...: starts the program with the pane's output copied
# into $STREAM from its first byte.
hold_start() {
  : > "$STREAM"
  HOLD=1 start "$@"
  tm pipe-pane -t "$SESSION" -o "cat >> '$STREAM'"
  sleep 0.2
  touch "$SCRATCH/go"
}
# offset_of BYTES FROM: the byte offset in $STREAM of the first BYTES at or
# after FROM (a fixed string; printf escapes allowed), or -1.
offset_of() {
  local at
  at=$(tail -c +"$(( $2 + 1 ))" "$STREAM" | grep -boaF -- "$(printf "$1")" | head -n 1 | cut -d: -f1)
  [ -n "$at" ] && echo $(( at + $2 )) || echo -1
}
stream_size() { stat -c %s "$STREAM"; }
printf 'COLOR AREA WINDOW WHITE ON BLUE\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"

# ---- 80x24: the request to grow, the message, Ctrl+C ----
SIZE=80x24 hold_start tmux-256color "$GDIR"
wait_for "this one is 80x24."
screen_text | grep -qF "Ctrl+C ends TINTMILL." || fail "the message does not offer Ctrl+C"
[ "$(offset_of '\033[8;25;80t' 0)" -ge 0 ] || fail "no window-size request in the stream: $(od -c "$STREAM" | head -5)"
keys x Escape Enter   # dropped while the terminal is too small
sleep 0.3
screen_text | grep -qF "this one is 80x24." || fail "a key ended the message"
keys C-c
rc=$(wait_exit)
[ "$rc" = 130 ] || fail "Ctrl+C on the message ended with $rc"
terminal_restored || fail "the terminal's modes changed"
# tmux sizes its own windows: the size never changed, so it is not asked back.
[ "$(offset_of '\033[8;24;80t' 0)" = -1 ] || fail "the old size asked back though the size never changed"
tm kill-server

# grown_to_menu: the program started on 80x24, the window grown to 80x25,
# the screen come and the main menu reached.
grown_to_menu() {
  SIZE=80x24 hold_start tmux-256color "$GDIR"
  wait_for "this one is 80x24."
  tm resize-window -t "$SESSION" -x 80 -y 25
  wait_gone "this one is 80x24."
  to_menu
}

# ---- 80x24, then the window grows to 80x25: the screen comes ----
grown_to_menu
quit_from_menu
# The terminal now has the size asked for: at the end it is asked back to 80x24.
[ "$(offset_of '\033[8;24;80t' 0)" -ge 0 ] || fail "the old size was not asked back"
tm kill-server

# ---- the same, ended by a fatal signal: the old size is asked back too ----
grown_to_menu
start_of_end=$(stream_size)
kill -USR1 "$(prog_pid)"   # a fatal signal that dumps no core
rc=$(wait_exit)
[ "$rc" = $((128 + 10)) ] || fail "SIGUSR1 ended with $rc"
terminal_restored || fail "the terminal's modes changed after SIGUSR1"
[ "$(offset_of '\033[8;24;80t' "$start_of_end")" -ge 0 ] || fail "the old size was not asked back after SIGUSR1"
tm kill-server

# ---- an 80x25 terminal is not asked to grow ----
hold_start tmux-256color "$GDIR"
to_menu
grep -qaP '\x1b\[8;\d+;\d+t' "$STREAM" && fail "a window-size request on a terminal large enough"
quit_from_menu
tm kill-server

# ---- terminal types that cannot carry the session ----
for t in "dumb|the terminal type 'dumb' (TERM) cannot move the cursor" \
         "no-such-terminal|the terminal type 'no-such-terminal' (TERM) has no terminfo entry; the ncurses-term package has more"; do
  term=${t%%|*}; message=${t#*|}
  start "$term" "$GDIR" 2>/dev/null
  rc=$(wait_exit)
  [ "$rc" = 6 ] || fail "TERM=$term ended with $rc"
  tm capture-pane -p -J -t "$SESSION" | grep -qF "$message" || fail "TERM=$term: no message naming the cause"
  terminal_restored || fail "TERM=$term: the terminal's modes changed"
  tm kill-server
done
# TERM unset, and standard input not a terminal.
out=$(cd "$SCRATCH" && env -u TERM "$PROG" "$GDIR" 2>&1 </dev/null); rc=$?
[ "$rc" = 6 ] && grep -qF "standard input is not a terminal" <<<"$out" || fail "no terminal: $rc $out"
start tmux-256color "$GDIR"
tm kill-server
rm -f "$SOCK"
tm -f /dev/null new-session -d -s "$SESSION" -x 80 -y 25 \
  "bash -c \"cd '$SCRATCH'; env -u TERM '$PROG' '$GDIR'; echo \\\$? > '$SCRATCH/rc'; sleep 600\""
rc=$(wait_exit)
[ "$rc" = 6 ] || fail "TERM unset ended with $rc"
tm capture-pane -p -J -t "$SESSION" | grep -qF "TERM is not set" || fail "TERM unset: no message naming the cause"
tm kill-server

# ---- the bell comes after its text ----
# The ERROR box of a missing colour file, then the question box of the end.
rm "$TINTMILL_HOME/Tintmill.Cfg"
hold_start tmux-256color "$GDIR"
wait_for "TINTMILL could not find the file TINTMILL.CFG"
sleep 0.3
text_at=$(offset_of "TINTMILL could not find the file TINTMILL.CFG" 0)
bell_at=$(offset_of '\a' 0)
[ "$text_at" -ge 0 ] && [ "$bell_at" -gt "$text_at" ] || fail "the ERROR box's bell ($bell_at) before its text ($text_at)"
to_menu
from=$(stream_size)
keys D
wait_for "End TINTMILL ?"
sleep 0.3
text_at=$(offset_of "End TINTMILL ?" "$from")
bell_at=$(offset_of '\a' "$from")
[ "$text_at" -ge 0 ] && [ "$bell_at" -gt "$text_at" ] || fail "the question's bell ($bell_at) before its text ($text_at)"
keys Enter
[ "$(wait_exit)" = 0 ] || fail "the end after the question"
tm kill-server

# The abort of a missing GoldEd.Cfg: its lines, then the bell.
hold_start tmux-256color "$SCRATCH/no-golded-here"
rc=$(wait_exit)
[ "$rc" = 1 ] || fail "the abort ended with $rc"
sleep 0.2
text_at=$(offset_of "Program aborted" 0)
bell_at=$(offset_of '\a' 0)
[ "$text_at" -ge 0 ] && [ "$bell_at" -gt "$text_at" ] || fail "the abort's bell ($bell_at) before its lines ($text_at)"
tm kill-server
echo PASS
