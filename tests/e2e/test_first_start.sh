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

# golded_colors FILE: the colours GoldED+ takes from FILE (and what it
# includes), one field per element keyword, "KEYWORD<TAB>FG BG BLINK" or
# "KEYWORD<TAB>BTYPE N", read by GoldED+'s rules by the tests' own reader.
golded_colors() { python3 "$SRC/tests/e2e/golded_reader.py" "$1"; }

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
