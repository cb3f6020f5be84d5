#!/usr/bin/env bash
# --gallery and --check on the demo's colour sets: the sets imported into
# stored slots, the gallery written twice to the same bytes, the page opened
# in headless Chromium at 1400x900 (every picture loaded, three cards in the
# first row with their pictures on the first screen, under them the links
# to the set's second pages, each loading its picture, the list of the sets
# leading to their cards, the names, the use and the warnings on the page,
# nothing in the browser's console), the same for twenty stored sets with
# long names, and --check's list and exit codes.
source "$(dirname "$0")/lib.sh"
export TINTMILL_HOME="$SCRATCH/data"
mkdir -p "$TINTMILL_HOME"

"$PROG" --import "$SRC/demo/colors/midnight.cfg" "$SRC/demo/colors/amber.cfg" "$SRC/demo/colors/forest.cfg" \
  >"$SCRATCH/out.txt" 2>"$SCRATCH/err" || fail "import: $(cat "$SCRATCH/err")"

# The second pages, in their sections' order: exactly the pictures
# --pictures writes besides the seven mock-ups.
SECOND="arealist-2 reader-2 msglist"
"$PROG" --pictures "$SCRATCH/pictures" >/dev/null 2>&1 || fail "--pictures"
others=$(cd "$SCRATCH/pictures" && ls -- *.png | sed 's/\.png$//' |
  grep -vxE 'startscreen|arealist|reader|markwhat|help|lookup|deleting' | sort | tr '\n' ' ')
[ "$others" = "arealist-2 msglist reader-2 " ] || fail "second pages: $others"
export SECOND

# A relative OUTDIR, made when missing, from where the program started.
(cd "$SCRATCH" && "$PROG" --gallery shots/new) >"$SCRATCH/out.txt" 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 0 ] || fail "gallery exit code $rc: $(cat "$SCRATCH/err")"
out=$SCRATCH/shots/new
pngs=""
for set in tintmill-cfg slot-01 slot-02 slot-03; do
  for picture in arealist reader $SECOND; do pngs="$pngs $set-$picture"; done
done
for name in $pngs; do
  [ "$(head -c 24 "$out/$name.png" | od -An -tx1 | tr -d ' \n')" = \
    89504e470d0a1a0a0000000d49484452000002d000000190 ] || fail "$name.png is no 720x400 PNG"
done
[ "$(ls "$out" | wc -l)" = $((4 * (2 + $(echo $SECOND | wc -w)) + 1)) ] || fail "unexpected files: $(ls "$out")"
"$PROG" --gallery "$SCRATCH/again" >/dev/null 2>&1 || fail "second gallery"
for f in $(ls "$out"); do cmp -s "$out/$f" "$SCRATCH/again/$f" || fail "$f differs between runs"; done
# Pixels: the reader of the amber set is painted in its brown, not the built-in colours.
cmp -s "$out/slot-02-reader.png" "$out/tintmill-cfg-reader.png" && fail "slot 2 pictured in the built-in colours"
for picture in $SECOND; do
  cmp -s "$out/slot-02-$picture.png" "$out/tintmill-cfg-$picture.png" && fail "slot 2's $picture in the built-in colours"
done

