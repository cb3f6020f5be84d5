#!/usr/bin/env bash
# Output folders set against the user: under the names --gallery and
# --pictures write (the second pages' too), links to a private file (mode 600), to a directory and to
# a device node, dangling links and old files are replaced as entries (the
# output a new regular file of the umask's mode, what a link named
# untouched); a directory or a FIFO under any one output's name stops the run
# with 5 before anything is written. OUTDIR itself may be a link to a
# directory. No temporary file stays anywhere.
source "$(dirname "$0")/lib.sh"

"$PROG" --import "$SRC/demo/colors/amber.cfg" >/dev/null 2>"$SCRATCH/err" || fail "import: $(cat "$SCRATCH/err")"

# The second pages: what --pictures writes besides the seven mock-ups.
"$PROG" --pictures "$SCRATCH/pages" >/dev/null 2>&1 || fail "--pictures"
SECOND=$(cd "$SCRATCH/pages" && ls -- *.png | sed 's/\.png$//' |
  grep -vxE 'startscreen|arealist|reader|markwhat|help|lookup|deleting' | sort | tr '\n' ' ')
for page in arealist-2 msglist; do
  case " $SECOND " in *" $page "*) ;; *) fail "second pages: $SECOND" ;; esac
done
GALLERY_NAMES="index.html"
for set in tintmill-cfg slot-01; do
  for p in arealist reader $SECOND; do GALLERY_NAMES+=" $set-$p.png"; done
done
PICTURES_NAMES=""
for p in startscreen arealist reader markwhat help lookup deleting $SECOND; do PICTURES_NAMES+="$p.png $p.ans "; done
names_of() { if [ "$1" = gallery ]; then echo $GALLERY_NAMES; else echo $PICTURES_NAMES; fi; }

OUT="$SCRATCH/out"
VICTIM="$SCRATCH/victim"
VDIR="$SCRATCH/victim-dir"
NODE="$SCRATCH/null"
cases=0
held() { cases=$((cases + 1)); }

reset() {
  rm -rf "$OUT" "$VDIR" "$NODE"
  mkdir "$OUT" "$VDIR"
  printf 'secret\n' > "$VICTIM"; chmod 600 "$VICTIM"; touch -d '2001-01-01' "$VICTIM"
  printf 'kept\n' > "$VDIR/kept"
  mknod "$NODE" c 1 3
}
# plant KIND NAME: puts something of KIND under the output name NAME.
plant() {
  local at="$OUT/$2"
  case $1 in
    link) ln -s "$VICTIM" "$at" ;;
    relative-link) ln -s ../victim "$at" ;;
    dangling) ln -s "$SCRATCH/no/such/file" "$at" ;;
    dir-link) ln -s "$VDIR" "$at" ;;
    node-link) ln -s "$NODE" "$at" ;;
    file) printf 'old\n' > "$at"; chmod 600 "$at" ;;
    dir) mkdir "$at" ;;
    fifo) mkfifo "$at" ;;
  esac
}
run() {
  (umask 027; timeout -s KILL 20 "$PROG" "--$1" "$OUT" > "$SCRATCH/out.txt" 2> "$SCRATCH/err" < /dev/null)
  rc=$?
  [ "$rc" = 137 ] && fail "$CASE: the program hung"
}
untouched_outside() {
  [ "$(cat "$VICTIM")" = secret ] && [ "$(stat -c %a "$VICTIM")" = 600 ] &&
    [ "$(stat -c %Y "$VICTIM")" = "$(date -d 2001-01-01 +%s)" ] || fail "$CASE: the private file was written or its mode changed"
  [ "$(ls -A "$VDIR")" = kept ] && [ "$(cat "$VDIR/kept")" = kept ] || fail "$CASE: the linked directory changed: $(ls -A "$VDIR")"
  [ "$(stat -c '%F %t %T' "$NODE")" = "character special file 1 3" ] || fail "$CASE: the device node changed"
  local left; left=$(find "$SCRATCH" -name '.tintmill-*')
  [ -z "$left" ] || fail "$CASE: temporary files left: $left"
}
# An output: a new regular file of mode 0666 less the umask 027, PNG or ANSI or HTML.
is_output() {
  local f="$OUT/$1"
  [ -f "$f" ] && [ ! -L "$f" ] || fail "$CASE: $1 is not a regular file"
  [ "$(stat -c %a "$f")" = 640 ] || fail "$CASE: $1 has mode $(stat -c %a "$f")"
  case $1 in
    *.png) [ "$(head -c 4 "$f" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "$CASE: $1 is no PNG" ;;
    *.ans) [ "$(tail -c 128 "$f" | head -c 7)" = SAUCE00 ] || fail "$CASE: $1 is no ANSI art" ;;
    *.html) grep -qF '<!DOCTYPE html>' "$f" || fail "$CASE: $1 is no page" ;;
  esac
}

