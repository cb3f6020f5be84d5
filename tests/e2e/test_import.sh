#!/usr/bin/env bash
# Colour sets imported with --import in a real run: two of the fixtures go to
# slots 1 and 2, Load Configurations lists them by name and loads one, CHOOSE
# picks only among them, --pictures --slot N pictures an imported set, and
# with --slot 20 a second FILE goes on from slot 1.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
FIX="$SRC/tests/files/fixtures"
mkdir -p "$SCRATCH/sets/sets"
cp "$FIX/harbour.cfg" "$FIX/harbour_menus.inc" "$FIX/mono.cfg" "$SCRATCH/sets/"
cp "$FIX/sets/mono_help.inc" "$SCRATCH/sets/sets/"

out=$(cd "$SCRATCH" && "$PROG" --import sets/harbour.cfg sets/mono.cfg 2>"$SCRATCH/err" </dev/null)
rc=$?
[ "$rc" = 0 ] || fail "--import ended with $rc: $(cat "$SCRATCH/err")"
grep -qF 'sets/harbour.cfg stored in slot 1 as "Harbour Lights" (46 elements set)' <<<"$out" || fail "import said: $out"
grep -qF 'sets/mono.cfg stored in slot 2 as "mono.cfg" (38 elements set)' <<<"$out" || fail "import said: $out"
[ "$(res_name "$RES" 1)" = "Harbour Lights" ] || fail "slot 1 is named '$(res_name "$RES" 1)'"
[ "$(res_name "$RES" 2)" = "mono.cfg" ] || fail "slot 2 is named '$(res_name "$RES" 2)'"
# READER CURSOR of harbour.cfg: BLACK ON LIGHTGREEN, 0xA0; AREA SELECTOR of mono.cfg: REVERSE, 0x70.
[ "$(res_attr "$RES" 1 25)" = 160 ] || fail "slot 1 READER CURSOR is $(res_attr "$RES" 1 25)"
[ "$(res_attr "$RES" 2 4)" = 112 ] || fail "slot 2 AREA SELECTOR is $(res_attr "$RES" 2 4)"

# CHOOSE picks one of the two, and only those.
seen=""
for ((i = 0; i < 40; i++)); do
  "$PROG" "$GDIR" CHOOSE </dev/null >/dev/null 2>&1 || fail "CHOOSE failed"
  grep -aqF "DESCRIPTION: Harbour Lights (TINTMILL Configuration #1)" "$CFG" && seen+=1
  grep -aqF "DESCRIPTION: mono.cfg (TINTMILL Configuration #2)" "$CFG" && seen+=2
  grep -aqE "DESCRIPTION: (Harbour Lights|mono.cfg) \(TINTMILL" "$CFG" || fail "CHOOSE wrote another set"
  [[ $seen == *1* && $seen == *2* ]] && break
done
[[ $seen == *1* && $seen == *2* ]] || fail "CHOOSE did not pick both imported sets: $seen"

# The load dialog lists the imported names and loads one.
start tmux-256color "$GDIR"
to_menu
keys l
wait_for "LOAD CONFIGURATION"
wait_for " 1  Harbour Lights"
wait_for " 2  mono.cfg"
keys Enter
wait_gone "LOAD CONFIGURATION"
to_menu
quit_from_menu

# --pictures --slot N pictures an imported set.
mkdir -p "$SCRATCH/pics"
"$PROG" --pictures "$SCRATCH/pics" "$GDIR" --slot 2 </dev/null >/dev/null 2>"$SCRATCH/err" || fail "--pictures --slot 2: $(cat "$SCRATCH/err")"
ls "$SCRATCH/pics"/*.png >/dev/null 2>&1 || fail "no pictures written"
grep -laF "mono.cfg (TINTMILL Configuration #2)" "$SCRATCH/pics"/*.ans >/dev/null || fail "the pictures do not name slot 2's set"
# Two FILEs with --slot 20: the first in 20, the second past 20 in the first
# free slot from 1 on; in an empty Tintmill.Res and in this one (1 and 2 taken).
mkdir -p "$SCRATCH/data2"
for c in "$SCRATCH/data2:1" "$TINTMILL_HOME:3"; do
  home=${c%:*} second=${c##*:}
  out=$(cd "$SCRATCH" && TINTMILL_HOME=$home "$PROG" --import sets/harbour.cfg sets/mono.cfg --slot 20 2>"$SCRATCH/err" </dev/null)
  rc=$?
  [ "$rc" = 0 ] || fail "--import --slot 20 into $home ended with $rc: $(cat "$SCRATCH/err")"
  grep -qF 'sets/harbour.cfg stored in slot 20 as "Harbour Lights"' <<<"$out" || fail "import said: $out"
  grep -qF "sets/mono.cfg stored in slot $second as \"mono.cfg\"" <<<"$out" || fail "import said: $out"
  [ "$(res_name "$home/Tintmill.Res" 20)" = "Harbour Lights" ] || fail "slot 20 of $home is '$(res_name "$home/Tintmill.Res" 20)'"
  [ "$(res_name "$home/Tintmill.Res" "$second")" = "mono.cfg" ] || fail "slot $second of $home is '$(res_name "$home/Tintmill.Res" "$second")'"
done
for k in $(seq 2 19); do [ -z "$(res_name "$SCRATCH/data2/Tintmill.Res" "$k")" ] || fail "slot $k of data2 is taken"; done

echo "PASS"
