#!/usr/bin/env bash
# --pictures from a real terminal and without one: the files appear (the
# seven mock-ups and the sections' second pages, GoldED+'s area list and
# message list, as many as the report counts), the terminal is left as it
# was (no full-screen session), two runs give the same bytes, a missing
# output directory is made (GoldED not needed), and one that cannot be made
# or written is reported with an exit code.
source "$(dirname "$0")/lib.sh"

PICTURES="startscreen arealist reader markwhat help lookup deleting arealist-2 msglist"
check_files() {
  local dir=$1 name
  for name in $PICTURES; do
    [ -s "$dir/$name.png" ] || fail "no $dir/$name.png"
    [ -s "$dir/$name.ans" ] || fail "no $dir/$name.ans"
    # The signature, then IHDR's width and height: 720 x 400.
    [ "$(head -c 24 "$dir/$name.png" | od -An -tx1 | tr -d ' \n')" = \
      89504e470d0a1a0a0000000d49484452000002d000000190 ] || fail "$name.png is no 720x400 PNG"
    [ "$(tail -c 128 "$dir/$name.ans" | head -c 7)" = SAUCE00 ] || fail "$name.ans has no SAUCE record"
  done
}

# In a terminal: a relative OUTDIR is taken from where the program started.
mkdir "$SCRATCH/out"
start tmux-256color --pictures out "$GDIR"
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc in a terminal"
terminal_restored || fail "the terminal's modes changed"
wait_for "pictures written to $SCRATCH/out/"
check_files "$SCRATCH/out"
# Every picture the report counts is there, each a PNG with its ANSI art.
count=$(screen_text | sed -n 's/^TINTMILL: \([0-9]*\) pictures written.*/\1/p' | head -1)
[ -n "$count" ] && [ "$(ls "$SCRATCH/out"/*.png | wc -l)" = "$count" ] && [ "$(ls "$SCRATCH/out"/*.ans | wc -l)" = "$count" ] ||
  fail "the report counts ${count:-no} pictures: $(ls "$SCRATCH/out")"
cmp -s "$SCRATCH/out/arealist.png" "$SCRATCH/out/arealist-2.png" && fail "arealist-2 is page 1 again"
tm kill-server

# Without a terminal, and the same bytes again.
mkdir "$SCRATCH/again"
"$PROG" --pictures "$SCRATCH/again" "$GDIR" </dev/null >"$SCRATCH/stdout" 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 0 ] || fail "exit code $rc without a terminal: $(cat "$SCRATCH/err")"
grep -q "built-in colours" "$SCRATCH/err" || fail "no note on the missing colour file"
for name in $PICTURES; do
  for ext in png ans; do
    cmp -s "$SCRATCH/out/$name.$ext" "$SCRATCH/again/$name.$ext" || fail "$name.$ext differs between runs"
  done
done

# A missing output directory is made, and GoldED is not needed: no
# GOLDED-DIR and nothing for the search to find.
(unset GOLDED GED; "$PROG" --pictures "$SCRATCH/nowhere/deeper" >/dev/null 2>"$SCRATCH/err"); rc=$?
[ "$rc" = 0 ] || fail "exit code $rc for a missing directory: $(cat "$SCRATCH/err")"
check_files "$SCRATCH/nowhere/deeper"

# A file where the directory should be.
: > "$SCRATCH/afile"
"$PROG" --pictures "$SCRATCH/afile/sub" >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 3 ] || fail "exit code $rc for a directory under a file"
grep -qF "TINTMILL: write pictures to $SCRATCH/afile/sub: Not a directory" "$SCRATCH/err" ||
  fail "message for a directory under a file: $(cat "$SCRATCH/err")"

# A directory the user may not write.
if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  chmod 755 "$SCRATCH" "$TINTMILL_HOME" "$GDIR"
  chmod 644 "$GDIR/golded.cfg"
  mkdir -m 755 "$SCRATCH/locked"
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$PROG" --pictures "$SCRATCH/locked" "$GDIR" >/dev/null 2>"$SCRATCH/err"; rc=$?
  [ "$rc" = 5 ] || fail "exit code $rc for an unwritable directory: $(cat "$SCRATCH/err")"
  grep -q "TINTMILL: write $SCRATCH/locked/.*: Permission denied" "$SCRATCH/err" ||
    fail "message for an unwritable directory: $(cat "$SCRATCH/err")"
  [ -z "$(ls -A "$SCRATCH/locked")" ] || fail "files left in the unwritable directory"
else
  echo "skipped the unwritable-directory case: no setpriv or no user nobody"
fi
echo ok
