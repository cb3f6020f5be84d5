#!/usr/bin/env bash
# CHOOSE in the wrong place is an error, one table of cases: CHOOSE before
# GoldED's directory (an easy slip in a start script, which used to drop the
# directory and open the editor) is a usage error, 64, in any letter case
# and after "--" too, with nothing written; a third operand stays one; the
# right order, CHOOSE alone (GOLDED naming the directory) and a directory
# that is itself named CHOOSE (given as ./CHOOSE) still pick a stored set.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
mkdir -p "$SCRATCH/work/CHOOSE"
cp "$SRC/demo/golded.cfg" "$SCRATCH/work/CHOOSE/golded.cfg"
TRY="Try 'tintmill --help'."
ORDER="tintmill: CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE"

# What must hold after a case.
nothing_written() {
  [ ! -e "$CFG" ] && cmp -s "$GDIR/golded.cfg" "$SRC/demo/golded.cfg" && [ ! -e "$GDIR/GoldEd.Bak" ]
}
picked_into() {  # DIR: the colour file holds the stored set, DIR's configuration includes it
  grep -qaF "DESCRIPTION: Picked (TINTMILL Configuration #3)" "$CFG" && [ "$(tail -n 1 "$1/golded.cfg")" = "INCLUDE $CFG" ]
}
picked() { picked_into "$GDIR"; }
picked_choose_dir() { picked_into "$SCRATCH/work/CHOOSE"; }

cases=0
while IFS='|' read -r name golded args code err after; do
  name=$(xargs <<<"$name")
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  golded=$(xargs <<<"$golded") code=$(xargs <<<"$code") after=$(xargs <<<"$after")
  args=${args//\$GDIR/$GDIR}
  err=$(sed 's/^ *//; s/ *$//' <<<"$err")
  err=${err//\$ORDER/$ORDER}
  CASE="$name (tintmill$args)"
  rm -f "$CFG" "$GDIR/GoldEd.Bak" "$SCRATCH/work/CHOOSE/GoldEd.Bak"
  cp "$SRC/demo/golded.cfg" "$GDIR/golded.cfg"
  cp "$SRC/demo/golded.cfg" "$SCRATCH/work/CHOOSE/golded.cfg"
  make_res "$RES" 036 "3:Picked"
  [ "$golded" = - ] && golded=
  golded=${golded//\$GDIR/$GDIR}
  # shellcheck disable=SC2086 # the arguments are words
  (cd "$SCRATCH/work" && GOLDED=$golded timeout -s KILL 20 "$PROG" $args >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null)
  rc=$?
  [ "$rc" = "$code" ] || fail "$CASE: exit status $rc, expected $code: $(cat "$SCRATCH/out" "$SCRATCH/err")"
  if [ "$code" = 64 ]; then
    [ "$(cat "$SCRATCH/err")" = "$err"$'\n'"$TRY" ] || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
    [ ! -s "$SCRATCH/out" ] || fail "$CASE: standard output: $(cat "$SCRATCH/out")"
  fi
  "$after" || fail "$CASE: after the run, $after does not hold"
  cases=$((cases + 1))
done <<'TABLE'
# name                          | GOLDED | arguments             | code | standard error (a usage error: whole, before the Try line) | after
CHOOSE before the directory     | -      | CHOOSE $GDIR          | 64   | $ORDER                                 | nothing_written
in lower case                   | -      | choose $GDIR          | 64   | $ORDER                                 | nothing_written
in mixed case                   | -      | Choose $GDIR          | 64   | $ORDER                                 | nothing_written
after --                        | -      | -- CHOOSE $GDIR       | 64   | $ORDER                                 | nothing_written
GOLDED set as well              | $GDIR  | CHOOSE $GDIR          | 64   | $ORDER                                 | nothing_written
a third operand                 | -      | $GDIR CHOOSE more     | 64   | tintmill: too many operands: 'more'    | nothing_written
three, CHOOSE first             | -      | CHOOSE $GDIR CHOOSE   | 64   | tintmill: too many operands: 'CHOOSE'  | nothing_written
the right order                 | -      | $GDIR CHOOSE          | 0    |                                        | picked
the right order, lower case     | -      | $GDIR choose          | 0    |                                        | picked
CHOOSE alone, GOLDED the dir    | $GDIR  | CHOOSE                | 0    |                                        | picked
a directory named CHOOSE        | -      | ./CHOOSE CHOOSE       | 0    |                                        | picked_choose_dir
TABLE
[ "$cases" = 11 ] || fail "only $cases cases ran"
echo "CHOOSE's place: $cases cases"
echo ok
