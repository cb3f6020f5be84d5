#!/usr/bin/env bash
# The full-screen session in the locale the user has, on the bytes the
# terminal gets (read raw with pipe-pane). In an ISO-8859-1 and a KOI8-R
# locale (made with localedef in a scratch LOCPATH, no system locale
# touched) no byte from 0x80 to 0x9F reaches the terminal while the session
# runs: ISO-8859-1 draws the box lines from the terminal's line-drawing set
# (xterm's ESC ( 0 and ESC ( B; tmux's SO and SI after its enacs), KOI8-R its
# own double lines and the single ones from the set, and the set is off
# when the session ends; the lines tmux shows stand where UTF-8 draws them,
# in the same shapes. With C, POSIX or no locale the session draws in UTF-8
# and never from the set. The keypad's Enter, ESC O M in the
# keypad-transmit mode, ends the program from "End TINTMILL ?" as Enter does.
source "$(dirname "$0")/lib.sh"

STREAM="$SCRATCH/stream"
SESSION_PART="$SCRATCH/session"
LOCALES="$SCRATCH/locales"
printf 'COLOR AREA WINDOW WHITE ON BLUE\r\n' > "$TINTMILL_HOME/Tintmill.Cfg"

# lines_of SCREEN [DECODED]: the box lines and shades of a screen as its
# line shapes, one row a line, '.' for every other cell. A screen captured
# with its escapes (DECODED) has its cells of the line-drawing set between
# SO and SI: they are read as the VT100 set draws them. Double lines come
# out as the single ones of the same shape, the three shades as one.
lines_of() {
  python3 - "$@" <<'PY'
import re, sys, unicodedata
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
decoded = len(sys.argv) > 2
vt100 = dict(zip("qxlkmjtuwvna", "─│┌┐└┘├┤┬┴┼▒"))
shapes = {"HORIZONTAL": "─", "VERTICAL": "│", "DOWN AND RIGHT": "┌", "DOWN AND LEFT": "┐",
          "UP AND RIGHT": "└", "UP AND LEFT": "┘", "VERTICAL AND RIGHT": "├", "VERTICAL AND LEFT": "┤",
          "DOWN AND HORIZONTAL": "┬", "UP AND HORIZONTAL": "┴", "VERTICAL AND HORIZONTAL": "┼"}
def shape(ch):
    if ch in "░▒▓":
        return "▒"
    name = unicodedata.name(ch, "")
    if not name.startswith("BOX DRAWINGS "):
        return "."
    name = re.sub(r" (SINGLE|DOUBLE|LIGHT)", "", name[len("BOX DRAWINGS") :]).strip()
    return shapes.get(name, "?")
acs = False  # the capture shifts in and out across rows
for row in text.split("\n")[:25]:
    out = []
    for part in re.split(r"(\x1b\[[0-9;:?]*[A-Za-z]|[\x0e\x0f])", row):
        if part == "\x0e": acs = True
        elif part == "\x0f": acs = False
        elif not part.startswith("\x1b"):
            out += [vt100.get(c, "?") if acs else shape(c) if not decoded or ord(c) > 0x7f else "." for c in part]
    print("".join(out))
PY
}

