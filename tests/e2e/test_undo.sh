#!/usr/bin/env bash
# Backspace in the area section: AREA BORDER up twice, on to AREA WINDOW and
# right once; two Backspaces take back the window's paper, then walk back to
# AREA BORDER and take back its last step; the colour file gets what is left.
source "$(dirname "$0")/lib.sh"

start xterm-256color "$GDIR"
to_menu
keys A
wait_for "COLOR AREA BORDER: LBLUE ON BLACK"
keys Up Up
wait_for "COLOR AREA BORDER: LCYAN ON BLACK"
keys Space
wait_for "COLOR AREA WINDOW: LGREY ON BLACK"
keys Right
wait_for "COLOR AREA WINDOW: LGREY ON BLUE"
keys BSpace
wait_for "COLOR AREA WINDOW: LGREY ON BLACK"
keys BSpace
wait_for "COLOR AREA BORDER: LGREEN ON BLACK"
cfg=$(save_colors_and_end) || exit 1
grep -aE "^COLOR +AREA BORDER +LGREEN +ON BLACK" "$cfg" >/dev/null || fail "AREA BORDER line: $(grep -a 'AREA BORDER' "$cfg")"
grep -aE "^COLOR +AREA WINDOW +LGREY +ON BLACK" "$cfg" >/dev/null || fail "AREA WINDOW line: $(grep -a 'AREA WINDOW' "$cfg")"
echo "PASS"
