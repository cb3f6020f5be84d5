#!/usr/bin/env bash
# Files set against the user: a planted GoldEd.Bak link, a FIFO in the place
# of GoldEd.Cfg, Tintmill.Cfg, Tintmill.Res or GoldEd.Bak, a device node
# (null or zero, made here in the scratch directory) behind a link, two
# sessions saving different slots at once, a lock held by another session
# (the save dialog stays open), and INCLUDE lines that name the colour file in another case or a file that
# is gone. Each ends within seconds with its message and exit code, nothing
# changed, every node still a node.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

PDIR="$TINTMILL_HOME"
RES="$PDIR/Tintmill.Res"
CFG="$PDIR/Tintmill.Cfg"
GCFG="$GDIR/golded.cfg"
OLD="$SCRATCH/old.cfg"
cp "$PLAIN_CFG" "$OLD"
make_res "$SCRATCH/res" 036 "4:Four"
add_plus "$SCRATCH/res" "4:65:036"  # slot 4's READER TAGLINE of its own
printf 'COLOR AREA BORDER LGREEN ON BLACK\r\n' > "$SCRATCH/old.tintmill"
cases=0
held() { cases=$((cases + 1)); echo "held: $1"; }
reset() {
  rm -rf "$GDIR"/* "$GDIR"/.tintmill-* "$PDIR"/Tintmill.* "$PDIR"/TINTMILL.* "$PDIR"/.tintmill-*
  cp "$OLD" "$GCFG"; cp "$SCRATCH/res" "$RES"; cp "$SCRATCH/old.tintmill" "$CFG"
}
# run ARGS...: the program without a terminal, ended after 10 s at the latest;
# standard output in out, standard error in err, the exit code in $rc.
run() {
  timeout -s KILL 10 "$PROG" "$@" > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
  rc=$?
  [ "$rc" = 137 ] && fail "$CASE: the program hung"
}
expect() {
  [ "$rc" = "$1" ] || fail "$CASE: exit code $rc, expected $1; stderr: $(cat "$SCRATCH/err")"
  [ -z "${2:-}" ] || grep -qF -- "$2" "$SCRATCH/err" || fail "$CASE: standard error lacks '$2': $(cat "$SCRATCH/err")"
}
same() { cmp -s "$1" "$2" || fail "$CASE: $1 changed"; }
no_temp() {
  local left; left=$(find "$PDIR" "$GDIR" -name '.tintmill-*')
  [ -z "$left" ] || fail "$CASE: temporary files left: $left"
}
is_node() { [ "$(stat -c '%F %t %T' "$1")" = "character special file 1 $2" ] || fail "$CASE: $1 is no longer the device node"; }

# ---- a planted GoldEd.Bak link ---------------------------------------------------
for target in private golded.cfg dangling null; do
  CASE="GoldEd.Bak a link to $target"
  reset
  case $target in
    private) printf 'secret\n' > "$SCRATCH/private"; chmod 600 "$SCRATCH/private"; ln -s "$SCRATCH/private" "$GDIR/GoldEd.Bak" ;;
    golded.cfg) ln -s golded.cfg "$GDIR/GoldEd.Bak" ;;
    dangling) ln -s "$SCRATCH/no/such/file" "$GDIR/GoldEd.Bak" ;;
    null) rm -f "$SCRATCH/null"; mknod "$SCRATCH/null" c 1 3; ln -s "$SCRATCH/null" "$GDIR/GoldEd.Bak" ;;
  esac
  run "$GDIR" CHOOSE
  expect 0
  [ -f "$GDIR/GoldEd.Bak" ] && [ ! -L "$GDIR/GoldEd.Bak" ] || fail "$CASE: GoldEd.Bak is not a regular file"
  same "$GDIR/GoldEd.Bak" "$OLD"
  [ "$(tail -n 1 "$GCFG")" = "INCLUDE $CFG" ] || fail "$CASE: GoldEd.Cfg lacks the include"
  case $target in
    private) [ "$(cat "$SCRATCH/private")" = secret ] && [ "$(stat -c %a "$SCRATCH/private")" = 600 ] ||
               fail "$CASE: the file the link named was written or its mode changed" ;;
    null) is_node "$SCRATCH/null" 3 ;;
  esac
  no_temp; held "$CASE: GoldEd.Bak a new regular file with the old GoldEd.Cfg, the target untouched"
done

# ---- a FIFO in the place of each file ------------------------------------------------
for file in golded.cfg Tintmill.Cfg Tintmill.Res GoldEd.Bak; do
  CASE="a FIFO as $file"
  reset
  case $file in
    golded.cfg) fifo=$GCFG; message="$GCFG is not a regular file" ;;
    Tintmill.Cfg) fifo=$CFG; message="$CFG is not a regular file" ;;
    Tintmill.Res) fifo=$RES; message="TINTMILL: open $RES: not a regular file" ;;
    GoldEd.Bak) fifo="$GDIR/GoldEd.Bak"; message="$GDIR/GoldEd.Bak is not a regular file" ;;
  esac
  rm -f "$fifo"; mkfifo "$fifo"
  run "$GDIR" CHOOSE
  expect 5 "$message"
  [ -p "$fifo" ] || fail "$CASE: the FIFO was replaced"
  [ -p "$GCFG" ] || same "$GCFG" "$OLD"
  [ -p "$CFG" ] || same "$CFG" "$SCRATCH/old.tintmill"
  [ -p "$RES" ] || same "$RES" "$SCRATCH/res"
  [ "$file" = GoldEd.Bak ] || [ ! -e "$GDIR/GoldEd.Bak" ] || fail "$CASE: a backup was made"
  no_temp; held "$CASE (CHOOSE): \"$message\", exit 5, nothing changed"
done
# At start-up: GoldEd.Cfg and Tintmill.Res refused before the session.
for file in golded.cfg Tintmill.Res; do
  CASE="a FIFO as $file at start-up"
  reset
  if [ $file = golded.cfg ]; then fifo=$GCFG; message="$GCFG is not a regular file"
  else fifo=$RES; message="TINTMILL: open $RES: not a regular file"; fi
  rm -f "$fifo"; mkfifo "$fifo"
  run "$GDIR"
  expect 5 "$message"
  [ -p "$fifo" ] || fail "$CASE: the FIFO was replaced"
  held "$CASE: \"$message\", exit 5"
done
# A FIFO as Tintmill.Cfg counts as missing at start-up: the ERROR box.
CASE="a FIFO as Tintmill.Cfg at start-up"
reset; rm -f "$CFG"; mkfifo "$CFG"
start tmux-256color "$GDIR"
wait_for "Press any key"
keys x
to_menu
quit_from_menu
[ -p "$CFG" ] || fail "$CASE: the FIFO was replaced"
tm kill-server
held "$CASE: the ERROR box, the built-in colours, the FIFO left alone"

# ---- a device node behind a link ---------------------------------------------------------
rm -f "$SCRATCH/null" "$SCRATCH/zero"
mknod "$SCRATCH/null" c 1 3; mknod "$SCRATCH/zero" c 1 5
for file in golded.cfg Tintmill.Cfg Tintmill.Res; do
  for node in null:3 zero:5; do
    CASE="$file a link to the ${node%%:*} device"
    reset
    case $file in
      golded.cfg) link=$GCFG; message="$GCFG is not a regular file" ;;
      Tintmill.Cfg) link=$CFG; message="$CFG is not a regular file" ;;
      Tintmill.Res) link=$RES; message="TINTMILL: open $RES: not a regular file" ;;
    esac
    rm -f "$link"; ln -s "$SCRATCH/${node%%:*}" "$link"
    run "$GDIR" CHOOSE
    expect 5 "$message"
    is_node "$SCRATCH/${node%%:*}" "${node#*:}"
    [ -L "$link" ] || fail "$CASE: the link was replaced"
    [ -L "$GCFG" ] || same "$GCFG" "$OLD"
    [ ! -e "$GDIR/GoldEd.Bak" ] || fail "$CASE: a backup was made"
    no_temp
  done
  held "$file a link to the null and the zero device: \"$message\", exit 5, the nodes still nodes"
done

# ---- the colour file's name in INCLUDE lines ------------------------------------------------
CASE="an INCLUDE of the colour file in another case"
reset
printf 'USERNAME Wim\nINCLUDE %s/TINTMILL.CFG\n' "$PDIR" > "$GCFG"
run "$GDIR" CHOOSE
expect 0
[ "$(cat "$GCFG")" = "USERNAME Wim"$'\n'"INCLUDE $CFG" ] || fail "$CASE: GoldEd.Cfg is: $(cat "$GCFG")"
[ ! -e "$PDIR/TINTMILL.CFG" ] || fail "$CASE: a second colour file was made"
held "$CASE: mended to the name as it is on disk"

CASE="both spellings of the colour file"
reset; cp "$SCRATCH/old.tintmill" "$PDIR/TINTMILL.CFG"
printf 'INCLUDE %s/TINTMILL.CFG\n' "$PDIR" > "$GCFG"
run "$GDIR" CHOOSE
expect 0
[ "$(tail -n 1 "$GCFG")" = "INCLUDE $CFG" ] || fail "$CASE: GoldEd.Cfg ends: $(tail -n 1 "$GCFG")"
grep -q "Configuration #4" "$CFG" || fail "$CASE: the pick did not go to Tintmill.Cfg"
same "$PDIR/TINTMILL.CFG" "$SCRATCH/old.tintmill"
held "$CASE: the pick in Tintmill.Cfg, the INCLUDE naming it"

CASE="a missing colour file updated from the editor"
reset; run "$GDIR" CHOOSE; rm -f "$CFG" "$GDIR/GoldEd.Bak"
cp "$GCFG" "$SCRATCH/chosen.cfg"
start tmux-256color "$GDIR"
to_menu
keys c; wait_for "Save Setup In TINTMILL ?"; keys n
wait_for "Update GoldEd ?"; keys y
wait_for "End TINTMILL ?"; keys Enter
rc=$(wait_exit); tm kill-server
[ "$rc" = 0 ] || fail "$CASE: exit code $rc"
[ -f "$CFG" ] && [ ! -e "$PDIR/TINTMILL.CFG" ] || fail "$CASE: the colour file was not written as Tintmill.Cfg: $(ls "$PDIR")"
same "$GCFG" "$SCRATCH/chosen.cfg"
held "$CASE: Tintmill.Cfg written again, the INCLUDE naming it kept"

# ---- two sessions at once ------------------------------------------------------------------
# session NAME: a second program in its own tmux session, at the main menu.
session() {
  tm new-session -d -s "$1" -x 80 -y 25 "cd '$SCRATCH'; TERM=tmux-256color '$PROG' '$GDIR'; echo \$? > '$SCRATCH/rc.$1'; sleep 600"
  local i
  for ((i = 0; i < 100; i++)); do
    tm capture-pane -p -t "$1" | grep -qF "Exit TINTMILL, Dont Save" && return 0
    tm capture-pane -p -t "$1" | grep -qE "Press key or wait|Press any key" && tm send-keys -t "$1" x
    sleep 0.1
  done
  fail "session $1 never reached the main menu"
}
shows() { local i; for ((i = 0; i < 200; i++)); do tm capture-pane -p -t "$1" | grep -qF -- "$2" && return 0; sleep 0.05; done; fail "session $1 never showed $2"; }
# save NAME SLOT TEXT: the exit questions' save into SLOT under TEXT.
save() {
  tm send-keys -t "$1" c; shows "$1" "Save Setup In TINTMILL ?"; tm send-keys -t "$1" y
  shows "$1" "SAVE CONFIGURATION"
  local k; for ((k = 1; k < $2; k++)); do tm send-keys -t "$1" Down; done
  tm send-keys -t "$1" Enter; tm send-keys -t "$1" "$3" Enter
}
CASE="two sessions saving different slots"
reset
rm -f "$SOCK"; tm -f /dev/null new-session -d -s idle "sleep 600"; tm set-option -g escape-time 0 >/dev/null
session a; session b
save a 5 Alpha; shows a "Update GoldEd ?"
save b 6 Beta; shows b "Update GoldEd ?"
[ "$(res_name "$RES" 5)" = Alpha ] || fail "$CASE: slot 5 is '$(res_name "$RES" 5)', the first session's save was lost"
[ "$(res_name "$RES" 6)" = Beta ] || fail "$CASE: slot 6 is '$(res_name "$RES" 6)'"
[ "$(res_name "$RES" 4)" = Four ] || fail "$CASE: slot 4 lost"
[ "$(res_plus "$RES" 4 65)" = 30 ] || fail "$CASE: slot 4's extension record lost"
[ "$(stat -c %s "$RES")" = 2784 ] || fail "$CASE: Tintmill.Res is not 20 records and their extension"
held "$CASE: both kept"

CASE="Tintmill.Res locked by another session while the save dialog saves"
cp "$RES" "$SCRATCH/res.before"
session c
flock "$PDIR" sleep 30 & holder=$!
sleep 0.2
began=$(date +%s)
save c 7 Gamma
# The clock runs during the wait; what is typed meanwhile goes nowhere.
clock() { tm capture-pane -p -t c | sed -n 25p | grep -oE '[0-9]{2}:[0-9]{2}:[0-9]{2}' | tail -n 1; }
sleep 1; tick1=$(clock)
tm send-keys -t c xyz
sleep 2; tick2=$(clock)
[ -n "$tick1" ] && [ "$tick1" != "$tick2" ] || fail "$CASE: the clock stood still during the wait: '$tick1' '$tick2'"
for ((i = 0; i < 300; i++)); do
  tm capture-pane -p -t c | grep -qF "Tintmill.Res is in use by another TINTMILL" && break
  sleep 0.05
done
took=$(( $(date +%s) - began ))
tm capture-pane -p -t c | grep -qF "Tintmill.Res is in use by another TINTMILL" || fail "$CASE: no ERROR box: $(tm capture-pane -p -t c)"
((took >= 9 && took <= 13)) || fail "$CASE: it waited $took s"
sleep 0.3
tm capture-pane -p -t c | grep -qF "Press any key" || fail "$CASE: a key typed during the wait closed the box"
[ -e "$SCRATCH/rc.c" ] && fail "$CASE: the program ended with $(cat "$SCRATCH/rc.c")"
same "$RES" "$SCRATCH/res.before"
kill "$(pgrep -P "$holder")" 2>/dev/null; wait "$holder" 2>/dev/null
# A key closes the box: the dialog on slot 7, still free; Enter edits the
# name typed, a second Enter saves it.
tm send-keys -t c x
for ((i = 0; i < 100; i++)); do tm capture-pane -p -t c | grep -qF "in use by another" || break; sleep 0.05; done
tm capture-pane -p -t c | grep -qF "SAVE CONFIGURATION" || fail "$CASE: the dialog is gone: $(tm capture-pane -p -t c)"
tm capture-pane -p -t c | grep -qF " 7  *EMPTY*" || fail "$CASE: slot 7 is not as it was: $(tm capture-pane -p -t c)"
tm send-keys -t c Enter; shows c " 7  Gamma"
tm send-keys -t c Enter; shows c "Update GoldEd ?"
[ "$(res_name "$RES" 7)" = Gamma ] || fail "$CASE: slot 7 is '$(res_name "$RES" 7)'"
[ "$(res_name "$RES" 5)" = Alpha ] && [ "$(res_name "$RES" 6)" = Beta ] || fail "$CASE: the other slots changed"
tm send-keys -t c n; shows c "End TINTMILL ?"; tm send-keys -t c y
for ((i = 0; i < 100; i++)); do [ -s "$SCRATCH/rc.c" ] && break; sleep 0.05; done
[ "$(cat "$SCRATCH/rc.c" 2>/dev/null)" = 0 ] || fail "$CASE: exit code $(cat "$SCRATCH/rc.c" 2>/dev/null)"
tm kill-server
held "$CASE: after 10 s the ERROR box, the session kept, the name typed saved once the lock was free"

echo "$cases cases held"
echo ok
