#!/usr/bin/env bash
# GoldED+'s reading is the judge: three colour sets naming all 88 element
# keywords (a: parents before their children, with READER QUOTE1 and
# STYLECODE ALL among them; b: each element once, each with a colour of its
# own, in a shuffled order; c: the parents after their children), each read
# by the program and written back, and the file it writes read by GoldED+'s
# rules (golded_reader.py, a reader of the tests' own) gives every one of
# the 88 fields the original's colours. Two ways through the program: the
# session reading Tintmill.Cfg at start-up and its update writing it
# anew; and --import into a slot, then CHOOSE writing Tintmill.Cfg from it
# (through_a_slot). The written file is the 58 lines,
# then "; GoldED+ colours" and the elements with their own value in element
# order.
source "$(dirname "$0")/lib.sh"

READER="$SRC/tests/e2e/golded_reader.py"
SETS="$SCRATCH/sets"
mkdir -p "$SETS"

# The three sets, written as users write them: mixed case, long colour
# words, blinking, a comment, BACKGROUND BORDER (passed over by both).
python3 - "$SRC/tests/e2e" "$SETS" <<'PY'
import random, sys
sys.path.insert(0, sys.argv[1])
from golded_reader import KEYWORDS, PLUS_KEYWORDS, STYLECODES
out = sys.argv[2]
SPELLING = ["Black", "BLUE", "green", "Cyan", "RED", "Magenta", "BROWN", "LightGray",
            "DGREY", "LightBlue", "LGREEN", "lcyan", "LightRed", "LMAGENTA", "YELLOW", "White"]
OLD = KEYWORDS[:53]

