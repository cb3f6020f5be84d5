#!/usr/bin/env bash
# A report on standard output that cannot be written is a failure in every
# mode that writes one: with standard output on /dev/full or on a pipe whose
# reader is gone, each mode does its work (the files it writes stay), says
# so in one line on standard error and ends with 1 (not 0, and not killed by
# SIGPIPE).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
OUT="$SCRATCH/out"
# closed_pipe PROG ARGS...: runs PROG with standard output on a pipe whose
# reading end is already closed.
closed_pipe() {
  timeout -s KILL 20 python3 -c 'import os, sys
r, w = os.pipe(); os.close(r); os.dup2(w, 1); os.close(w)
os.execv(sys.argv[1], sys.argv[1:])' "$@"
}
reset() {
  rm -rf "$OUT" "$TINTMILL_HOME"/* "$GDIR/GoldEd.Bak"
  cp "$SRC/demo/golded.cfg" "$GDIR/golded.cfg"
  make_res "$RES" 036 "4:Four"
}
# written WHAT: the files the mode writes are there.
written() {
  case $1 in
    import) [ "$(res_name "$RES" 1)" = "Amber terminal" ] ;;
    gallery) [ -s "$OUT/index.html" ] && [ -s "$OUT/slot-04-reader.png" ] ;;
    pictures) [ -s "$OUT/reader.ans" ] && [ -s "$OUT/deleting.png" ] ;;
    removed) [ -z "$(res_name "$RES" 4)" ] ;;
    choose) grep -qaF "Configuration #4" "$CFG" && [ "$(tail -n 1 "$GDIR/golded.cfg")" = "INCLUDE $CFG" ] ;;
    none) true ;;
  esac
}

cases=0
while read -r name files args; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  args=$(eval echo "$args")
  for where in full pipe; do
    CASE="$name, standard output on a $where"
    reset
    if [ "$where" = full ]; then
      timeout -s KILL 20 "$PROG" $args >/dev/full 2>"$SCRATCH/err" </dev/null; rc=$?
      reason="No space left on device"
    else
      closed_pipe "$PROG" $args 2>"$SCRATCH/err" </dev/null; rc=$?
      reason="Broken pipe"
    fi
    [ "$rc" = 1 ] || fail "$CASE: exit status $rc, expected 1: $(cat "$SCRATCH/err")"
    [ "$(grep -c 'standard output' "$SCRATCH/err")" = 1 ] &&
      grep -qxF "tintmill: write error on standard output: $reason" "$SCRATCH/err" ||
      fail "$CASE: standard error: $(cat "$SCRATCH/err")"
    written "$files" || fail "$CASE: the files written are not there"
    [ -z "$(find "$SCRATCH" -name '.tintmill-*')" ] || fail "$CASE: a temporary file was left"
    cases=$((cases + 1))
  done
done <<'TABLE'
# mode       files     arguments
--import     import    --import $SRC/demo/colors/amber.cfg
--gallery    gallery   --gallery $OUT
--pictures   pictures  --pictures $OUT
--check      none      --check
--list       none      --list
--remove     removed   --remove 4
--help       none      --help
--version    none      --version
CHOOSE       choose    $GDIR CHOOSE
TABLE
echo "standard output unwritable: $cases cases, each 1 with one line on standard error, the files written kept"
echo ok
