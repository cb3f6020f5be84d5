#!/usr/bin/env bash
# Tintmill.Res's extension on the built program: an older file of the 20 DOS
# records alone still lists and is still picked by CHOOSE, both leaving it
# as it is, and gets a valid extension at its first write (--import), its
# DOS records byte for byte, so that a DOS-era reader (the first 1980 bytes)
# still reads ours. In a session a slot's own values of elements 54..88 go
# with it: loaded, then saved into another slot, they are that slot's
# extension record, every other slot's record kept; --remove keeps the
# freed slot's record. A file whose tail is no extension (a 21st record)
# still reads and gets a valid one at its next write.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
AMBER="$SRC/demo/colors/amber.cfg"
run() { timeout -s KILL 20 "$PROG" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null; }

# ---- an older file ------------------------------------------------------------
CASE="an older Tintmill.Res"
make_res "$RES" 036 "4:Four" "17:Seventeen"
cp "$RES" "$SCRATCH/older"
run --list || fail "$CASE: --list ended with $?: $(cat "$SCRATCH/err")"
[ "$(cat "$SCRATCH/out")" = $' 4  Four\n17  Seventeen' ] || fail "$CASE: --list printed $(cat "$SCRATCH/out")"
run "$GDIR" CHOOSE || fail "$CASE: CHOOSE ended with $?: $(cat "$SCRATCH/err")"
grep -qE 'Picked Color Configuration #(4|17)' "$SCRATCH/out" || fail "$CASE: CHOOSE said $(cat "$SCRATCH/out")"
grep -qE 'DESCRIPTION: (Four|Seventeen) \(TINTMILL Configuration #(4|17)\)' "$TINTMILL_HOME/Tintmill.Cfg" ||
  fail "$CASE: CHOOSE wrote no colour file of a slot"
cmp -s "$RES" "$SCRATCH/older" || fail "$CASE: reading it changed it"

CASE="an older Tintmill.Res at its first write"
run --import "$AMBER" || fail "$CASE: --import ended with $?: $(cat "$SCRATCH/err")"
grep -qF 'stored in slot 1 as "Amber terminal"' "$SCRATCH/out" || fail "$CASE: --import said $(cat "$SCRATCH/out")"
[ "$(stat -c %s "$RES")" = 2784 ] || fail "$CASE: Tintmill.Res is $(stat -c %s "$RES") bytes"
[ "$(head -c 1984 "$RES" | tail -c 4)" = "TM+1" ] || fail "$CASE: no extension after the DOS records"
cmp -s <(head -c 1980 "$RES" | tail -c +100) <(tail -c +100 "$SCRATCH/older") || fail "$CASE: another slot's DOS record changed"
cmp -s <(tail -c 800 "$RES") <(head -c 800 /dev/zero) || fail "$CASE: an element 54..88 set in the new extension"
# A reader of the DOS records alone: our file cut to them lists the same.
mkdir -p "$SCRATCH/dos"
head -c 1980 "$RES" >"$SCRATCH/dos/Tintmill.Res"
ours=$("$PROG" --list </dev/null)
dos=$(TINTMILL_HOME="$SCRATCH/dos" "$PROG" --list </dev/null)
[ "$ours" = $' 1  Amber terminal\n 4  Four\n17  Seventeen' ] || fail "$CASE: --list printed $ours"
[ "$dos" = "$ours" ] || fail "$CASE: the DOS records alone list $dos"
[ "$(res_name "$RES" 1)" = "Amber terminal" ] && [ "$(res_attr "$RES" 4 1)" = 30 ] ||
  fail "$CASE: the DOS records do not read as a DOS record file"

