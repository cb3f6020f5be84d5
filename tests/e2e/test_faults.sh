#!/usr/bin/env bash
# What a disk, a signal or a strange file can do to the built program's
# updates of GoldEd.Cfg, Tintmill.Cfg and Tintmill.Res: SIGKILL at random
# instants (CHOOSE runs, and the save and the update of the exit questions),
# a full disk, a read-only file system, a directory where a file should be,
# an unreadable GoldEd.Cfg, one that vanishes after start-up, a GoldED
# directory its user may not write. After each: no file missing, empty or
# partial, the old content kept where a write failed, the message and the
# exit code. The counts go to standard output and to robustness-report.txt
# in the directory the test runs in (the build directory under ctest).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

REPORT=$PWD/robustness-report.txt
: > "$REPORT"
report() { echo "$*"; echo "$*" >> "$REPORT"; }

MOUNTS=()
unmount_all() { local m; for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null; done; }
trap 'unmount_all; cleanup' EXIT

DATA_DIR="$TINTMILL_HOME"
RES="$DATA_DIR/Tintmill.Res"
CFG="$DATA_DIR/Tintmill.Cfg"
GCFG="$GDIR/golded.cfg"
NOBODY="setpriv --reuid=nobody --regid=nogroup --clear-groups "
REF="$SCRATCH/ref"
mkdir -p "$REF"

# A GoldEd.Cfg of about 2 MB, so that its backup and its rewrite take long
# enough for kills to land inside them; it holds a wrong include.
{ cat "$SRC/demo/golded.cfg"; seq -f '; a comment line to make the file long, number %g' 40000
  echo "INCLUDE /elsewhere/TINTMILL.CFG"; echo "AREADEF LAST \"Last\" 0 Echo Squish ~/fido/msgbase/last ."; } > "$REF/old.cfg"
printf 'COLOR AREA BORDER LGREEN ON BLACK\r\n' > "$REF/old.tintmill"
make_res "$REF/res" 036 "4:Four" "17:Seventeen"
# Elements 54..88 of their own: slot 1's go with its save, the others' stay.
add_plus "$REF/res" "1:60:022" "4:65:036" "17:88:117"

# The screen with wrapped lines joined, so that long messages are found whole.
joined_text() { tm capture-pane -p -J -t "$SESSION"; }
temp_files() { find "$DATA_DIR" "$GDIR" -name '.tintmill-*' 2>/dev/null; }
same() { cmp -s "$1" "$2"; }
# one_of FILE REF...: FILE equals one of the REFs.
one_of() { local f=$1 r; shift; for r in "$@"; do same "$f" "$r" && return 0; done; return 1; }
# random_sleep MICROS: sleeps a random time of up to MICROS microseconds.
random_sleep() { sleep "$(printf '0.%06d' $(( (RANDOM * 32768 + RANDOM) % ($1 + 1) )))"; }
now_us() { echo $(( $(date +%s%N) / 1000 )); }

# ---- SIGKILL at random instants of CHOOSE ----------------------------------------
cp "$REF/res" "$RES"; cp "$REF/old.tintmill" "$CFG"; cp "$REF/old.cfg" "$GCFG"
# The kills fall anywhere in the longest of three whole runs, and a little after.
run_us=0
for i in 1 2 3; do
  cp "$REF/old.cfg" "$GCFG"; rm -f "$GDIR/GoldEd.Bak"
  begin=$(now_us)
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>&1 </dev/null || fail "an uninterrupted CHOOSE run failed"
  took=$(( $(now_us) - begin )); ((took > run_us)) && run_us=$took
done
cp "$GCFG" "$REF/new.cfg"
[ "$(tail -n 1 "$REF/new.cfg")" = "INCLUDE $DATA_DIR/Tintmill.Cfg" ] || fail "CHOOSE did not write the include"
# The two colour files a pick can give.
for ((i = 0; i < 60; i++)); do
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>&1 </dev/null
  slot=$(grep -ao 'Configuration #[0-9]*' "$CFG" | tr -dc 0-9)
  cp "$CFG" "$REF/pick$slot"
  [ -e "$REF/pick4" ] && [ -e "$REF/pick17" ] && break
done
[ -e "$REF/pick4" ] && [ -e "$REF/pick17" ] || fail "sixty picks never gave both slots"

