#!/usr/bin/env bash
# --gallery and --check on the demo's colour sets: the sets imported into
# stored slots, the gallery written twice to the same bytes, the page opened
# in headless Chromium (every picture loaded at its full size, the names and
# the warnings on the page, nothing in the browser's console), and --check's
# list and exit codes.
source "$(dirname "$0")/lib.sh"
export TINTMILL_HOME="$SCRATCH/data"
mkdir -p "$TINTMILL_HOME"

"$PROG" --import "$SRC/demo/colors/midnight.cfg" "$SRC/demo/colors/amber.cfg" "$SRC/demo/colors/forest.cfg" \
  >"$SCRATCH/out.txt" 2>"$SCRATCH/err" || fail "import: $(cat "$SCRATCH/err")"

# A relative OUTDIR, made when missing, from where the program started.
(cd "$SCRATCH" && "$PROG" --gallery shots/new) >"$SCRATCH/out.txt" 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 0 ] || fail "gallery exit code $rc: $(cat "$SCRATCH/err")"
out=$SCRATCH/shots/new
pngs="tintmill-cfg-arealist tintmill-cfg-reader slot-01-arealist slot-01-reader slot-02-arealist
      slot-02-reader slot-03-arealist slot-03-reader"
for name in $pngs; do
  [ "$(head -c 24 "$out/$name.png" | od -An -tx1 | tr -d ' \n')" = \
    89504e470d0a1a0a0000000d49484452000002d000000190 ] || fail "$name.png is no 720x400 PNG"
done
[ "$(ls "$out" | wc -l)" = 9 ] || fail "unexpected files: $(ls "$out")"
"$PROG" --gallery "$SCRATCH/again" >/dev/null 2>&1 || fail "second gallery"
for f in $(ls "$out"); do cmp -s "$out/$f" "$SCRATCH/again/$f" || fail "$f differs between runs"; done
# Pixels: the reader of the amber set is painted in its brown, not the built-in colours.
cmp -s "$out/slot-02-reader.png" "$out/tintmill-cfg-reader.png" && fail "slot 2 pictured in the built-in colours"

python3 "$SRC/tests/pictures/gallery_browser.py" "$out/index.html" "$SCRATCH/report.json" ||
  fail "the browser could not open the page"
python3 - "$SCRATCH/report.json" <<'PY' || fail "the page as the browser shows it"
import json, sys
report = json.load(open(sys.argv[1]))
problems = []
if len(report["images"]) != 8:
    problems.append("%d images" % len(report["images"]))
for image in report["images"]:
    if not image["complete"] or (image["naturalWidth"], image["naturalHeight"]) != (720, 400):
        problems.append("picture not loaded at 720x400: %s" % image)
for text in ("Tintmill.Cfg", "Slot 1", "Midnight", "Slot 2", "Amber terminal", "Slot 3", "Forest",
             "COLOR READER KLUDHIDD", ":1"):
    if text not in report["text"]:
        problems.append("not on the page: " + text)
if report["scripts"]:
    problems.append("the page has a script")
if report["console"]:
    problems.append("console: %s" % report["console"])
print("\n".join(problems))
sys.exit(1 if problems else 0)
PY

# --check: the built-in colours (no Tintmill.Cfg) have two elements below 3:1.
"$PROG" --check >"$SCRATCH/check.txt" 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 1 ] || fail "--check exit code $rc"
grep -qE '^COLOR READER KLUDHIDD +DGREY +ON BLACK  2\.82:1$' "$SCRATCH/check.txt" || fail "--check: $(cat "$SCRATCH/check.txt")"
[ "$(wc -l < "$SCRATCH/check.txt")" = 2 ] || fail "--check listed: $(cat "$SCRATCH/check.txt")"
# A set that reads well everywhere: exit 0 and nothing listed.
printf 'COLOR READER KLUDHIDD LGREY ON BLACK\r\nCOLOR SHADOW LGREY ON BLACK\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"
"$PROG" --check >"$SCRATCH/check.txt" 2>&1; rc=$?
[ "$rc" = 0 ] && [ ! -s "$SCRATCH/check.txt" ] || fail "--check of a readable set: $rc $(cat "$SCRATCH/check.txt")"
"$PROG" --check --slot 9 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 111 ] || fail "--check of an empty slot: $rc"
"$PROG" --check --slot 21 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 64 ] || fail "--check of slot 21: $rc"
echo ok