# session TERM ENTER ENV...: runs the program on GoldED's directory under
# `env ENV...`, its output copied to $STREAM from the first byte, to the
# main menu and out by "Exit TINTMILL, Dont Save", answered with the hex
# bytes ENTER. $SESSION_PART holds the bytes up to the end of the session
# (the alternate screen left), before the exit banner.
session() {
  local term=$1 enter=$2 rc end
  shift 2
  : > "$STREAM"
  RUN_AS="env $* " HOLD=1 start "$term" "$GDIR"
  tm pipe-pane -t "$SESSION" -o "cat >> '$STREAM'"
  sleep 0.2
  touch "$SCRATCH/go"
  to_menu
  sleep 0.3
  tm capture-pane -p -e -t "$SESSION" > "$SCRATCH/screen"
  keys D
  wait_for "End TINTMILL ?"
  # shellcheck disable=SC2086
  keys -H $enter
  rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "$*: exit code $rc"
  terminal_restored || fail "$*: the terminal's modes changed"
  sleep 0.3  # the pipe drains
  tm kill-server
  end=$(grep -boaF $'\e[?1049l' "$STREAM" | tail -n 1 | cut -d: -f1)
  [ -n "$end" ] || fail "$*: the session never left the alternate screen"
  head -c "$end" "$STREAM" > "$SESSION_PART"
}
has() { LC_ALL=C grep -qaF -- "$1" "$2"; }
# no_c1 FILE WHAT: no byte from 0x80 to 0x9F in FILE.
no_c1() {
  local at
  at=$(LC_ALL=C grep -boaP '[\x80-\x9f]' "$1" | head -n 3)
  [ -z "$at" ] || fail "$2: bytes from 0x80 to 0x9F reached the terminal at $at"
}
# line_drawing_off_at_end FILE SMACS RMACS WHAT: after the last SMACS in FILE comes an RMACS.
line_drawing_off_at_end() {
  local stream tail
  stream=$(LC_ALL=C tr -d '\0' < "$1")
  tail=${stream##*"$2"}
  [[ "$tail" == *"$3"* ]] || fail "$4: the line-drawing set left on at the end"
}

ENTER=0d
KEYPAD_ENTER="1b 4f 4d"

# ---- no locale, C, POSIX: UTF-8 as before --------------------------------
for env in "-u LC_ALL -u LC_CTYPE -u LANG" "-u LC_CTYPE -u LANG LC_ALL=C" "-u LC_ALL -u LC_CTYPE LANG=POSIX"; do
  # shellcheck disable=SC2086
  session xterm-256color "$KEYPAD_ENTER" $env
  has "═► THIS PROGRAM IS FREE ◄═" "$SESSION_PART" || fail "$env: no double line in UTF-8"
  has "─────" "$SESSION_PART" || fail "$env: no single line in UTF-8"
  has $'\e(0' "$STREAM" && fail "$env: the line-drawing set was used in UTF-8"
done
lines_of "$SCRATCH/screen" > "$SCRATCH/utf8-lines"
grep -q "┌──" "$SCRATCH/utf8-lines" || fail "the UTF-8 screen has no frame: $(cat "$SCRATCH/utf8-lines")"

if ! command -v localedef >/dev/null ||
  ! mkdir -p "$LOCALES" ||
  ! localedef -i en_US -f ISO-8859-1 "$LOCALES/en_US.ISO-8859-1" >/dev/null 2>&1 ||
  ! localedef -i ru_RU -f KOI8-R "$LOCALES/ru_RU.KOI8-R" >/dev/null 2>&1; then
  echo "skipped the other charsets: localedef cannot make the locales"
  echo "PASS"
  exit 0
fi

# ---- ISO-8859-1: the lines from the line-drawing set ----------------------
session xterm-256color "$ENTER" LOCPATH="$LOCALES" LC_ALL=en_US.ISO-8859-1
no_c1 "$STREAM" "ISO-8859-1"
has $'\e(0' "$SESSION_PART" || fail "ISO-8859-1: xterm's line-drawing set never used"
line_drawing_off_at_end "$SESSION_PART" $'\e(0' $'\e(B' "ISO-8859-1"
# The lines stand where UTF-8 draws them, in the same shapes.
lines_of "$SCRATCH/screen" decoded > "$SCRATCH/latin1-lines"
diff "$SCRATCH/utf8-lines" "$SCRATCH/latin1-lines" >&2 || fail "ISO-8859-1: the lines differ from UTF-8's"
# tmux's set is shifted in with SO once enacs has made it ready.
session tmux-256color "$KEYPAD_ENTER" LOCPATH="$LOCALES" LC_ALL=en_US.ISO-8859-1
no_c1 "$STREAM" "ISO-8859-1 in tmux"
ready=$(grep -boaF $'\e)0' "$SESSION_PART" | head -n 1 | cut -d: -f1)
shifted=$(grep -boaF $'\x0e' "$SESSION_PART" | head -n 1 | cut -d: -f1)
[ -n "$shifted" ] || fail "ISO-8859-1 in tmux: no frame drawn from the line-drawing set"
if [ -z "$ready" ] || [ "$ready" -ge "$shifted" ]; then
  fail "ISO-8859-1 in tmux: the set was used before enacs made it ready"
fi
line_drawing_off_at_end "$SESSION_PART" $'\x0e' $'\x0f' "ISO-8859-1 in tmux"
lines_of "$SCRATCH/screen" decoded > "$SCRATCH/latin1-lines"
diff "$SCRATCH/utf8-lines" "$SCRATCH/latin1-lines" >&2 || fail "ISO-8859-1 in tmux: the lines differ from UTF-8's"

# ---- KOI8-R: its own double lines, the single ones from the set -----------
session xterm-256color "$ENTER" LOCPATH="$LOCALES" LC_ALL=ru_RU.KOI8-R
no_c1 "$SESSION_PART" "KOI8-R"
has $'\xa0> THIS PROGRAM IS FREE <\xa0' "$SESSION_PART" || fail "KOI8-R: ═ is not KOI8-R's double line"
has $'\e(0' "$SESSION_PART" || fail "KOI8-R: the single lines not from the line-drawing set"
line_drawing_off_at_end "$SESSION_PART" $'\e(0' $'\e(B' "KOI8-R"
iconv -f KOI8-R -t UTF-8 "$STREAM" > /dev/null || fail "KOI8-R: the terminal got bytes that are not KOI8-R"
echo "PASS"