runs=300 killed=0 midwrite=0 rewrites=0 intact=0 kept_old=0
for ((n = 0; n < runs; n++)); do
  # Every other run starts from a GoldEd.Cfg that needs the rewrite.
  if ((n % 2 == 0)); then cp "$REF/old.cfg" "$GCFG"; rm -f "$GDIR/GoldEd.Bak"; rewrites=$((rewrites + 1))
  else cp "$REF/new.cfg" "$GCFG"; fi
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>&1 </dev/null &
  pid=$!
  random_sleep $((run_us * 3 / 2))
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null; [ $? = 137 ] && killed=$((killed + 1))
  [ -n "$(temp_files)" ] && midwrite=$((midwrite + 1))
  temp_files | xargs -r rm -f
  one_of "$GCFG" "$REF/old.cfg" "$REF/new.cfg" || fail "CHOOSE run $n: GoldEd.Cfg is damaged ($(stat -c %s "$GCFG") bytes)"
  ((n % 2 == 1)) && ! same "$GCFG" "$REF/new.cfg" && fail "CHOOSE run $n: a GoldEd.Cfg that needed nothing was changed"
  ((n % 2 == 0)) && same "$GCFG" "$REF/old.cfg" && kept_old=$((kept_old + 1))
  [ ! -e "$GDIR/GoldEd.Bak" ] || same "$GDIR/GoldEd.Bak" "$REF/old.cfg" || fail "CHOOSE run $n: GoldEd.Bak is damaged"
  one_of "$CFG" "$REF/old.tintmill" "$REF/pick4" "$REF/pick17" || fail "CHOOSE run $n: Tintmill.Cfg is damaged"
  same "$RES" "$REF/res" || fail "CHOOSE run $n: Tintmill.Res changed"
  intact=$((intact + 1))
done
report "SIGKILL during CHOOSE: $runs runs ($rewrites needing the rewrite of a 2 MB GoldEd.Cfg), $killed killed before their end, $midwrite of them in the middle of a write, $kept_old rewrites killed before the new GoldEd.Cfg was in place; files intact after $intact of $runs"
((killed > 0)) || fail "no kill came before the end of a run"

# ---- SIGINT, SIGTERM, SIGHUP at random instants of CHOOSE -----------------------------
# These may end the run, but never leave a temporary file behind.
runs=90 ended=0 intact=0
signals=(INT TERM HUP); codes=(130 143 129)
for ((n = 0; n < runs; n++)); do
  cp "$REF/old.cfg" "$GCFG"; rm -f "$GDIR/GoldEd.Bak"
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>&1 </dev/null &
  pid=$!
  random_sleep $((run_us * 3 / 2))
  kill -"${signals[n % 3]}" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null; st=$?
  [ "$st" = 0 ] || [ "$st" = "${codes[n % 3]}" ] || fail "SIG${signals[n % 3]} run $n: exit status $st"
  [ "$st" != 0 ] && ended=$((ended + 1))
  [ -z "$(temp_files)" ] || fail "SIG${signals[n % 3]} run $n: a temporary file was left: $(temp_files)"
  one_of "$GCFG" "$REF/old.cfg" "$REF/new.cfg" || fail "SIG${signals[n % 3]} run $n: GoldEd.Cfg is damaged"
  [ ! -e "$GDIR/GoldEd.Bak" ] || same "$GDIR/GoldEd.Bak" "$REF/old.cfg" || fail "SIG${signals[n % 3]} run $n: GoldEd.Bak is damaged"
  one_of "$CFG" "$REF/old.tintmill" "$REF/pick4" "$REF/pick17" || fail "SIG${signals[n % 3]} run $n: Tintmill.Cfg is damaged"
  intact=$((intact + 1))
done
report "SIGINT/SIGTERM/SIGHUP during CHOOSE: $runs runs, $ended ended by the signal, no temporary file left; files intact after $intact of $runs"

