#!/usr/bin/env bash
# GoldED+'s own colours edited on the editor's second page in a real
# terminal: PgDn to GoldED+'s reader, READER TAGLINE and STYLECODE B given
# colours of their own, the set saved in slot 1 and GoldED updated: the
# colour file holds both lines after READER WINDOW's. A second session,
# from a colour file without them, loads slot 1 and shows both on page 2
# in their colours; Del takes READER TAGLINE's own value back, and the
# update drops its line, STYLECODE B's staying.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
row() { screen_text | sed -n "${1}p"; }
# sgr_before ROW TEXT: the last colour escape before TEXT on the captured row.
sgr_before() {
  local line head
  line=$(screen_ansi | sed -n "${1}p")
  head=${line%%"$2"*}
  [ "$head" != "$line" ] || return 1
  grep -oE $'\e\\[[0-9;]*m' <<<"$head" | tail -n 1 | cat -v
}
# until_sgr ROW TEXT PATTERN: until TEXT on ROW stands in colours matching PATTERN.
until_sgr() {
  local i got=""
  for ((i = 0; i < 100; i++)); do
    got=$(sgr_before "$1" "$2") && [[ $got =~ $3 ]] && return 0
    sleep 0.05
  done
  fail "$2 on row $1 in '$got', not matching $3"
}
# line_of KEYWORD: the number of the colour file's line of an element.
line_of() { grep -n "^COLOR $1 " "$CFG" | cut -d: -f1; }
# to_page2_element NAME: PgDn, then Space until the COLOR line names NAME.
to_page2_element() {
  local i
  keys NPage
  wait_for "COLOR HEADER FROM:"
  for ((i = 0; i < 29; i++)); do
    row 1 | grep -qF "COLOR $1:" && return 0
    keys Space
    sleep 0.1
  done
  wait_for "COLOR $1:"
}

# ---- the first session: own colours, saved in slot 1, GoldED updated -------
start tmux-256color "$GDIR"
to_menu
keys e
wait_for "COLOR HEADER BORDER"
to_page2_element "READER TAGLINE"
wait_for "COLOR READER TAGLINE: WHITE ON BLACK (as READER WINDOW) [Echo areas]"
keys Right
wait_for "COLOR READER TAGLINE: WHITE ON BLUE [Echo areas]"
until_sgr 20 "... Monochrome" '44'
for _ in 1 2 3 4; do keys Space; done
wait_for "COLOR STYLECODE B: WHITE ON BLACK (as READER WINDOW)"
keys Right Right
wait_for "COLOR STYLECODE B: WHITE ON GREEN"
until_sgr 13 "*bold*" '42'
keys Escape
wait_for "Exit TINTMILL, Save Colors"
keys c
wait_for "Save Setup In TINTMILL ?"
keys y
wait_for "SAVE CONFIGURATION"
keys Enter
keys Pages Enter
wait_for "Update GoldEd ?"
keys y
wait_for "End TINTMILL ?"
keys y
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "the first session ended with $rc"
tm kill-server

[ "$(res_plus "$RES" 1 65)" = 31 ] && [ "$(res_plus "$RES" 1 69)" = 47 ] ||
  fail "slot 1 holds READER TAGLINE $(res_plus "$RES" 1 65), STYLECODE B $(res_plus "$RES" 1 69)"
[ "$(res_plus "$RES" 1 66)" = unset ] || fail "READER TEARLINE got a value of its own"
grep -qE $'^COLOR READER TAGLINE +WHITE +ON BLUE\r$' "$CFG" || fail "no READER TAGLINE line: $(cat "$CFG")"
grep -qE $'^COLOR STYLECODE B +WHITE +ON GREEN\r$' "$CFG" || fail "no STYLECODE B line: $(cat "$CFG")"
(($(line_of "READER TAGLINE") > $(line_of "READER WINDOW") && $(line_of "STYLECODE B") > $(line_of "READER TAGLINE"))) ||
  fail "not after READER WINDOW's line, in element order: $(cat "$CFG")"
[ "$(grep -c '^COLOR ' "$CFG")" = 55 ] || fail "not the 53 and two lines: $(grep -c '^COLOR ' "$CFG")"
[ "$(tail -n 1 "$GDIR/golded.cfg")" = "INCLUDE $CFG" ] || fail "GoldEd.Cfg lacks the include"

# ---- the second session: slot 1 loaded over a set without them --------------
sed -i '/^; GoldED+ colours/,$d' "$CFG"
grep -q "READER TAGLINE" "$CFG" && fail "the colour file still names READER TAGLINE"
start tmux-256color "$GDIR"
to_menu
keys l
wait_for "LOAD CONFIGURATION"
wait_for " 1  Pages"
keys Enter
wait_gone "LOAD CONFIGURATION"
wait_for "Exit TINTMILL, Dont Save"
keys e
wait_for "COLOR HEADER BORDER"
to_page2_element "READER TAGLINE"
wait_for "COLOR READER TAGLINE: WHITE ON BLUE [Echo areas]"
until_sgr 20 "... Monochrome" '44'
until_sgr 13 "*bold*" '42'
sgr=$(sgr_before 13 "/italic/")
[[ $sgr =~ 4[12] ]] && fail "STYLECODE I took another's colours: $sgr"
# Del: not set again, in READER WINDOW's colours.
keys DC
wait_for "COLOR READER TAGLINE: WHITE ON BLACK (as READER WINDOW) [Echo areas]"
sgr=$(sgr_before 20 "... Monochrome")
[[ $sgr =~ 44 ]] && fail "the tagline still on blue after Del: $sgr"
cfg=$(save_colors_and_end) || exit 1
grep -q "READER TAGLINE" "$cfg" && fail "the update kept READER TAGLINE's line: $(cat "$cfg")"
grep -qE $'^COLOR STYLECODE B +WHITE +ON GREEN\r$' "$cfg" || fail "the update dropped STYLECODE B: $(cat "$cfg")"
grep -qF "; GoldED+ colours" "$cfg" || fail "no GoldED+ block"
echo ok
