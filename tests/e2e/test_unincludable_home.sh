#!/usr/bin/env bash
# A data directory GoldED+ could not include: one holding ';' (GoldED+ ends
# the line there), one holding '%' (GoldED+ expands it) and one of 1,100
# bytes (deep nested directories: the INCLUDE line passes GoldED+'s 1,023).
# CHOOSE refuses it with one line and exit 3 before writing anything; the
# session's update writes Tintmill.Cfg, leaves GoldEd.Cfg as it was, says
# why on standard error after the session and ends with 3.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

GCFG="$GDIR/golded.cfg"
OLD="$SCRATCH/old.cfg"
cp "$GCFG" "$OLD"
# Standard error of the session, apart from the terminal.
printf '#!/bin/sh\nexec "$@" 2>"%s"\n' "$SCRATCH/err" > "$SCRATCH/errs"
chmod +x "$SCRATCH/errs"

deep="$SCRATCH/deep"
while [ ${#deep} -lt 1000 ]; do deep+="/$(printf 'd%.0s' {1..99})"; done
deep+="/$(head -c $((1100 - ${#deep} - 1)) /dev/zero | tr '\0' e)"
[ ${#deep} = 1100 ] || fail "the deep directory is ${#deep} bytes"

# case: TINTMILL_HOME, the cause told.
cases=(
  "$SCRATCH/fido;old|it holds ';', where GoldED+ ends a line"
  "$SCRATCH/100%home|it holds '%', which GoldED+ expands"
  "$deep|its INCLUDE line would be 1121 bytes, more than the 1023 GoldED+ reads"
)
for entry in "${cases[@]}"; do
  home=${entry%%|*}
  want="$home/ cannot be included by GoldED+: ${entry#*|}; set TINTMILL_HOME to a plain path"
  CASE="TINTMILL_HOME ${home#"$SCRATCH"/}"
  CASE=${CASE:0:60}
  mkdir -p "$home"
  make_res "$home/Tintmill.Res" 036 "4:Four"
  cp "$home/Tintmill.Res" "$SCRATCH/res"
  export TINTMILL_HOME=$home

  # CHOOSE: one line, 3, nothing written.
  "$PROG" "$GDIR" CHOOSE > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
  rc=$?
  [ "$rc" = 3 ] || fail "$CASE, CHOOSE: exit code $rc: $(cat "$SCRATCH/err")"
  [ "$(cat "$SCRATCH/err")" = "$want" ] || fail "$CASE, CHOOSE: standard error is: $(cat "$SCRATCH/err")"
  [ "$(wc -l < "$SCRATCH/err")" = 1 ] || fail "$CASE, CHOOSE: not one line"
  [ -s "$SCRATCH/out" ] && fail "$CASE, CHOOSE: something on standard output: $(cat "$SCRATCH/out")"
  [ -z "$(find "$home" -iname tintmill.cfg)" ] || fail "$CASE, CHOOSE: a colour file was written"
  cmp -s "$GCFG" "$OLD" || fail "$CASE, CHOOSE: GoldEd.Cfg changed"
  cmp -s "$home/Tintmill.Res" "$SCRATCH/res" || fail "$CASE, CHOOSE: Tintmill.Res changed"
  [ -e "$GDIR/GoldEd.Bak" ] && fail "$CASE, CHOOSE: a backup was made"
  echo "held: $CASE, CHOOSE"

  # The session's update: the colour file kept, GoldEd.Cfg alone, 3.
  rm -f "$SCRATCH/err"
  RUN_AS="'$SCRATCH/errs' " start xterm-256color "$GDIR"
  to_menu
  update_from_menu
  rc=$(wait_exit)
  [ "$rc" = 3 ] || fail "$CASE, the update: exit code $rc: $(cat "$SCRATCH/err")"
  terminal_restored || fail "$CASE, the update: the terminal's modes changed"
  [ "$(cat "$SCRATCH/err")" = "$want" ] || fail "$CASE, the update: standard error is: $(cat "$SCRATCH/err")"
  [ "$(grep -c $'\r$' "$home/Tintmill.Cfg")" = 58 ] || fail "$CASE, the update: Tintmill.Cfg is not 58 CR LF lines"
  cmp -s "$GCFG" "$OLD" || fail "$CASE, the update: GoldEd.Cfg changed"
  [ -e "$GDIR/GoldEd.Bak" ] && fail "$CASE, the update: a backup was made"
  [ -z "$(find "$GDIR" "$home" -name '.tintmill-*')" ] || fail "$CASE, the update: a temporary file was left"
  tm kill-server 2>/dev/null
  echo "held: $CASE, the session's update"
done