# ---- SIGKILL during the save and the update of the exit questions -------------------
# to_menu: starts the program and waits for the main menu.
to_menu() {
  start tmux-256color "$@"
  local i text
  for ((i = 0; i < 200; i++)); do
    text=$(joined_text)
    grep -qF "Exit TINTMILL, Dont Save" <<<"$text" && return 0
    grep -qF "Press key or wait" <<<"$text" && keys x
    grep -qF "Press any key" <<<"$text" && keys x
    sleep 0.05
  done
  fail "the main menu never came"
}
# exit_questions SAVE: Exit, Save Colors; YES or NO to the save.
exit_questions() {
  keys c
  wait_for "Save Setup In TINTMILL ?"
  keys "$1"
}

# Slot 4 gives READER TAGLINE a colour of its own: its file has the GoldED+ block.
grep -aq "^; GoldED+ colours" "$REF/pick4" || fail "slot 4 was written without its GoldED+ block"
cp "$REF/pick4" "$CFG"
runs=40 killed=0 midwrite=0 intact=0 kept_old=0
for ((n = 0; n < runs; n++)); do
  cp "$REF/res" "$RES"; cp "$RES" "$REF/res.before"; cp "$CFG" "$REF/cfg.before"
  if ((n % 4 < 2)); then cp "$REF/old.cfg" "$GCFG"; rm -f "$GDIR/GoldEd.Bak"; else cp "$REF/new.cfg" "$GCFG"; fi
  to_menu "$GDIR"
  pid=$(prog_pid)
  name="Killed $n"
  if ((n % 2 == 0)); then
    # The save: slot 1 named, Enter writes Tintmill.Res.
    exit_questions y
    wait_for "SAVE CONFIGURATION"
    keys Enter
    keys "$name"
    wait_for "$name"
    keys Enter
    random_sleep 20000
  else
    exit_questions n
    wait_for "Update GoldEd ?"
    keys y
    random_sleep $((run_us * 3 / 2))
  fi
  kill -KILL "$pid" 2>/dev/null && killed=$((killed + 1))
  rc=$(wait_exit)
  [ "$rc" = 137 ] || [ "$rc" = 0 ] || fail "interactive run $n: exit code $rc"
  tm kill-server
  [ -n "$(temp_files)" ] && midwrite=$((midwrite + 1))
  temp_files | xargs -r rm -f
  # Tintmill.Res: as it was, or slot 1 alone changed and named.
  [ "$(stat -c %s "$RES")" = 2784 ] || fail "interactive run $n: Tintmill.Res is $(stat -c %s "$RES") bytes"
  ((n % 2 == 0)) && same "$RES" "$REF/res.before" && kept_old=$((kept_old + 1))
  ((n % 2 == 1)) && same "$CFG" "$REF/cfg.before" && kept_old=$((kept_old + 1))
  if ! same "$RES" "$REF/res.before"; then
    ((n % 2 == 0)) || fail "interactive run $n: Tintmill.Res changed without a save"
    cmp -s <(res_without_slot "$RES" 1) <(res_without_slot "$REF/res.before" 1) || fail "interactive run $n: other slots changed"
    [ "$(res_plus "$RES" 1 60)" = unset ] || fail "interactive run $n: slot 1 kept its old extension record"
    [ "$(res_name "$RES" 1)" = "$name" ] || fail "interactive run $n: slot 1 is '$(res_name "$RES" 1)'"
  fi
  one_of "$GCFG" "$REF/old.cfg" "$REF/new.cfg" || fail "interactive run $n: GoldEd.Cfg is damaged"
  [ ! -e "$GDIR/GoldEd.Bak" ] || same "$GDIR/GoldEd.Bak" "$REF/old.cfg" || fail "interactive run $n: GoldEd.Bak is damaged"
  if ! same "$CFG" "$REF/cfg.before"; then
    ((n % 2 == 1)) || fail "interactive run $n: Tintmill.Cfg changed without an update"
    # The same colours again: as many CR LF lines as before (the 58, then
    # the GoldED+ block slot 4 brings), the last one whole.
    lines=$(wc -l <"$REF/cfg.before")
    [ "$(grep -c $'\r$' "$CFG")" = "$lines" ] && [ "$(wc -l <"$CFG")" = "$lines" ] ||
      fail "interactive run $n: Tintmill.Cfg is partial"
    [ "$(tail -n 1 "$CFG")" = "$(tail -n 1 "$REF/cfg.before")" ] || fail "interactive run $n: Tintmill.Cfg lacks its last line"
  fi
  intact=$((intact + 1))