# ---- own values go with a slot in a session ------------------------------------
CASE="a slot's own values loaded and saved"
make_res "$RES" 036 "4:Four" "17:Seventeen"
# Slot 4: READER TAGLINE (65) YELLOW ON BLUE, MENU PAGEBAR (88) WHITE ON RED
# BLINKING; slot 17: AREA PAGEBAR (54) BLUE ON BLACK.
add_plus "$RES" "4:65:036" "4:88:317" "17:54:001"
cp "$RES" "$SCRATCH/res.before"
start tmux-256color "$GDIR"
to_menu
keys l
wait_for "LOAD CONFIGURATION"
wait_for " 4  Four"
keys Down Down Down Enter
wait_gone "LOAD CONFIGURATION"
wait_for "Exit TINTMILL, Dont Save"
# Exit, Save Colors: YES to the save, slot 9 (the bar starts on slot 4, the
# one loaded) named "Copy", then no update, the end.
keys c
wait_for "Save Setup In TINTMILL ?"
keys y
wait_for "SAVE CONFIGURATION"
keys Down Down Down Down Down Enter
keys Copy Enter
wait_for "Update GoldEd ?"
keys n
wait_for "End TINTMILL ?"
keys y
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "$CASE: exit code $rc"
[ "$(res_name "$RES" 9)" = Copy ] || fail "$CASE: slot 9 is named '$(res_name "$RES" 9)'"
[ "$(res_plus "$RES" 9 65)" = 30 ] && [ "$(res_plus "$RES" 9 88)" = 207 ] ||
  fail "$CASE: slot 9 holds TAGLINE $(res_plus "$RES" 9 65), PAGEBAR $(res_plus "$RES" 9 88)"
cmp -s <(tail -c +$((1984 + 40 * 8 + 1)) "$RES" | head -c 40) <(tail -c +$((1984 + 40 * 3 + 1)) "$RES" | head -c 40) ||
  fail "$CASE: slot 9's extension record is not slot 4's"
cmp -s <(res_without_slot "$RES" 9) <(res_without_slot "$SCRATCH/res.before" 9) || fail "$CASE: another slot changed"
[ "$(res_plus "$RES" 17 54)" = 1 ] || fail "$CASE: slot 17's own value lost"

CASE="--remove keeps the freed slot's extension record"
cp "$RES" "$SCRATCH/res.before"
run --remove 9 || fail "$CASE: ended with $?: $(cat "$SCRATCH/err")"
cmp -l "$RES" "$SCRATCH/res.before" | awk '{print $1}' | tr '\n' ' ' | grep -qx "$((99 * 8 + 1)) " ||
  fail "$CASE: more than slot 9's length byte changed: $(cmp -l "$RES" "$SCRATCH/res.before" | head)"
[ "$(res_plus "$RES" 9 65)" = 30 ] || fail "$CASE: slot 9's record is gone"

# ---- a tail that is no extension ------------------------------------------------
CASE="a Tintmill.Res of 21 records"
make_res "$RES" 036 "4:Four" "17:Seventeen"
cp "$RES" "$SCRATCH/twenty"
head -c 99 "$RES" >>"$RES"  # a 21st record, a copy of the first
run --list || fail "$CASE: --list ended with $?: $(cat "$SCRATCH/err")"
[ "$(cat "$SCRATCH/out")" = $' 4  Four\n17  Seventeen' ] || fail "$CASE: --list printed $(cat "$SCRATCH/out")"
run --import "$AMBER" --slot 20 || fail "$CASE: --import ended with $?: $(cat "$SCRATCH/err")"
[ "$(stat -c %s "$RES")" = 2784 ] || fail "$CASE: Tintmill.Res is $(stat -c %s "$RES") bytes"
[ "$(head -c 1984 "$RES" | tail -c 4)" = "TM+1" ] || fail "$CASE: no valid extension in place of the 21st record"
cmp -s <(head -c $((99 * 19)) "$RES") <(head -c $((99 * 19)) "$SCRATCH/twenty") || fail "$CASE: slots 1..19 changed"
[ "$(res_plus "$RES" 1 54)" = unset ] || fail "$CASE: the 21st record read as an extension"

echo ok
