#!/usr/bin/env bash
# Finding GoldED's directory, as a Linux user meets it: GED, then the
# directory the program was started from, then ~/fido/etc (CHOOSE shows
# which one was taken: its golded.cfg gets the INCLUDE line); and when
# nothing is found, the DOS lines of the abort followed by one line naming
# every place looked in (or the one place the command line or GOLDED
# named), its paths quoted, exit code 1.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

TAIL="; name GoldED's directory: tintmill DIR, or GOLDED=DIR"
DATA=${TINTMILL_HOME%/}
WORK="$SCRATCH/work"
mkdir -p "$WORK"
make_res "$TINTMILL_HOME/Tintmill.Res" 036 "4:Four"

# run DIR [VAR=VALUE...] -- ARGS...: the program started in DIR with GED and
# GOLDED unset but for the given variables; standard error in err, the exit
# code in $rc.
run() {
  local dir=$1 vars=()
  shift
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  (cd "$dir" && env -u GED -u GOLDED "${vars[@]}" "$PROG" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null)
  rc=$?
}

# ---- which place is taken -------------------------------------------------------------------
# place NAME: a directory holding a golded.cfg, fresh.
place() { rm -rf "$1"; mkdir -p "$1"; cp "$PLAIN_CFG" "$1/golded.cfg"; }
# included DIR: CHOOSE wrote its INCLUDE line into DIR/golded.cfg, and into no other.
included() {
  local cfg
  for cfg in "$SCRATCH/ged/golded.cfg" "$WORK/golded.cfg" "$HOME/fido/etc/golded.cfg"; do
    [ -e "$cfg" ] || continue
    if [ "$cfg" = "$1/golded.cfg" ]; then
      grep -qxF "INCLUDE $TINTMILL_HOME/Tintmill.Cfg" "$cfg" || fail "$CASE: $cfg was not updated"
    else
      grep -qxF "INCLUDE $TINTMILL_HOME/Tintmill.Cfg" "$cfg" && fail "$CASE: $cfg was updated too"
    fi
  done
  return 0
}
while IFS='|' read -r CASE places ged taken; do
  rm -rf "$SCRATCH/ged" "$WORK" "$HOME/fido"
  mkdir -p "$WORK"
  for p in $places; do place "${p/#HOME/$HOME}"; done
  vars=()
  [ -n "$ged" ] && vars+=("GED=$ged")
  run "$WORK" "${vars[@]}" -- CHOOSE
  [ "$rc" = 0 ] || fail "$CASE: exit code $rc: $(cat "$SCRATCH/err")"
  included "${taken/#HOME/$HOME}"
  echo "held: $CASE"
done <<EOF
GED before the start directory|$SCRATCH/ged $WORK HOME/fido/etc|$SCRATCH/ged|$SCRATCH/ged
the start directory before ~/fido/etc|$WORK HOME/fido/etc||$WORK
~/fido/etc when the start directory holds none|HOME/fido/etc||HOME/fido/etc
EOF

# ---- nothing found: where the program looked ------------------------------------------------
rm -rf "$SCRATCH/ged" "$WORK" "$HOME/fido"
mkdir -p "$WORK" "$SCRATCH/empty" "$SCRATCH/odd"$'\e'"[2J"
ODD="$SCRATCH/odd"$'\e'"[2J"
while IFS='|' read -r CASE start var args line; do
  vars=()
  [ -n "$var" ] && vars+=("$var")
  read -r -a argv <<<"$args"
  run "$start" "${vars[@]}" -- "${argv[@]}"
  [ "$rc" = 1 ] || fail "$CASE: exit code $rc"
  grep -qF "  for example SET GOLDED=C:\\GOLDED" "$SCRATCH/err" || fail "$CASE: the DOS lines are gone: $(cat "$SCRATCH/err")"
  [ "$(tail -n 1 "$SCRATCH/err")" = "$line" ] || fail "$CASE: the last line is
$(tail -n 1 "$SCRATCH/err")
expected:
$line"
  [ "$(tail -n 2 "$SCRATCH/err" | head -n 1)" = "  Program aborted" ] || fail "$CASE: the line does not follow the DOS lines"
  echo "held: $CASE"
done <<EOF
no place holds one|$WORK|||tintmill: looked in \$GED (unset), $WORK, ~/fido/etc, ~/ftn/etc, ~/.golded, $DATA$TAIL
GED names an empty directory|$WORK|GED=$SCRATCH/empty||tintmill: looked in \$GED ($SCRATCH/empty), $WORK, ~/fido/etc, ~/ftn/etc, ~/.golded, $DATA$TAIL
a start directory's name is quoted|$ODD|||tintmill: looked in \$GED (unset), $SCRATCH/odd^[[2J, ~/fido/etc, ~/ftn/etc, ~/.golded, $DATA$TAIL
the command line names the one place|$WORK||$SCRATCH/empty|tintmill: looked in $SCRATCH/empty$TAIL
GOLDED names the one place, made absolute|$SCRATCH|GOLDED=empty||tintmill: looked in $SCRATCH/empty$TAIL
EOF
echo ok
