#!/bin/bash
# CHOOSE run as a batch program, without a terminal: the pick and its report,
# and every way writing can fail (a full disk, directories the user may not
# write, a directory where a file should be, a short record file), each with
# its message and exit code and no file lost or half-written.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
GCFG="$GDIR/golded.cfg"

# make_slots SLOT...: a record file with the given slots named "slot K".
make_slots() {
  local entries=() k
  for k in "$@"; do entries+=("$k:slot $k"); done
  make_res "$RES" 036 "${entries[@]}"
}

# choose [PREFIX...]: runs CHOOSE (after PREFIX, e.g. setpriv); output in out/err, code in $rc.
choose() {
  "$@" "$PROG" "$GDIR" CHOOSE > "$SCRATCH/out" 2> "$SCRATCH/err" < /dev/null
  rc=$?
}

expect_rc() { [ "$rc" = "$1" ] || fail "$2: exit code $rc, expected $1; output: $(cat "$SCRATCH/out" "$SCRATCH/err")"; }
expect_out() { grep -qF -- "$1" "$SCRATCH/$2" || fail "$3: $2 lacks '$1': $(cat "$SCRATCH/$2")"; }
same() { cmp -s "$1" "$2" || fail "$3: $1 changed"; }
no_temp_files() {
  local left
  left=$(find "$TINTMILL_HOME" "$GDIR" -name '.tintmill-*')
  [ -z "$left" ] || fail "$1: temporary files left: $left"
}
snapshot() { rm -rf "$SCRATCH/before"; mkdir "$SCRATCH/before"; cp -p "$GCFG" "$RES" "$CFG" "$SCRATCH/before/" 2>/dev/null; }
reset_golded() { rm -f "$GDIR"/*; cp "$PLAIN_CFG" "$GCFG"; }

# --- a pick: the report, the colour file, the include -----------------------
make_slots 4 17
choose
expect_rc 0 "a pick"
expect_out "  TINTMILL Picked Color Configuration #" out "a pick"
grep -qE '^  slot (4|17)$' "$SCRATCH/out" || fail "the report names neither slot: $(cat "$SCRATCH/out")"
[ "$(grep -c $'\r$' "$CFG")" = 58 ] || fail "the colour file is not 58 CR LF lines"
grep -qE 'DESCRIPTION: slot (4|17) \(TINTMILL Configuration #(4|17)\)' "$CFG" || fail "no DESCRIPTION"
[ "$(tail -n 1 "$GCFG")" = "INCLUDE $TINTMILL_HOME/Tintmill.Cfg" ] || fail "GoldEd.Cfg lacks the include"
cmp -s "$GDIR/GoldEd.Bak" "$PLAIN_CFG" || fail "the backup is not the old GoldEd.Cfg"
no_temp_files "a pick"

# --- nothing stored ---------------------------------------------------------
reset_golded; rm -f "$RES" "$CFG"
choose
expect_rc 111 "no Tintmill.Res"
expect_out "  TINTMILL Could not find any stored configurations" err "no Tintmill.Res"
[ ! -e "$RES" ] && [ ! -e "$CFG" ] || fail "no Tintmill.Res: a file was written"
same "$GCFG" "$PLAIN_CFG" "no Tintmill.Res"

# --- a short record file ------------------------------------------------------
make_slots 2; truncate -s 1900 "$RES"; snapshot
choose
expect_rc 100 "a short Tintmill.Res"
expect_out "TINTMILL: read $RES: " err "a short Tintmill.Res"
same "$RES" "$SCRATCH/before/Tintmill.Res" "a short Tintmill.Res"
[ ! -e "$CFG" ] || fail "a short Tintmill.Res: the colour file was written"

# --- a full disk while the colour file is written -----------------------------
make_slots 5; printf 'old colours\r\n' > "$CFG"; reset_golded; snapshot
choose bash -c 'ulimit -f 1; exec "$@"' limit
expect_rc 101 "a full disk (colour file)"
expect_out "$CFG could not be written: File too large" err "a full disk (colour file)"
expect_out "Program aborted" err "a full disk (colour file)"
[ -s "$SCRATCH/out" ] && fail "a full disk (colour file): the failure went to standard output"
same "$CFG" "$SCRATCH/before/Tintmill.Cfg" "a full disk (colour file)"
same "$GCFG" "$SCRATCH/before/golded.cfg" "a full disk (colour file)"
[ ! -e "$GDIR/GoldEd.Bak" ] || fail "a full disk (colour file): GoldEd.Cfg was touched"
no_temp_files "a full disk (colour file)"

# --- a full disk while GoldEd.Cfg is backed up ------------------------------------
reset_golded; head -c 12000 /dev/zero | tr '\0' 'x' >> "$GCFG"; snapshot
choose bash -c 'ulimit -f 8; exec "$@"' limit
expect_rc 101 "a full disk (backup)"
expect_out "$GDIR/GoldEd.Bak could not be written: File too large" err "a full disk (backup)"
same "$GCFG" "$SCRATCH/before/golded.cfg" "a full disk (backup)"
no_temp_files "a full disk (backup)"

# --- a directory where the colour file should be (stops root too) -------------------
reset_golded; rm -f "$CFG"; mkdir "$CFG"
choose
expect_rc 5 "a directory in the way"
expect_out "$CFG is not a regular file" err "a directory in the way"
same "$GCFG" "$PLAIN_CFG" "a directory in the way"
rmdir "$CFG"

# --- directories the user may not write --------------------------------------------
if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$SCRATCH"
  chmod 755 "$TINTMILL_HOME" "$GDIR"
  chmod 644 "$RES" "$GCFG"

  # The program's directory: the colour file cannot be written.
  reset_golded; chmod 644 "$GCFG"; printf 'old colours\r\n' > "$CFG"; chmod 644 "$CFG"; snapshot
  choose "${nobody[@]}"
  expect_rc 5 "an unwritable program directory"
  expect_out "$CFG could not be written: Permission denied" err "an unwritable program directory"
  same "$CFG" "$SCRATCH/before/Tintmill.Cfg" "an unwritable program directory"
  same "$GCFG" "$SCRATCH/before/golded.cfg" "an unwritable program directory"

  # GoldED's directory: the backup cannot be made, GoldEd.Cfg stays as it was.
  chmod 777 "$TINTMILL_HOME"; chmod 666 "$CFG"
  choose "${nobody[@]}"
  expect_rc 5 "an unwritable GoldED directory"
  expect_out "$GDIR/GoldEd.Bak could not be written: Permission denied" err "an unwritable GoldED directory"
  same "$GCFG" "$SCRATCH/before/golded.cfg" "an unwritable GoldED directory"
  [ -s "$CFG" ] || fail "an unwritable GoldED directory: the colour file is empty"
  no_temp_files "unwritable directories"
  chmod 755 "$TINTMILL_HOME"
else
  echo "skipped the unwritable-directory cases: no setpriv or no user nobody"
fi

echo "PASS"
