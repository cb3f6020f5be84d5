#!/usr/bin/env bash
# The fatal signals: every signal whose default action ends the process
# (SIGQUIT, SIGABRT, SIGSEGV, ... and the real-time ones), sent to the
# program in its full-screen session, gives the terminal back (modes as
# before, the main screen, the cursor shown) and ends the program by that
# same signal. CHOOSE runs killed by such signals leave no temporary file.
# After a stop and fg, the exit banner lands below the user's earlier lines.
# Core dumps are switched off (ulimit -c 0) for the signals that make one.
source "$(dirname "$0")/lib.sh"

printf 'COLOR AREA WINDOW LGREY ON BLACK\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"

# start_reporting: runs the program under perl, which writes the signal that
# ended it (0 for none) to $SCRATCH/sig and its exit code to $SCRATCH/rc.
start_reporting() {
  rm -f "$SCRATCH/rc" "$SCRATCH/sig"
  local cmd="cd '$SCRATCH'; ulimit -c 0; stty -g > '$SCRATCH/stty.before';"
  cmd+=" TERM=tmux-256color perl -e 'system @ARGV; open my \\\$f, q(>), q($SCRATCH/sig); print \\\$f (\\\$? & 127);'"
  cmd+=" '$PROG' '$GDIR'; stty -g > '$SCRATCH/stty.after'; echo 0 > '$SCRATCH/rc'; sleep 600"
  rm -f "$SOCK"
  tm -f /dev/null new-session -d -s "$SESSION" -x 80 -y 25 "bash -c \"$cmd\""
  tm set-option -g escape-time 0 >/dev/null
}
program_pid() { pgrep -P "$(pgrep -P "$(tm display -p -t "$SESSION" '#{pane_pid}')" | head -n 1)" | head -n 1; }

runs=0
for name in QUIT ABRT SEGV BUS FPE ILL TRAP SYS USR1 USR2 ALRM VTALRM PROF XCPU IO PWR STKFLT RTMIN RTMAX; do
  number=$(kill -l "$name")
  start_reporting
  wait_for "Press key or wait"
  kill -s "$name" "$(program_pid)"
  wait_exit >/dev/null
  [ "$(cat "$SCRATCH/sig")" = "$number" ] || fail "SIG$name: ended by signal $(cat "$SCRATCH/sig"), not $number"
  terminal_restored || fail "SIG$name: the terminal's modes changed"
  [ "$(tm display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "SIG$name: still on the alternate screen"
  [ "$(tm display -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "SIG$name: the cursor is hidden"
  screen_text | grep -qF "Press key or wait" && fail "SIG$name: the program's screen was left behind"
  tm kill-server
  runs=$((runs + 1))
done
echo "fatal signals: $runs signals, each ending the program by itself with the terminal restored"

# CHOOSE killed by fatal signals while it rewrites a 2 MB GoldEd.Cfg: never
# a temporary file left behind.
source "$(dirname "$0")/stored_sets.sh"
make_res "$TINTMILL_HOME/Tintmill.Res" 036 "4:Four"
{ cat "$SRC/demo/golded.cfg"; seq -f '; a comment line to make the file long, number %g' 40000; } > "$SCRATCH/big.cfg"
temp_files() { find "$TINTMILL_HOME" "$GDIR" -name '.tintmill-*'; }
ended=0
signals=(QUIT USR1 ALRM TERM)
for ((n = 0; n < 60; n++)); do
  cp "$SCRATCH/big.cfg" "$GDIR/golded.cfg"
  (ulimit -c 0; exec "$PROG" "$GDIR" CHOOSE >/dev/null 2>&1 </dev/null) &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 40)))"
  kill -s "${signals[n % 4]}" "$pid" 2>/dev/null
  { wait "$pid"; } 2>/dev/null; st=$?
  [ "$st" = 0 ] || [ "$st" = $((128 + $(kill -l "${signals[n % 4]}"))) ] || fail "CHOOSE run $n: exit status $st"
  [ "$st" != 0 ] && ended=$((ended + 1))
  [ -z "$(temp_files)" ] || fail "CHOOSE run $n (SIG${signals[n % 4]}): a temporary file was left: $(temp_files)"
done
echo "CHOOSE under SIGQUIT, SIGUSR1, SIGALRM, SIGTERM: 60 runs, $ended ended by the signal, no temporary file left"

# A stop and fg: the banner below the lines the shell showed before.
rm -f "$SOCK"
tm -f /dev/null new-session -d -s "$SESSION" -x 80 -y 25 "env -i HOME='$HOME' TINTMILL_HOME='$TINTMILL_HOME' LC_ALL=C.UTF-8 PATH=/usr/bin:/bin TERM=screen bash --norc --noprofile -i"
tm set-option -g escape-time 0 >/dev/null
keys 'echo first-line; echo second-line' Enter
wait_for second-line
keys "TERM=tmux-256color '$PROG' '$GDIR'" Enter
wait_for "Press key or wait"
keys x
wait_for "Exit TINTMILL, Dont Save"
pid=$(pgrep -P "$(tm display -p -t "$SESSION" '#{pane_pid}')" | head -n 1)
kill -TSTP "$pid"
wait_for Stopped
keys fg Enter
wait_for "Exit TINTMILL, Dont Save"
keys D; wait_for "End TINTMILL ?"; keys Enter
wait_for "TINTMILL Ver.1.00"
text=$(screen_text)
grep -qF first-line <<<"$text" && grep -qF second-line <<<"$text" || fail "after fg the user's earlier lines are gone"
banner=$(grep -nF "TINTMILL Ver.1.00" <<<"$text" | cut -d: -f1)
fgline=$(grep -nE '# fg$' <<<"$text" | cut -d: -f1)
[ -n "$fgline" ] && ((banner > fgline)) || fail "the exit banner (line $banner) is not below the fg command (line $fgline)"
tm kill-server
echo "stop and fg: the exit banner below the user's earlier lines"
echo ok
