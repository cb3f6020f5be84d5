#!/usr/bin/env bash
# Hostile content in the viewers (main menu F1, then F2 and F3): a GoldEd.Cfg
# and a colour file holding escape sequences, NUL bytes, CR without LF, a
# very long line and binary junk, in a GoldED directory whose name holds an
# escape and a line feed. What reached the terminal is read raw (tmux
# pipe-pane): none of the file's sequences, no NUL, no bare CR, no C1
# control, nothing but valid UTF-8; the screen shows the code-page-437 glyphs.
source "$(dirname "$0")/lib.sh"

HOSTILE="$SCRATCH/gold"$'\e'"[9q"$'\n'"ed"
mkdir -p "$HOSTILE"
RAW="$SCRATCH/raw"

# hostile_lines: the lines both files share, one marker word on each.
hostile_lines() {
  printf '; TITLE \e]2;PWNED\a end\r\n'
  printf 'QUERY \e[6n end\r\n'
  printf 'COLOUR \e[31mRED\e[0m end\r\n'
  printf 'NUL A\0B end\r\n'
  printf 'BARECR C\rD end\r\n'
  printf 'C1 \xc2\x9b2J \x9b2J end\r\n'
  printf 'LONG '; head -c 100000 /dev/zero | tr '\0' 'L'; printf '\r\n'
  # Every byte value, in a fixed order, twice.
  local i
  for i in 1 2; do
    for b in $(seq 0 255); do printf "\\x$(printf %02x $(( (b * 97 + 13) % 256 )))"; done
  done
  printf '\r\nLAST end\r\n'
}
hostile_lines > "$HOSTILE/golded.cfg"
{ printf 'COLOR ASK WINDOW WHITE ON BLUE\r\n'; hostile_lines; } > "$TINTMILL_HOME/Tintmill.Cfg"

start tmux-256color "$HOSTILE"
tm pipe-pane -o -t "$SESSION" "cat >> '$RAW'"
for ((i = 0; i < 200; i++)); do
  text=$(screen_text)
  grep -qF "Exit TINTMILL, Dont Save" <<<"$text" && break
  grep -qF "Press key or wait" <<<"$text" && keys x
  sleep 0.05
done
wait_for "Exit TINTMILL, Dont Save"

# view KEY: opens a viewer from the help menu and checks its glyphs.
view() {
  keys F1
  wait_for "Global Keys:"
  keys "$1"
  wait_for "LAST end"
  local text; text=$(screen_text)
  grep -qF "; TITLE ←]2;PWNED• end" <<<"$text" || fail "$1: the OSC sequence is not shown as glyphs"
  grep -qF "QUERY ←[6n end" <<<"$text" || fail "$1: the cursor query is not shown as glyphs"
  grep -qF "COLOUR ←[31mRED←[0m end" <<<"$text" || fail "$1: the colour sequence is not shown as glyphs"
  grep -qF "NUL A B end" <<<"$text" || fail "$1: NUL does not show as a blank"
  grep -qF "BARECR C♪D end" <<<"$text" || fail "$1: the bare CR does not show as ♪"
  grep -qF "C1 ┬¢2J ¢2J end" <<<"$text" || fail "$1: the C1 bytes are not shown as glyphs"
  grep -qF "LONG LLLLLLLLLL" <<<"$text" || fail "$1: the long line is missing"
  keys Escape
  wait_for "Global Keys:"
  keys Escape
  wait_for "Exit TINTMILL, Dont Save"
}
view F2
# The header names GoldED's directory, its escape and line feed as glyphs.
keys F1; wait_for "Global Keys:"; keys F2
wait_for "gold←[9q◙ed/golded.cfg"
keys Escape; wait_for "Global Keys:"; keys Escape; wait_for "Exit TINTMILL, Dont Save"
view F3
quit_from_menu
tm pipe-pane -t "$SESSION"

[ -s "$RAW" ] || fail "nothing was captured"
for seq in $'\e]2;PWNED' $'\e[6n' $'\e[31mRED' $'C\rD' $'\e[9q'; do
  grep -qaF -- "$seq" "$RAW" && fail "a sequence from the file reached the terminal raw: $(printf %q "$seq")"
done
[ "$(tr -cd '\000' < "$RAW" | wc -c)" = 0 ] || fail "a NUL byte reached the terminal"
# The CRs curses sends move the cursor: an escape sequence or a line feed follows each.
LC_ALL=C grep -qaP '\r[^\n\x1b]' "$RAW" && fail "a bare CR reached the terminal"
# One bell is the program's own: the question beep of "End TINTMILL ?".
[ "$(tr -cd '\a' < "$RAW" | wc -c)" -le 1 ] || fail "the file's BEL bytes reached the terminal"
LC_ALL=C grep -qaP '\xc2[\x80-\x9f]' "$RAW" && fail "a C1 control reached the terminal"
iconv -f UTF-8 -t UTF-8 "$RAW" >/dev/null 2>&1 || fail "the terminal got bytes that are not UTF-8"
grep -qaF "C♪D" "$RAW" || fail "the glyph ♪ was not sent"
grep -qaF "◙" "$RAW" || fail "the glyph ◙ was not sent"
grep -qaF "←[6n" "$RAW" || fail "the glyph ← was not sent"
echo "ok: $(wc -c < "$RAW") bytes reached the terminal; none of the file's control bytes among them"