done
report "SIGKILL during the save dialog and Update GoldEd: $runs runs, $midwrite of them in the middle of a write, $kept_old before the new file was in place; files intact after $intact of $runs"

# ---- failures with a message: helpers ---------------------------------------------------
cases=0
passed() { cases=$((cases + 1)); report "  held: $1"; }
snapshot() { rm -rf "$REF/snap"; mkdir "$REF/snap"; cp -a "$@" "$REF/snap/"; }
unchanged() { local f; for f in "$@"; do same "$f" "$REF/snap/$(basename "$f")" || fail "$CASE: $f changed"; done; }
no_temp() { [ -z "$(temp_files)" ] || fail "$CASE: temporary files left: $(temp_files)"; }
reset_files() {
  rm -rf "$GDIR"/* "$GDIR"/.tintmill-* ; cp "$SRC/demo/golded.cfg" "$GCFG"
  cp "$REF/res" "$RES"; cp "$REF/old.tintmill" "$CFG"
}
# update_interactively ARGS: the exit questions with NO to the save and YES
# to the update; leaves the exit code in $rc and the screen in $text.
update_interactively() {
  to_menu "$GDIR"
  exit_questions n
  wait_for "Update GoldEd ?"
  keys y
  local i
  for ((i = 0; i < 200; i++)); do
    [ -s "$SCRATCH/rc" ] && break
    screen_text | grep -qF "End TINTMILL ?" && break
    sleep 0.05
  done
  if [ ! -s "$SCRATCH/rc" ]; then keys y; fi
  rc=$(wait_exit)
  text=$(joined_text)
  tm kill-server
  RUN_AS=
}
expect() {
  [ "$rc" = "$1" ] || fail "$CASE: exit code $rc, expected $1; screen: $text"
  shift
  local t; for t in "$@"; do grep -qF -- "$t" <<<"$text" || fail "$CASE: the screen lacks '$t': $text"; done
}
report "Failures with a message:"

# ---- a GoldEd.Cfg that vanishes between start-up and the update -----------------------
CASE="GoldEd.Cfg removed after start-up"
reset_files; snapshot "$RES"
to_menu "$GDIR"
rm "$GCFG"
exit_questions n; wait_for "Update GoldEd ?"; keys y
rc=$(wait_exit); text=$(joined_text); tm kill-server
expect 2 "$GDIR/golded.cfg not found" "Program aborted"
[ ! -e "$GCFG" ] && [ ! -e "$GDIR/GoldEd.Bak" ] || fail "$CASE: a GoldEd.Cfg or backup was made: $(ls "$GDIR")"
[ "$(wc -l < "$CFG")" = 58 ] || fail "$CASE: the colour file was not written first"
unchanged "$RES"; no_temp; passed "$CASE: \"PATH not found\", \"Program aborted\", exit 2, nothing created in GoldED's directory"

# ---- a directory where the backup should be (stops root too) ---------------------------
CASE="a directory named GoldEd.Bak"
reset_files; mkdir "$GDIR/GoldEd.Bak"; snapshot "$GCFG"
update_interactively
expect 5 "$GDIR/GoldEd.Bak is not a regular file" "Program aborted"
unchanged "$GCFG"; no_temp; rmdir "$GDIR/GoldEd.Bak"; passed "$CASE: \"PATH is not a regular file\", exit 5, GoldEd.Cfg as it was"

# ---- a directory where Tintmill.Res should be -------------------------------------------
CASE="a directory named Tintmill.Res"
reset_files; rm "$RES"; mkdir "$RES"
start tmux-256color "$GDIR"; rc=$(wait_exit); text=$(joined_text); tm kill-server
expect 5 "TINTMILL: open $RES: not a regular file"
terminal_restored || fail "$CASE: the terminal's modes changed"
rmdir "$RES"; passed "$CASE: \"TINTMILL: open PATH: not a regular file\", exit 5, terminal restored"

# ---- as a user who may not read or write ----------------------------------------------------
if id nobody >/dev/null 2>&1 && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
  chmod 755 "$SCRATCH" "$DATA_DIR" "$GDIR"
  chmod 777 "$DATA_DIR"
  CASE="an unreadable GoldEd.Cfg at start-up"
  reset_files; chmod 666 "$RES" "$CFG"; chmod 000 "$GCFG"
  out=$($NOBODY "$PROG" "$GDIR" 2>&1 </dev/null); rc=$?; text=$out
  expect 1 "Could not find GoldEd.Cfg in $GDIR/" "Program aborted"
  passed "$CASE: the \"Could not find GoldEd.Cfg\" abort, exit 1"

  CASE="GoldEd.Cfg made unreadable after start-up"
  reset_files; chmod 666 "$RES" "$CFG"; chmod 644 "$GCFG"; snapshot "$GCFG"
  RUN_AS=$NOBODY to_menu "$GDIR"
  chmod 000 "$GCFG"
  exit_questions n; wait_for "Update GoldEd ?"; keys y
  rc=$(wait_exit); text=$(joined_text); tm kill-server
  expect 5 "$GCFG not found" "Program aborted"
  chmod 644 "$GCFG"; unchanged "$GCFG"; [ ! -e "$GDIR/GoldEd.Bak" ] || fail "$CASE: a backup was made"
  passed "$CASE: \"PATH not found\", exit 5 (access denied), GoldEd.Cfg as it was"

  CASE="a GoldED directory its user may not write"
  reset_files; chmod 666 "$RES" "$CFG"; chmod 644 "$GCFG"; chmod 555 "$GDIR"; snapshot "$GCFG"
  RUN_AS=$NOBODY update_interactively
  expect 5 "$GDIR/GoldEd.Bak could not be written: Permission denied" "Program aborted"
  unchanged "$GCFG"; [ "$(wc -l < "$CFG")" = 58 ] || fail "$CASE: the colour file was not written"
  no_temp; chmod 755 "$GDIR"; passed "$CASE: message, exit code by its reason, GoldEd.Cfg as it was"

  CASE="a data directory its user may not write (the save)"
  reset_files; chmod 644 "$RES" "$CFG"; chmod 755 "$DATA_DIR"; snapshot "$RES"
  RUN_AS=$NOBODY to_menu "$GDIR"
  exit_questions y; wait_for "SAVE CONFIGURATION"; keys Enter; keys "No room"; wait_for "No room"; keys Enter
  rc=$(wait_exit); text=$(joined_text); tm kill-server
  expect 5 "TINTMILL: write $RES: Permission denied"
  unchanged "$RES"; terminal_restored || fail "$CASE: the terminal's modes changed"
  chmod 777 "$DATA_DIR"; passed "$CASE: \"TINTMILL: write PATH: Permission denied\", exit 5, Tintmill.Res as it was"
else
  report "  skipped the unprivileged cases: no user nobody or no setpriv"
fi
chmod 755 "$GDIR" "$DATA_DIR"

# ---- a full disk and a read-only file system --------------------------------------------------
# small_fs DIR KIB: a tmpfs of KIB KiB on DIR; false where mounting is not allowed.
small_fs() { mkdir -p "$1" && mount -t tmpfs -o "size=${2}k" tmpfs "$1" 2>/dev/null && MOUNTS+=("$1"); }
# fill_to DIR KIB: fills DIR's file system until KIB KiB are left.
fill_to() {
  local avail; avail=$(( $(stat -f -c '%a * %S / 1024' "$1") ))
  ((avail > $2)) && fallocate -l "$(( (avail - $2) * 1024 ))" "$1/filler"
  return 0
}
if small_fs "$SCRATCH/fullg" 8192; then
  # GoldED's directory full: no room for the backup.
  CASE="a full disk under GoldED's directory"
  GDIR_SAVED=$GDIR; GDIR="$SCRATCH/fullg"; GCFG="$GDIR/golded.cfg"
  cp "$REF/old.cfg" "$GCFG"; cp "$REF/old.tintmill" "$CFG"; fill_to "$GDIR" 0; snapshot "$GCFG"
  update_interactively
  expect 101 "$GDIR/GoldEd.Bak could not be written: No space left on device" "Program aborted"
  unchanged "$GCFG"; no_temp; passed "$CASE: message, exit code by its reason, GoldEd.Cfg as it was"

  # Room for the backup but not for the new GoldEd.Cfg.
  CASE="a disk that fills up between the backup and the rewrite"
  rm -f "$GDIR/filler" "$GDIR/GoldEd.Bak"
  size_k=$(( ($(stat -c %s "$GCFG") + 1023) / 1024 ))
  fill_to "$GDIR" $((size_k + 8)); snapshot "$GCFG"
  update_interactively
  expect 101 "$GCFG could not be written: No space left on device" "Program aborted"
  unchanged "$GCFG"; same "$GDIR/GoldEd.Bak" "$GCFG" || fail "$CASE: the backup is not the old GoldEd.Cfg"
  no_temp; passed "$CASE: message, exit code by its reason, GoldEd.Cfg as it was, GoldEd.Bak its copy"

  # A read-only file system stops root too.
  CASE="a read-only GoldED file system"
  rm -f "$GDIR/filler" "$GDIR/GoldEd.Bak"; mount -o remount,ro "$GDIR"; snapshot "$GCFG"
  update_interactively
  expect 5 "$GDIR/GoldEd.Bak could not be written: Read-only file system" "Program aborted"
  unchanged "$GCFG"; passed "$CASE: message, exit code by its reason, GoldEd.Cfg as it was"
  GDIR=$GDIR_SAVED; GCFG="$GDIR/golded.cfg"

  # The data directory full: the save and the colour file fail.
  HOME_SAVED=$TINTMILL_HOME; DATA_DIR="$SCRATCH/fullp"; export TINTMILL_HOME=$DATA_DIR
  small_fs "$DATA_DIR" 512 || fail "the second tmpfs"
  RES="$DATA_DIR/Tintmill.Res"; CFG="$DATA_DIR/Tintmill.Cfg"
  cp "$REF/res" "$RES"; cp "$REF/pick17" "$CFG"
  reset_files; cp "$REF/pick17" "$CFG"; fill_to "$DATA_DIR" 0; snapshot "$RES" "$CFG" "$GCFG"
  CASE="a full disk under the data directory (the save)"
  to_menu "$GDIR"
  exit_questions y; wait_for "SAVE CONFIGURATION"; keys Enter; keys "No room"; wait_for "No room"; keys Enter
  rc=$(wait_exit); text=$(joined_text); tm kill-server
  expect 101 "TINTMILL: write $RES: No space left on device"
  unchanged "$RES"; no_temp; passed "$CASE: \"TINTMILL: write PATH: No space left on device\", exit 101, Tintmill.Res as it was"

  CASE="a full disk under the data directory (the colour file)"
  update_interactively
  expect 101 "$CFG could not be written: No space left on device" "Program aborted"
  unchanged "$CFG" "$GCFG"; [ ! -e "$GDIR/GoldEd.Bak" ] || fail "$CASE: GoldEd.Cfg was touched"
  no_temp; passed "$CASE: message, exit code by its reason, Tintmill.Cfg and GoldEd.Cfg as they were"

  CASE="a full disk under the data directory (CHOOSE)"
  "$PROG" "$GDIR" CHOOSE >"$SCRATCH/out" 2>&1 </dev/null; rc=$?; text=$(cat "$SCRATCH/out")
  expect 101 "$CFG could not be written: No space left on device" "Program aborted"
  unchanged "$CFG" "$GCFG"; no_temp; passed "$CASE: message, exit code by its reason, Tintmill.Cfg and GoldEd.Cfg as they were"
  export TINTMILL_HOME=$HOME_SAVED; DATA_DIR=$TINTMILL_HOME
  RES="$DATA_DIR/Tintmill.Res"; CFG="$DATA_DIR/Tintmill.Cfg"
else
  # No mounting here: a file size limit stands in for the full disk.
  printf '#!/bin/sh\nulimit -f 1\nexec "$@"\n' > "$SCRATCH/limited"; chmod 755 "$SCRATCH/limited"
  CASE="a file size limit (no tmpfs here) under the save"
  reset_files; snapshot "$RES"
  RUN_AS="$SCRATCH/limited " to_menu "$GDIR"
  exit_questions y; wait_for "SAVE CONFIGURATION"; keys Enter; keys "No room"; wait_for "No room"; keys Enter
  rc=$(wait_exit); text=$(joined_text); tm kill-server; RUN_AS=
  expect 101 "TINTMILL: write $RES: File too large"
  unchanged "$RES"; no_temp; passed "$CASE: exit 101, Tintmill.Res as it was"
fi

report "$cases failure cases held"
echo ok
