# Helpers of the end-to-end tests: each test runs the built program in a
# detached tmux session of 80x25 in a scratch directory, sends keys and waits
# for what the screen must show. The program's files (Tintmill.Cfg,
# Tintmill.Res) live in TINTMILL_HOME, the scratch directory's data/, never
# in the user's own ~/.config/tintmill. GoldED's directory GDIR holds the
# demo's golded.cfg without its COLOR lines, so a first start shows the
# ERROR box and the built-in colours the tests start from (PLAIN_CFG keeps
# a copy of it); DEMO_CFG is the demo's configuration as it is shipped,
# colours and all.
set -u
BIN=${1:?path of the built tintmill}
SRC=${2:?source directory}
export LC_ALL=C.UTF-8
SCRATCH=$(mktemp -d /tmp/tintmill-e2e-XXXXXX)
SOCK="$SCRATCH/tmux.sock"
SESSION=t
export HOME="$SCRATCH/home"
export TINTMILL_HOME="$SCRATCH/data"
unset XDG_CONFIG_HOME
mkdir -p "$HOME" "$TINTMILL_HOME" "$SCRATCH/prog" "$SCRATCH/golded"
cp "$BIN" "$SCRATCH/prog/tintmill"
DEMO_CFG="$SRC/demo/golded.cfg"
PLAIN_CFG="$SCRATCH/plain-golded.cfg"
grep -v '^COLOR ' "$DEMO_CFG" >"$PLAIN_CFG"
cp "$PLAIN_CFG" "$SCRATCH/golded/golded.cfg"
PROG="$SCRATCH/prog/tintmill"
GDIR="$SCRATCH/golded"

tm() { tmux -u -S "$SOCK" "$@"; }
cleanup() { tm kill-server 2>/dev/null; rm -rf "$SCRATCH"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tm capture-pane -p -t "$SESSION" >&2 2>/dev/null
  exit 1
}

# start TERM ARGS...: runs the program (with the TINTMILL_HOME of now); its
# exit code lands in $SCRATCH/rc.
# RUN_AS, when set, is a command prefix (e.g. setpriv ...) put before it.
# SIZE (COLSxROWS) sets the terminal's size, 80x25 unless given. With
# HOLD set the program starts only once the file $SCRATCH/go exists (so
# that a pipe-pane can be in place before its first byte). ERR, when set,
# names a file the program's standard error goes to.
start() {
  local term=$1; shift
  rm -f "$SCRATCH/rc" "$SCRATCH/go"
  local size=${SIZE:-80x25}
  local hold=""
  [ -n "${HOLD:-}" ] && hold="while [ ! -e '$SCRATCH/go' ]; do sleep 0.02; done; "
  local cmd="cd '$SCRATCH'; ${hold}stty -g > '$SCRATCH/stty.before'; TERM=$term TINTMILL_HOME='$TINTMILL_HOME' ${RUN_AS:-}'$PROG'"
  for a in "$@"; do cmd+=" '$a'"; done
  [ -n "${ERR:-}" ] && cmd+=" 2>'$ERR'"
  cmd+="; echo \\\$? > '$SCRATCH/rc.tmp'; stty -g > '$SCRATCH/stty.after'; mv '$SCRATCH/rc.tmp' '$SCRATCH/rc'; sleep 600"
  # A server just killed may still be going; without its socket the new
  # session cannot reach it and starts a server of its own.
  rm -f "$SOCK"
  tm -f /dev/null new-session -d -s "$SESSION" -x "${size%x*}" -y "${size#*x}" "bash -c \"$cmd\""
  tm set-option -g escape-time 0 >/dev/null
}

# prog_pid: the process id of the program running in the session.
prog_pid() { pgrep -P "$(tm display -p -t "$SESSION" '#{pane_pid}')" | head -n 1; }

screen_text() { tm capture-pane -p -t "$SESSION"; }
screen_ansi() { tm capture-pane -p -e -t "$SESSION"; }

# wait_for TEXT [SECONDS]: until the screen shows TEXT (a fixed string).
wait_for() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    screen_text | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  fail "screen never showed: $text"
}

# wait_gone TEXT [SECONDS]: until the screen no longer shows TEXT.
wait_gone() {
  local text=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    screen_text | grep -qF -- "$text" || return 0
    sleep 0.05
  done
  fail "screen still shows: $text"
}

keys() { tm send-keys -t "$SESSION" "$@"; }

# terminal_restored: the terminal's modes after the program are those before it.
terminal_restored() { cmp -s "$SCRATCH/stty.before" "$SCRATCH/stty.after"; }

# wait_exit [SECONDS]: until the program ended; prints its exit code.
wait_exit() {
  local limit=${1:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    [ -s "$SCRATCH/rc" ] && { cat "$SCRATCH/rc"; return 0; }
    sleep 0.05
  done
  fail "the program did not end"
}

# to_menu: past what comes before the main menu (the ERROR box when there is
# no colour file, the start screen), each ended by a key, until the menu
# shows. "x" chooses nothing in the menu.
to_menu() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen_text | grep -qF "Exit TINTMILL, Dont Save" && return 0
    screen_text | grep -qE "Press any key|TINTMILL" && keys x
    sleep 0.1
  done
  fail "the main menu never came"
}

# quit_from_menu: "D" and Enter in the main menu end the program with exit
# code 0 and the terminal's modes as they were.
quit_from_menu() {
  local rc
  keys D
  wait_for "End TINTMILL ?"
  keys Enter
  rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "exit code $rc"
  terminal_restored || fail "the terminal's modes changed"
}

# update_from_menu: "Exit TINTMILL, Save Colors" in the main menu, no stored
# set, and the update of GoldED asked for.
update_from_menu() {
  keys C
  wait_for "Save Setup In TINTMILL ?"
  keys N
  wait_for "Update GoldEd ?"
  keys Y
}

# save_colors_and_end: from a colour section, Esc to the menu, then "Exit
# TINTMILL, Save Colors" with no stored set, an update of GoldED and the end;
# the program ends with 0. Prints the path of the colour file it wrote.
save_colors_and_end() {
  local rc cfg
  keys Escape
  wait_for "Exit TINTMILL, Save Colors"
  update_from_menu
  wait_for "End TINTMILL ?"
  keys Y
  rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "exit code $rc"
  cfg=$(find "$TINTMILL_HOME" -maxdepth 1 -iname tintmill.cfg | head -1)
  [ -n "$cfg" ] || fail "no colour file was written"
  echo "$cfg"
}
