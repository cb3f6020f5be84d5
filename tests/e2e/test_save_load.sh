#!/usr/bin/env bash
# Saving and loading stored configurations in a real terminal: the working
# set stored in slot 3 under a name through the exit questions (a slip in
# the name taken back with Delete) in an older Tintmill.Res, which gets the
# extension after its DOS records, another set loaded, slot 3 loaded back,
# then "Update GoldEd ?": Tintmill.Res, Tintmill.Cfg, GoldEd.Cfg and its
# backup checked on disk.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"

# The working set differs from the defaults in AREA BORDER (LGREEN, not LBLUE).
printf 'COLOR AREA BORDER LGREEN ON BLACK\r\n' > "$CFG"
# Slot 5 holds another set: every element white on red (0x4F). The file is
# an older one, the 20 DOS records alone: the save gives it the extension.
make_res "$RES" 117 "5:Other set"
cp "$RES" "$SCRATCH/res.before"

open_menu() { wait_for "Exit TINTMILL, Dont Save"; }

start tmux-256color "$GDIR"
# A start screen, when there is one, gives way to a key.
for ((i = 0; i < 200; i++)); do
  text=$(screen_text)
  grep -qF "Exit TINTMILL, Dont Save" <<<"$text" && break
  grep -qF "Press key or wait" <<<"$text" && { keys x; break; }
  sleep 0.05
done
open_menu

# Exit, Save Colors: YES to "Save Setup In TINTMILL ?", slot 3, a name.
keys c
wait_for "Save Setup In TINTMILL ?"
keys y
wait_for "SAVE CONFIGURATION"
wait_for " 5  Other set"
keys Down Down Enter
# A slip taken back with Delete as the terminal sends it (CSI 3 ~).
keys "Evening GXreen" Left Left Left Left Left
keys -H 1b 5b 33 7e
keys Enter
wait_for "Update GoldEd ?"
[ "$(res_name "$RES" 3)" = "Evening Green" ] || fail "slot 3 is named '$(res_name "$RES" 3)'"
[ "$(res_attr "$RES" 3 2)" = 10 ] || fail "slot 3 holds AREA BORDER as $(res_attr "$RES" 3 2), not LGREEN ON BLACK"
[ "$(res_name "$RES" 5)" = "Other set" ] || fail "slot 5 lost its name"
[ "$(stat -c %s "$RES")" = 2784 ] || fail "Tintmill.Res is not 20 records and their extension"
cmp -s <(res_without_slot "$RES" 3 | head -c 1881) <(res_without_slot "$SCRATCH/res.before" 3) ||
  fail "the other slots' DOS records changed"
[ "$(head -c 1984 "$RES" | tail -c 4)" = "TM+1" ] || fail "no extension after the DOS records"
[ "$(res_plus "$RES" 5 65)" = unset ] && [ "$(res_plus "$RES" 3 88)" = unset ] || fail "an element 54..88 set"
keys n
wait_for "End TINTMILL ?"
keys n
open_menu
[ -e "$GDIR/GoldEd.Bak" ] && fail "GoldEd.Cfg was touched without Update GoldEd"

# Load Configurations: slot 5, then slot 3 back; the list shows the file.
keys l
wait_for "LOAD CONFIGURATION"
wait_for " 3  Evening Green"
keys Down Down Down Down Enter
wait_gone "LOAD CONFIGURATION"
open_menu
keys l
wait_for "LOAD CONFIGURATION"
# The bar starts on the slot loaded last.
keys Up Up Enter
wait_gone "LOAD CONFIGURATION"
open_menu

# Exit, Save Colors: NO, then YES to "Update GoldEd ?", YES to the end.
keys c
wait_for "Save Setup In TINTMILL ?"
keys n
wait_for "Update GoldEd ?"
keys y
wait_for "End TINTMILL ?"
keys y
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc"

# The colour file is slot 3's set, named after it, written over the entry there was.
[ "$(ls "$TINTMILL_HOME" | grep -ci '^tintmill\.cfg$')" = 1 ] || fail "a second colour file: $(ls "$TINTMILL_HOME")"
[ "$(grep -c $'\r$' "$CFG")" = 58 ] || fail "Tintmill.Cfg is not 58 CR LF lines"
grep -qF $'DESCRIPTION: Evening Green (TINTMILL Configuration #3)\r' "$CFG" || fail "no DESCRIPTION of slot 3"
grep -qF $'COLOR AREA BORDER             LGREEN    ON BLACK\r' "$CFG" || fail "AREA BORDER is not slot 3's"
grep -qF $'COLOR AREA WINDOW             LGREY     ON BLACK\r' "$CFG" || fail "AREA WINDOW is not slot 3's"
# GoldEd.Cfg includes it as its last line; the backup is the old file.
[ "$(tail -n 1 "$GDIR/golded.cfg")" = "INCLUDE $TINTMILL_HOME/Tintmill.Cfg" ] || fail "GoldEd.Cfg lacks the include"
[ "$(head -n -1 "$GDIR/golded.cfg")" = "$(cat "$PLAIN_CFG")" ] || fail "GoldEd.Cfg lost a line"
cmp -s "$GDIR/GoldEd.Bak" "$PLAIN_CFG" || fail "GoldEd.Bak is not the old GoldEd.Cfg"
[ "$(res_name "$RES" 3)" = "Evening Green" ] && [ "$(res_name "$RES" 5)" = "Other set" ] || fail "Tintmill.Res changed"
[ -z "$(find "$TINTMILL_HOME" "$GDIR" -name '.tintmill-*')" ] || fail "temporary files left"
echo ok