# page_holds REPORT TEXT...: the page as Chromium shows it in a window of
# 1400x900 is one to choose from: every picture loaded at 720x400 and shown
# at half size as a link to itself; at least three cards in the first row,
# the top two pictures of each on the first screen; the list of the sets at
# the top in one or two lines, each link leading to its card; a click on a
# picture opens it; every TEXT on the page; no script and nothing logged.
page_holds() {
  python3 - "$@" <<'PY'
import json, os, sys
report = json.load(open(sys.argv[1]))
problems = []
cards, links, images = report["cards"], report["links"], report["images"]
width, height = report["viewport"]["width"], report["viewport"]["height"]
if (width, height) != (1400, 900):
    problems.append("window %dx%d" % (width, height))
if len(images) != 2 * len(cards):
    problems.append("%d images for %d cards" % (len(images), len(cards)))
for image in images:
    if not image["complete"] or (image["naturalWidth"], image["naturalHeight"]) != (720, 400):
        problems.append("picture not loaded at 720x400: %s" % image["src"])
    if (image["box"]["width"], image["box"]["height"]) != (360, 200):
        problems.append("%s shown at %sx%s" % (image["src"], image["box"]["width"], image["box"]["height"]))
    if image["link"] != image["src"]:
        problems.append("%s links to %s" % (image["src"], image["link"]))
first_row = [c for c in cards if abs(c["box"]["top"] - cards[0]["box"]["top"]) < 1]
if len(first_row) < min(3, len(cards)):
    problems.append("%d cards in the first row" % len(first_row))
boxes = {i["src"]: i["box"] for i in images}
for card in first_row[:3]:
    for src in card["images"][:2]:
        b = boxes[src]
        if b["bottom"] > height or b["right"] > width or b["top"] < 0:
            problems.append("%s not on the first screen: %s" % (src, b))
tops = sorted({round(l["box"]["top"]) for l in links})
if len(tops) > 2:
    problems.append("the list of the sets takes %d lines" % len(tops))
if links and max(l["box"]["bottom"] for l in links) > cards[0]["box"]["top"]:
    problems.append("the list is not above the cards")
if [l["href"] for l in links] != ["#" + c["id"] for c in cards]:
    problems.append("the list links %s, the cards are %s" % ([l["href"] for l in links], [c["id"] for c in cards]))
for link, card in zip(links, cards):
    if not link["title"].startswith(card["heading"] + ": "):
        problems.append("link %r for card %r" % (link["title"], card["heading"]))
# Under each card's two pictures, a link to each second page of the set,
# each loading a picture of 720x400.
second = os.environ["SECOND"].split()
loaded = {p["href"]: p for p in report["page_pictures"]}
for card in cards:
    want = ["%s-%s.png" % (card["id"], page) for page in second]
    got = [p["href"] for p in card["pages"]]
    if got != want:
        problems.append("%s links %s, not %s" % (card["id"], got, want))
    if [p["text"] for p in card["pages"]] != second:
        problems.append("%s's links read %s" % (card["id"], [p["text"] for p in card["pages"]]))
    pictures = [boxes[src] for src in card["images"]]
    for page in card["pages"]:
        if pictures and page["box"]["top"] < max(b["bottom"] for b in pictures):
            problems.append("%s is not under the pictures" % page["href"])
        if page["box"]["bottom"] > card["box"]["bottom"] or page["box"]["right"] > card["box"]["right"]:
            problems.append("%s stands outside its card" % page["href"])
        size = loaded.get(page["href"], {})
        if (size.get("naturalWidth"), size.get("naturalHeight")) != (720, 400):
            problems.append("%s does not load a 720x400 picture: %s" % (page["href"], size))
for landing in report["landings"]:
    top = landing["top"]
    if landing["hash"] != landing["href"] or top is None or top < -1 or top >= height:
        problems.append("a click on %s lands at %s" % (landing["href"], landing))
# A card that the page can scroll to the top is scrolled there.
last_top = max(c["box"]["top"] for c in cards)
for landing, card in zip(report["landings"], cards):
    if card["box"]["top"] + height <= last_top and abs(landing["top"]) > 1:
        problems.append("%s not scrolled to the top: %s" % (card["id"], landing))
click = report.get("picture_click", {})
if not click.get("href", "").endswith("/" + images[0]["src"]) or click.get("naturalWidth") != 720:
    problems.append("a click on the first picture opened %s" % click)
for text in sys.argv[2:]:
    if text not in report["text"]:
        problems.append("not on the page: " + text)
if report["scripts"]:
    problems.append("the page has a script")
if report["console"]:
    problems.append("console: %s" % report["console"])
if problems:
    print("\n".join(problems))
sys.exit(1 if problems else 0)
PY
}

python3 "$SRC/tests/pictures/gallery_browser.py" "$out/index.html" "$SCRATCH/report.json" ||
  fail "the browser could not open the page"