# MODE KIND WHERE: WHERE "all" plants KIND under every output name at once
# (the run must succeed); "each" plants it under one name per run (the run
# must be refused with 5 and nothing written).
while read -r mode kind where; do
  [ -z "$mode" ] || [ "${mode:0:1}" = "#" ] && continue
  if [ "$where" = all ]; then
    CASE="--$mode, $kind under every output name"
    reset
    for name in $(names_of "$mode"); do plant "$kind" "$name"; done
    run "$mode"
    [ "$rc" = 0 ] || fail "$CASE: exit code $rc: $(cat "$SCRATCH/err")"
    for name in $(names_of "$mode"); do is_output "$name"; done
    untouched_outside
    held
  else
    for name in $(names_of "$mode"); do
      CASE="--$mode, a $kind as $name"
      reset
      plant "$kind" "$name"
      run "$mode"
      [ "$rc" = 5 ] || fail "$CASE: exit code $rc, expected 5: $(cat "$SCRATCH/err")"
      grep -qxF "$OUT/$name is not a regular file" "$SCRATCH/err" || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
      [ "$(ls -A "$OUT")" = "$name" ] || fail "$CASE: something was written: $(ls -A "$OUT")"
      [ "$kind" = dir ] && { [ -d "$OUT/$name" ] && [ -z "$(ls -A "$OUT/$name")" ] || fail "$CASE: the directory changed"; }
      [ "$kind" = fifo ] && { [ -p "$OUT/$name" ] || fail "$CASE: the FIFO was replaced"; }
      untouched_outside
      held
    done
  fi
done <<'TABLE'
# mode    kind           where
gallery   link           all
gallery   relative-link  all
gallery   dangling       all
gallery   dir-link       all
gallery   node-link      all
gallery   file           all
gallery   dir            each
gallery   fifo           each
pictures  link           all
pictures  relative-link  all
pictures  dangling       all
pictures  dir-link       all
pictures  node-link      all
pictures  file           all
pictures  dir            each
pictures  fifo           each
TABLE

# OUTDIR a link to a directory: the outputs land in that directory.
for mode in gallery pictures; do
  CASE="--$mode into a link to a directory"
  rm -rf "$SCRATCH/real" "$SCRATCH/outlink"
  mkdir "$SCRATCH/real"; ln -s real "$SCRATCH/outlink"
  "$PROG" "--$mode" "$SCRATCH/outlink" >/dev/null 2>"$SCRATCH/err" </dev/null; rc=$?
  [ "$rc" = 0 ] || fail "$CASE: exit code $rc: $(cat "$SCRATCH/err")"
  [ -L "$SCRATCH/outlink" ] || fail "$CASE: the link was replaced"
  for name in $(names_of "$mode"); do [ -f "$SCRATCH/real/$name" ] || fail "$CASE: no $name in the directory"; done
  held
done
echo "output folders: $cases cases, every output a new entry, nothing outside the folder touched"
echo ok