def line(keyword, n, paper=True):
    if keyword.endswith(" BTYPE"):
        return "COLOR %s %d" % (keyword, n % 4)
    # Papers 0 to 7: a stored slot, as on DOS, holds no bright paper.
    ink, back = SPELLING[n % 16], SPELLING[(n // 16) % 8]
    text = "COLOR %-22s %-10s" % (keyword, ink)
    if paper:
        text += " ON " + back
    return text + (" Blinking" if n % 7 == 3 else "")

def write(name, lines):
    with open("%s/%s.cfg" % (out, name), "w") as f:
        f.write("; DESCRIPTION: GoldED+ set %s\r\n" % name)
        for l in lines:
            f.write(l + "\r\n")

# a: the 53, READER QUOTE1 before READER QUOTE2's own line, the 35, then
# STYLECODE ALL and three style codes after it.
a = [line(k, i) for i, k in enumerate(OLD)]
a.insert(OLD.index("READER QUOTE") + 1, line("READER QUOTE1", 90))
a.insert(3, line("AREA SELECTOR", 91, paper=False))  # the paper carried over
a += [line(k, 53 + i) for i, k in enumerate(PLUS_KEYWORDS)]
a += ["COLOR BACKGROUND BORDER  LRED ON BLUE ; the overscan", line("STYLECODE ALL", 95)]
a += [line(k, 100 + i) for i, k in enumerate(["STYLECODE B", "STYLECODE RI", "STYLECODE RBIU"])]
write("a", a)

# b: each of the 88 once, no two with the same colours, in a shuffled order.
b = [line(k, n) for n, k in enumerate(KEYWORDS, 7)]
colours = [(n % 16, (n // 16) % 8) for n, k in enumerate(KEYWORDS, 7) if not k.endswith(" BTYPE")]
assert len(set(colours)) == len(colours) == 80, "two elements of b share their colours"
random.Random(88).shuffle(b)
b.insert(40, "color background border white on red")
write("b", b)

# c: STYLECODE ALL and the 35 first, then the 53 (READER QUOTE1 after
# READER QUOTE: READER QUOTE2 keeps the colours READER QUOTE gave it).
c = [line("STYLECODE ALL", 3)] + [line(k, 20 + i) for i, k in enumerate(PLUS_KEYWORDS)]
c += [line(k, 60 + i) for i, k in enumerate(OLD)]
c += [line("READER QUOTE1", 99), "COLOR BACKGROUND BORDER BLUE ON BLUE"]
write("c", c)
PY
[ -s "$SETS/c.cfg" ] || fail "the sets were not made"

# judge ORIGINAL WRITTEN WHAT: read by GoldED+'s rules, every field that
# ORIGINAL sets has the same colours in WRITTEN (for the three sets: all 88,
# and WRITTEN sets no other).
judge() {
  python3 "$READER" "$1" >"$SCRATCH/original" || fail "$3: the reader failed on the original"
  python3 "$READER" "$2" >"$SCRATCH/written" || fail "$3: the reader failed on the written file"
  grep -vxF -f "$SCRATCH/written" "$SCRATCH/original" >"$SCRATCH/diff" &&
    fail "$3: GoldED+ reads these fields of the original otherwise in the written file:
$(cat "$SCRATCH/diff")
written:
$(cat "$SCRATCH/written")"
}

# block_in_order FILE WHAT: the lines after "; GoldED+ colours" name
# elements 54..88 in element order, each once; prints how many.
block_in_order() {
  python3 - "$SRC/tests/e2e" "$1" <<'PY' || fail "$2: the GoldED+ block: $(sed -n '/^; GoldED+ colours/,$p' "$1")"
import sys
sys.path.insert(0, sys.argv[1])
from golded_reader import PLUS_KEYWORDS
lines = open(sys.argv[2], "rb").read().decode("latin-1").split("\r\n")
assert lines[-1] == "" and lines[57].startswith(";---------------------------THATS IT")
block = lines[58:-1]
if not block:
    print(0)
    sys.exit(0)
assert block[0] == "; GoldED+ colours", block[0]
names = []
for l in block[1:]:
    assert l.startswith("COLOR "), l
    names.append(next(k for k in PLUS_KEYWORDS if l[6:].startswith(k + " ")))
assert names == [k for k in PLUS_KEYWORDS if k in names], names
print(len(names))
PY
}

# A judged set also shows the judge applies GoldED+'s rules: in c, every
# child took its parent's colours, and READER QUOTE2 the first READER QUOTE.
python3 "$READER" "$SETS/c.cfg" >"$SCRATCH/c-fields"
field() { awk -F'\t' -v k="$1" '$1 == k { print $2 }' "$SCRATCH/c-fields"; }
[ "$(field "AREA PAGEBAR")" = "$(field "AREA BORDER")" ] && [ "$(field "STYLECODE RBIU")" = "$(field "READER WINDOW")" ] &&
  [ "$(field "READER QUOTE2")" != "$(field "READER QUOTE")" ] || fail "the reader of the tests: $(cat "$SCRATCH/c-fields")"

# through_the_session SET: Tintmill.Cfg read at start-up, written by the update.
through_the_session() {
  local set=$1 cfg="$TINTMILL_HOME/Tintmill.Cfg" rc
  rm -f "$TINTMILL_HOME"/Tintmill.* "$GDIR/GoldEd.Bak"
  cp "$PLAIN_CFG" "$GDIR/golded.cfg"
  cp "$SETS/$set.cfg" "$cfg"
  start tmux-256color "$GDIR"
  to_menu
  update_from_menu
  wait_for "End TINTMILL ?"
  keys Y
  rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "set $set, the session: exit code $rc"
  judge "$SETS/$set.cfg" "$cfg" "set $set, the session"
  echo "$(block_in_order "$cfg" "set $set, the session")" >"$SCRATCH/own-$set"
  tm kill-server
}

# through_a_slot SET: --import into slot 1 of a new Tintmill.Res, then CHOOSE.
through_a_slot() {
  local set=$1 cfg="$TINTMILL_HOME/Tintmill.Cfg"
  rm -f "$TINTMILL_HOME"/Tintmill.* "$GDIR/GoldEd.Bak"
  cp "$PLAIN_CFG" "$GDIR/golded.cfg"
  "$PROG" --import "$SETS/$set.cfg" --slot 1 >/dev/null 2>"$SCRATCH/err" </dev/null ||
    fail "set $set: --import: $(cat "$SCRATCH/err")"
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>"$SCRATCH/err" </dev/null || fail "set $set: CHOOSE: $(cat "$SCRATCH/err")"
  judge "$SETS/$set.cfg" "$cfg" "set $set, --import and CHOOSE"
  [ "$(block_in_order "$cfg" "set $set, CHOOSE")" = "$(cat "$SCRATCH/own-$set")" ] ||
    fail "set $set: CHOOSE and the session write other GoldED+ blocks"
}

# The own values each set ends with: a names all 35 after their parents; b
# the 35, each once, its parents before or after it; c those without a
# parent (8) and READER QUOTE2.
for set in a b c; do
  [ "$(python3 "$READER" "$SETS/$set.cfg" | wc -l)" = 88 ] || fail "set $set does not name all 88 fields"
  through_the_session "$set"
  echo "held: set $set read at start-up and written by the update as GoldED+ reads it ($(cat "$SCRATCH/own-$set") own values)"
done
[ "$(cat "$SCRATCH/own-a")" = 35 ] && [ "$(cat "$SCRATCH/own-c")" = 9 ] ||
  fail "own values: a $(cat "$SCRATCH/own-a"), c $(cat "$SCRATCH/own-c")"

# three_through_a_slot: a set naming READER TAGLINE, STYLECODE B and MENU
# UNREAD, imported; CHOOSE writes the three after READER WINDOW's and MENU
# BORDER's lines.
three_through_a_slot() {
  local cfg="$TINTMILL_HOME/Tintmill.Cfg"
  printf 'COLOR READER TAGLINE LGREEN ON BLACK\r\nCOLOR STYLECODE B YELLOW ON BLUE\r\nCOLOR MENU UNREAD LCYAN ON BLACK\r\n' \
    >"$SETS/three.cfg"
  rm -f "$TINTMILL_HOME"/Tintmill.*
  cp "$PLAIN_CFG" "$GDIR/golded.cfg"
  "$PROG" --import "$SETS/three.cfg" --slot 1 >/dev/null 2>"$SCRATCH/err" </dev/null || fail "three: --import: $(cat "$SCRATCH/err")"
  "$PROG" "$GDIR" CHOOSE >/dev/null 2>"$SCRATCH/err" </dev/null || fail "three: CHOOSE: $(cat "$SCRATCH/err")"
  line_of() { grep -n "^COLOR $1 " "$cfg" | cut -d: -f1; }
  for line in "READER TAGLINE  *LGREEN  *ON BLACK" "STYLECODE B  *YELLOW  *ON BLUE" "MENU UNREAD  *LCYAN  *ON BLACK"; do
    grep -qE "^COLOR $line"$'\r'"?$" "$cfg" || fail "three: CHOOSE wrote no line COLOR $line: $(cat "$cfg")"
  done
  (($(line_of "READER TAGLINE") > $(line_of "READER WINDOW") && $(line_of "MENU UNREAD") > $(line_of "MENU BORDER"))) ||
    fail "three: not after their parents' lines: $(cat "$cfg")"
  judge "$SETS/three.cfg" "$cfg" "three, --import and CHOOSE"
}

for set in a b c; do
  through_a_slot "$set"
  echo "held: set $set imported and written by CHOOSE as GoldED+ reads it"
done
three_through_a_slot
echo "held: READER TAGLINE, STYLECODE B and MENU UNREAD imported, written by CHOOSE after their parents"

# A set without GoldED+'s own elements is written as the 58 lines alone.
through_the_session_plain() {
  rm -f "$TINTMILL_HOME"/Tintmill.*
  printf 'COLOR READER WINDOW WHITE ON BLUE\r\nCOLOR BACKGROUND BORDER RED ON RED\r\n' >"$SETS/plain.cfg"
  through_the_session plain
  [ "$(cat "$SCRATCH/own-plain")" = 0 ] || fail "a set without GoldED+'s elements got a block"
  [ "$(wc -l <"$TINTMILL_HOME/Tintmill.Cfg")" = 58 ] || fail "not 58 lines: $(cat "$TINTMILL_HOME/Tintmill.Cfg")"
}
through_the_session_plain
echo "held: a set without GoldED+'s own elements written as the 58 lines"
echo ok