page_holds "$SCRATCH/report.json" "Tintmill.Cfg" "Slot 1" "Midnight" "Slot 2" "Amber terminal" "Slot 3" "Forest" \
  "READER KLUDHIDD" "DGREY ON BLACK" "2.82:1" "low contrast" "Load Configurations (L), row 3" \
  "tintmill --check --slot 2" "tintmill DIR CHOOSE picks one of all 3 stored sets at random" ||
  fail "the page of the demo's sets as the browser shows it"
grep -qxF "TINTMILL: 4 colour sets pictured in $out/index.html" "$SCRATCH/out.txt" ||
  fail "the gallery's report: $(cat "$SCRATCH/out.txt")"

# Twenty stored sets with names of 45 characters: the list still takes two
# lines, and a set whose text cannot be read says so on its card.
export TINTMILL_HOME="$SCRATCH/full"
mkdir -p "$TINTMILL_HOME"
sets=("$SRC"/demo/colors/*.cfg "$SRC"/tests/e2e/check_sets/*.cfg)
for k in $(seq 1 20); do
  name=$(printf 'Set %02d with a name as long as a name can be..' "$k")
  "$PROG" --import "${sets[$((k % ${#sets[@]}))]}" --slot "$k" --name "${name:0:45}" >/dev/null 2>"$SCRATCH/err" ||
    fail "import into slot $k: $(cat "$SCRATCH/err")"
done
"$PROG" --gallery "$SCRATCH/full-gallery" >"$SCRATCH/out.txt" 2>"$SCRATCH/err" || fail "gallery of 20: $(cat "$SCRATCH/err")"
python3 "$SRC/tests/pictures/gallery_browser.py" "$SCRATCH/full-gallery/index.html" "$SCRATCH/full.json" ||
  fail "the browser could not open the page of 21 sets"
page_holds "$SCRATCH/full.json" "Slot 20" "Set 20 with a name as long as a name can be." "cannot be read" \
  "MENU HIGHLIGHT" "CYAN ON LGREY" "1.23:1" || fail "the page of 21 sets as the browser shows it"
[ "$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["cards"]))' "$SCRATCH/full.json")" = 21 ] ||
  fail "not 21 cards"
export TINTMILL_HOME="$SCRATCH/data"

# --check: of the built-in colours (no Tintmill.Cfg) only the kludge lines
# and GoldED+'s own signature colours are low contrast (SHADOW carries no
# text): listed, and exit 0.
"$PROG" --check >"$SCRATCH/check.txt" 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 0 ] || fail "--check exit code $rc"
grep -qE '^COLOR READER KLUDHIDD +DGREY +ON BLACK  2\.82:1  low contrast$' "$SCRATCH/check.txt" ||
  fail "--check: $(cat "$SCRATCH/check.txt")"
grep -qE "^COLOR READER SIGNATURE +DGREY +ON BLACK \(GoldED\+'s own\)  2\.82:1  low contrast$" "$SCRATCH/check.txt" ||
  fail "--check: $(cat "$SCRATCH/check.txt")"
[ "$(wc -l < "$SCRATCH/check.txt")" = 2 ] || fail "--check listed: $(cat "$SCRATCH/check.txt")"
# A set that reads well everywhere: exit 0 and nothing listed.
printf 'COLOR READER KLUDHIDD LGREY ON BLACK\r\nCOLOR SHADOW LGREY ON BLACK\r\nCOLOR READER SIGNATURE LGREY ON BLACK\r\n' \
  > "$TINTMILL_HOME/Tintmill.Cfg"
"$PROG" --check >"$SCRATCH/check.txt" 2>&1; rc=$?
[ "$rc" = 0 ] && [ ! -s "$SCRATCH/check.txt" ] || fail "--check of a readable set: $rc $(cat "$SCRATCH/check.txt")"
"$PROG" --check --slot 9 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 111 ] || fail "--check of an empty slot: $rc"
"$PROG" --check --slot 21 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 64 ] || fail "--check of slot 21: $rc"
echo ok
