#!/usr/bin/env bash
# Recolouring the area list: "Change Area Colors", AREA BORDER three colours
# up, on to the next element, Esc; the frame shows the new colour at once,
# and "Update GoldEd ?" writes it into the colour file.
source "$(dirname "$0")/lib.sh"

# The ANSI escapes in front of the first cell of a captured row.
lead_escapes() {
  local line
  line=$(screen_ansi | sed -n "${1}p")
  printf '%s' "${line%%┌*}"
}

start xterm-256color "$GDIR"
to_menu
keys A
wait_for "COLOR AREA BORDER: LBLUE ON BLACK"
wait_for "┌─Area┬─Description"
before=$(lead_escapes 2)
keys Up Up Up
wait_for "COLOR AREA BORDER: LRED ON BLACK"
after=$(lead_escapes 2)
# LBLUE is colour 12 of the terminal (94), LRED colour 9 (91).
case "$before" in *94*) ;; *) fail "the frame was not light blue before the edit: $(printf %q "$before")" ;; esac
case "$after" in *91*) ;; *) fail "the frame did not turn light red: $(printf %q "$after")" ;; esac
screen_text | sed -n 2p | grep -qF "┌─Area┬─Description" || fail "the frame was painted again"
keys Space
wait_for "COLOR AREA WINDOW: LGREY ON BLACK"
cfg=$(save_colors_and_end) || exit 1
grep -aE "^COLOR +AREA BORDER +LRED +ON BLACK" "$cfg" >/dev/null || fail "AREA BORDER line: $(grep -a 'AREA BORDER' "$cfg")"
grep -aE "^COLOR +AREA WINDOW +LGREY +ON BLACK" "$cfg" >/dev/null || fail "AREA WINDOW line: $(grep -a 'AREA WINDOW' "$cfg")"
echo "PASS"
