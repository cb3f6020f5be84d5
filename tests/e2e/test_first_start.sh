#!/usr/bin/env bash
# The first start of a GoldED+ user: no Tintmill.Cfg, and a golded.cfg that
# includes a colour set. No ERROR box: the start screen, then the main menu,
# the mock-ups in the set's colours; the update writes them into
# Tintmill.Cfg, and read by GoldED+'s rules (a reader of this test's own)
# the written file gives every element the original names the original's
# colours, as does golded.cfg with its new INCLUDE line. Then: the demo's
# golded.cfg as shipped starts the same way; --pictures given that GoldED
# directory still paints the built-in set; the notes of the reading come
# after the exit banner (a missing Tintmill.Cfg among the includes makes
# none); and start-up with a 300 MB golded.cfg stays under 16 MiB.
source "$(dirname "$0")/lib.sh"

CFG="$TINTMILL_HOME/Tintmill.Cfg"
GCFG="$GDIR/golded.cfg"
limit=16384
# A sanitizer build carries its shadow memory and allocator on top.
ldd "$BIN" | grep -q libasan && limit=65536

# golded_colors FILE: every element a COLOR line of FILE (and of what it
# includes) names, one line each, "KEYWORD<TAB>FG BG BLINK" or
# "KEYWORD<TAB>BTYPE N",
# read by GoldED+'s rules: the statement cut at the first ';' outside double
# quotes, tabs as blanks, IF/ELIF/ELSE/ENDIF and IGNORE, INCLUDE relative to
# the first file's directory, BLINKING anywhere after the keyword, then ink,
# a skipped word and paper, a missing paper carried over from the last COLOR
# line that had one, the attribute ink | 16 x paper in 8 bits.
golded_colors() {
  python3 - "$1" <<'EOF'
import os, re, sys
WORDS = {"BLACK": 0, "BLUE": 1, "GREEN": 2, "CYAN": 3, "RED": 4, "MAGENTA": 5, "BROWN": 6,
         "LGRAY": 7, "LGREY": 7, "LIGHTGRAY": 7, "LIGHTGREY": 7, "DGRAY": 8, "DGREY": 8,
         "DARKGRAY": 8, "DARKGREY": 8, "LBLUE": 9, "LIGHTBLUE": 9, "LGREEN": 10, "LIGHTGREEN": 10,
         "LCYAN": 11, "LIGHTCYAN": 11, "LRED": 12, "LIGHTRED": 12, "LMAGENTA": 13,
         "LIGHTMAGENTA": 13, "YELLOW": 14, "WHITE": 15, "NORMAL": 0x07, "HIGHLIGHT": 0x0F,
         "REVERSE": 0x70, "UNDERLINE": 0x01}
TRUE = {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON"}
FALSE = {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32"}
first = sys.argv[1]
base = os.path.dirname(first)
state = {"paper": 0, "ignore": False, "inif": False, "on": True, "taken": False}
seen = {}

def statement(line):
    quoted = False
    for i, ch in enumerate(line):
        if ch == '"':
            quoted = not quoted
        elif ch == ';' and not quoted:
            return line[:i]
    return line

def integer(word):
    m = re.match(r"[+-]?\d*", word)
    text = m.group(0)
    digits = text.lstrip("+-")
    value = int(digits) if digits else 0
    return -value if text.startswith("-") else value

def holds(word):
    w = word.upper()
    if w in TRUE:
        return True
    if w in FALSE:
        return False
    return integer(word) != 0

def read(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    for raw in text.split("\n"):
        if raw.endswith("\r"):
            raw = raw[:-1]
        line = statement(raw).replace("\t", " ")
        words = line.split()
        if not words:
            continue
        key, rest = words[0].upper(), words[1:]
        if state["ignore"]:
            if key == "IGNORE":
                state["ignore"] = False
            continue
        if key == "IF":
            if not state["inif"]:
                state["inif"] = True
                state["on"] = state["taken"] = holds(rest[0] if rest else "")
            continue
        if key == "ELIF":
            if state["inif"]:
                state["on"] = not state["taken"] and holds(rest[0] if rest else "")
                state["taken"] = state["taken"] or state["on"]
            continue
        if key == "ELSE":
            if state["inif"]:
                state["on"] = not state["taken"]
                state["taken"] = True
            continue
        if key == "ENDIF":
            state["inif"], state["on"] = False, True
            continue
        if state["inif"] and not state["on"]:
            continue
        if key == "IGNORE":
            state["ignore"] = True
        elif key == "INCLUDE":
            name = line.split(None, 1)[1].strip() if len(line.split(None, 1)) > 1 else ""
            if len(name) >= 2 and name[0] == '"' and name[-1] == '"':
                name = name[1:-1]
            name = os.path.expanduser(re.sub(r"%([^%]+)%", lambda m: os.environ.get(m.group(1), m.group(0)), name))
            name = os.path.join(base, name)
            if os.path.isfile(name):
                read(name)
        elif key == "COLOR" and rest:
            element = rest[0].upper()
            rest = rest[1:]
            if element != "SHADOW":
                if not rest:
                    continue
                element += " " + rest[0].upper()
                rest = rest[1:]
            if element.endswith(" BTYPE"):
                seen[element] = "BTYPE %d" % (integer(rest[0] if rest else "") & 0xFF)
                continue
            blink = any(w.upper() == "BLINKING" for w in rest)
            colours = [w.upper() for w in rest if w.upper() != "BLINKING"]
            if len(colours) >= 3:
                state["paper"] = WORDS.get(colours[2], 0)
            ink = WORDS.get(colours[0], 0) if colours else 0
            attr = (ink | state["paper"] * 16) & 0xFF
            seen[element] = "%d %d %d" % (attr & 15, attr >> 4, 1 if blink else 0)

read(first)
for element in sorted(seen):
    print("%s\t%s" % (element, seen[element]))
EOF
}

# joined_text: the screen, its wrapped lines joined.
joined_text() { tm capture-pane -p -J -t "$SESSION" | sed 's/ *$//'; }

# first_screen: waits for the start screen; fails at once when the ERROR box
# comes instead.
first_screen() {
  local i text
  for ((i = 0; i < 200; i++)); do
    text=$(screen_text)
    grep -qF "could not find the file" <<<"$text" && fail "the ERROR box at the first start"
    grep -qF "Idle - Press key or wait" <<<"$text" && return 0
    sleep 0.05
  done
  fail "the start screen never came"
}

# escapes_before ROW TEXT: the ANSI escapes between the last printed
# character before TEXT on captured row ROW and TEXT itself.
escapes_before() {
  local line head
  line=$(screen_ansi | sed -n "${1}p")
  head=${line%%"$2"*}
  [[ $head == "$line" ]] && fail "row $1 does not show $2"
  printf '%s' "${head##*[^$'\e'\[0-9;m]}"
}
# shows ROW TEXT SGR...: the escapes before TEXT hold each SGR number.
shows() {
  local esc sgr
  esc=$(escapes_before "$1" "$2")
  for sgr in "${@:3}"; do
    grep -qE "(\[|;)$sgr(;|m)" <<<"$esc" || fail "row $1: $2 is not in colour $sgr: $(printf %q "$esc")"
  done
}

# ---- a colour set included from golded.cfg --------------------------------------------
mkdir -p "$GDIR/colors"
cp "$SRC/demo/colors/midnight.cfg" "$GDIR/colors/harbour.cfg"
cat "$PLAIN_CFG" >"$GCFG"
cat >>"$GCFG" <<'EOF'
IF DOS
COLOR AREA WINDOW RED ON RED
ELSE
INCLUDE colors/harbour.cfg
ENDIF
COLOR INFO TITLE	YELLOW	ON MAGENTA
COLOR MENU BORDER WHITE  ; no paper: INFO TITLE's carries over
Color Reader Quote Yellow on Blue Blinking
IGNORE
COLOR AREA BORDER RED ON RED
IGNORE
EOF
golded_colors "$GCFG" >"$SCRATCH/original"
[ "$(wc -l <"$SCRATCH/original")" -ge 50 ] || fail "the reader of this test found only: $(cat "$SCRATCH/original")"
grep -qx $'MENU BORDER\t15 5 0' "$SCRATCH/original" || fail "the reader of this test: $(grep 'MENU BORDER' "$SCRATCH/original")"
rm -f "$CFG"

start tmux-256color "$GDIR"
first_screen
keys x
wait_for "Exit TINTMILL, Dont Save"
# The area list's frame in the set's AREA BORDER, light cyan (96) on blue
# (44), of its border type 1.
keys a
wait_for "COLOR AREA BORDER: LCYAN ON BLUE"
wait_for "╔═Area╦═Description"
shows 2 "╔" 96 44
# The "Mark What?" box in its ASK BORDER, yellow (93) on cyan (46).
keys Escape
wait_for "Exit TINTMILL, Dont Save"
keys m
wait_for "COLOR ASK BORDER: YELLOW ON CYAN"
wait_for "Mark What?"
shows 8 "╔" 93 46
cfg=$(save_colors_and_end) || exit 1
text=$(joined_text)
grep -qxF "  Wrote $cfg" <<<"$text" || fail "the colour file is not named after the banner: $text"
grep -qxF "  $GCFG now includes it (the old one is $GDIR/GoldEd.Bak)" <<<"$text" ||
  fail "the update of golded.cfg is not named after the banner: $text"
tm kill-server

# Every element the original names has the original's colours in the
# written file, and in golded.cfg as GoldED+ now reads it.
golded_colors "$cfg" >"$SCRATCH/written"
golded_colors "$GCFG" >"$SCRATCH/updated"
while IFS=$'\t' read -r element colours; do
  for file in written updated; do
    got=$(awk -F'\t' -v e="$element" '$1 == e { print $2 }' "$SCRATCH/$file")
    [ "$got" = "$colours" ] || fail "$file: $element is '$got', in the original '$colours'"
  done
done <"$SCRATCH/original"
echo "held: the mock-ups in the set's colours, its $(wc -l <"$SCRATCH/original") elements written as GoldED+ reads them"

# ---- the demo's golded.cfg as shipped: the start screen, then the main menu ------------
cp "$DEMO_CFG" "$GCFG"
rm -f "$TINTMILL_HOME"/Tintmill.*
start tmux-256color "$GDIR"
first_screen
keys x
wait_for "Exit TINTMILL, Dont Save"
quit_from_menu
echo "held: the demo's first screens are the start screen and the main menu"

# ---- the modes without a session never read GoldED's colours -------------------------------
# --pictures given GoldED's directory paints the built-in set, as without it.
rm -f "$TINTMILL_HOME"/Tintmill.*
(cd "$SCRATCH" && "$PROG" --pictures with "$GDIR" && "$PROG" --pictures without) >/dev/null 2>&1 </dev/null ||
  fail "--pictures failed"
for f in "$SCRATCH"/without/*; do
  cmp -s "$f" "$SCRATCH/with/${f##*/}" || fail "--pictures with GoldED's directory painted ${f##*/} otherwise"
done
[ -z "$(ls "$TINTMILL_HOME")" ] || fail "--pictures wrote in the data directory: $(ls "$TINTMILL_HOME")"
echo "held: --pictures with the demo's GoldED directory paints the built-in set"

# ---- the notes of the reading, after the exit banner --------------------------------------
# An include that cannot be read is noted once the session is over; the
# missing Tintmill.Cfg that an earlier update included makes no note.
{
  echo "COLOR AREA WINDOW WHITE ON BLUE"
  echo "INCLUDE $GDIR/gone.cfg"
  echo "INCLUDE $TINTMILL_HOME/Tintmill.Cfg"
} >"$GCFG"
rm -f "$TINTMILL_HOME"/Tintmill.*
STREAM="$SCRATCH/stream"
HOLD=1 start tmux-256color "$GDIR"
tm pipe-pane -t "$SESSION" -o "cat >> '$STREAM'"
touch "$SCRATCH/go"
first_screen
keys x
wait_for "Exit TINTMILL, Dont Save"
quit_from_menu
sleep 0.2
text=$(joined_text)
note="TINTMILL: INCLUDE $GDIR/gone.cfg skipped: No such file or directory"
grep -qxF "$note" <<<"$text" || fail "no note after the session: $text"
[ "$(grep -c "^TINTMILL: " <<<"$text")" = 1 ] || fail "more notes than the one: $text"
banner_at=$(grep -aboF "Sigrid Holmvik 94" "$STREAM" | tail -n 1 | cut -d: -f1)
note_at=$(grep -aboF "$note" "$STREAM" | head -n 1 | cut -d: -f1)
[ -n "$banner_at" ] && [ -n "$note_at" ] && ((note_at > banner_at)) ||
  fail "the note does not follow the banner (banner at ${banner_at:-none}, note at ${note_at:-none})"
echo "held: the reading's note after the exit banner, none for the missing Tintmill.Cfg"

# ---- a 300 MB golded.cfg: start-up within 16 MiB ------------------------------------------
# A few COLOR lines, then 300 MB of nothing (a sparse file): the start
# screen shows STATUS WINDOW's colours, yellow (93) on red (41).
printf 'COLOR STATUS WINDOW YELLOW ON RED\nCOLOR AREA WINDOW WHITE ON BLUE\n' >"$GCFG"
truncate -s 300M "$GCFG"
rm -f "$TINTMILL_HOME"/Tintmill.*
RUN_AS="/usr/bin/time -f %M -o '$SCRATCH/rss' " start tmux-256color "$GDIR"
first_screen
shows 25 " TINTMILL 1.00" 93 41
keys x
wait_for "Exit TINTMILL, Dont Save"
quit_from_menu
kib=$(tail -n 1 "$SCRATCH/rss")
((kib < limit)) || fail "start-up with a 300 MB golded.cfg: peak memory $kib KiB, more than $limit KiB"
echo "held: start-up with a 300 MB golded.cfg in $kib KiB"
echo ok
