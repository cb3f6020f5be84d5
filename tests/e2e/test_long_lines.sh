#!/usr/bin/env bash
# A GoldEd.Cfg that is one line of 300 MB: a sparse line of NUL bytes, and a
# line of 'A's after real configuration lines. CHOOSE, and the session's
# update, add the INCLUDE line and keep every byte (GoldEd.Bak is the old
# file, the new one the old file, a line end and the INCLUDE line), with a
# peak memory (maxrss) under 16 MiB: the line is copied through in pieces.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

GCFG="$GDIR/golded.cfg"
BAK="$GDIR/GoldEd.Bak"
E="INCLUDE $TINTMILL_HOME/Tintmill.Cfg"
make_res "$TINTMILL_HOME/Tintmill.Res" 036 "4:Four"
[ -x /usr/bin/time ] || fail "/usr/bin/time is needed (the Debian package time)"
# A sanitizer build carries its shadow memory and allocator on top.
limit=16384
ldd "$BIN" | grep -q libasan && limit=65536

# checked CASE END: GoldEd.Cfg after an update of the file whose size and
# checksum were noted, END the line end the file's lines take.
checked() {
  local case=$1 end=$2 kib
  kib=$(cat "$SCRATCH/rss")
  [ "$kib" -lt "$limit" ] || fail "$case: peak memory $kib KiB, more than $limit KiB"
  [ "$(cksum < "$BAK")" = "$sum" ] || fail "$case: GoldEd.Bak is not the old GoldEd.Cfg"
  cmp -s -n "$size" "$GCFG" "$BAK" || fail "$case: the new GoldEd.Cfg does not begin with the old one"
  local want="$end$E$end"
  [ "$(stat -c %s "$GCFG")" = $((size + ${#want})) ] || fail "$case: the new GoldEd.Cfg is $(stat -c %s "$GCFG") bytes"
  [ "$(tail -c "${#want}" "$GCFG" | od -An -c)" = "$(printf "%s" "$want" | od -An -c)" ] ||
    fail "$case: the new GoldEd.Cfg does not end in the INCLUDE line"
  [ -z "$(find "$GDIR" "$TINTMILL_HOME" -name '.tintmill-*')" ] || fail "$case: a temporary file was left"
  echo "held: $case ($kib KiB)"
}
noted() { size=$(stat -c %s "$GCFG"); sum=$(cksum < "$GCFG"); rm -f "$BAK"; }

# ---- CHOOSE ---------------------------------------------------------------------
for case in nul letters; do
  rm -f "$GDIR"/*
  if [ "$case" = nul ]; then
    truncate -s 300M "$GCFG"
    end=$'\r\n'  # no line of the file has an end: CR LF
  else
    cp "$SRC/demo/golded.cfg" "$GCFG"
    head -c 300M /dev/zero | tr '\0' A >> "$GCFG"
    end=$'\n'  # the end of the real lines
  fi
  noted
  /usr/bin/time -f %M -o "$SCRATCH/rss" "$PROG" "$GDIR" CHOOSE > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
  rc=$?
  [ "$rc" = 0 ] || fail "CHOOSE, $case: exit code $rc: $(cat "$SCRATCH/err")"
  grep -qF "Picked Color Configuration #4" "$SCRATCH/out" || fail "CHOOSE, $case: no report"
  checked "CHOOSE on a 300 MB line of $case" "$end"
done

# ---- the session's update ---------------------------------------------------------
rm -f "$GDIR"/*
truncate -s 300M "$GCFG"
noted
RUN_AS="/usr/bin/time -f %M -o '$SCRATCH/rss' " start xterm-256color "$GDIR"
to_menu
update_from_menu
wait_for "End TINTMILL ?" 30
keys y
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "the session's update: exit code $rc"
terminal_restored || fail "the session's update: the terminal's modes changed"
checked "the session's update of a 300 MB line of NUL bytes" $'\r\n'
