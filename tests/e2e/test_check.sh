#!/usr/bin/env bash
# --check over colour sets written as GoldED+ users write them (mixed case,
# long colour words, comments after the colours): a dark set whose frames
# and non-selectable items are dim on purpose (low contrast only, 0), a grey
# one whose hot keys and logo cannot be read (1), one that reads well (0,
# nothing listed but GoldED+'s own signature colours), and the built-in
# colours. Each as Tintmill.Cfg and as a stored slot; with --min-ratio floors
# of 1, 3, 4 and 4.5; a set naming GoldED+'s own elements; and every
# malformed --min-ratio a usage error (64).
source "$(dirname "$0")/lib.sh"
SETS=$SRC/tests/e2e/check_sets
CFG=$TINTMILL_HOME/Tintmill.Cfg
EXPECT=$SCRATCH/expect
mkdir -p "$EXPECT"

# The lists the check must print, one file each. None of the sets names
# READER SIGNATURE: it is judged in the DGREY ON BLACK GoldED+ gives it.
SIGNATURE="COLOR READER SIGNATURE        DGREY     ON BLACK (GoldED+'s own)  2.82:1  low contrast"
cat >"$EXPECT/night" <<'EOF'
COLOR AREA BORDER             DGREY     ON BLACK  2.82:1  low contrast
COLOR BRAG BORDER             DGREY     ON BLACK  2.82:1  low contrast
COLOR HEADER BORDER           BLUE      ON BLACK  1.58:1  low contrast
COLOR READER BORDER           BLUE      ON BLACK  1.58:1  low contrast
COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast
COLOR ASK BORDER              DGREY     ON BLACK  2.82:1  low contrast
COLOR ASK NOSELECT            DGREY     ON BLACK  2.82:1  low contrast
COLOR MENU BORDER             BLACK     ON BLACK  1.00:1  low contrast
COLOR MENU NOSELECT           BLUE      ON BLACK  1.58:1  low contrast
COLOR HELP BORDER             DGREY     ON BLACK  2.82:1  low contrast
COLOR INFO BORDER             DGREY     ON BLACK  2.82:1  low contrast
EOF
echo "$SIGNATURE" >>"$EXPECT/night"
# A floor of 3: the kludge lines' and the signatures' text cannot be read;
# the frames stay low contrast.
sed 's/^\(COLOR READER \(KLUDHIDD\|SIGNATURE\) .*\)low contrast$/\1cannot be read/' "$EXPECT/night" >"$EXPECT/night-3"
cat >"$EXPECT/silver" <<'EOF'
COLOR AREA BORDER             WHITE     ON LGREY  2.32:1  low contrast
COLOR AREA TITLE              BLACK     ON BLACK  1.00:1  cannot be read
COLOR STATUS WINDOW           WHITE     ON CYAN  2.86:1  low contrast
COLOR MENU BORDER             WHITE     ON LGREY  2.32:1  low contrast
COLOR MENU HIGHLIGHT          CYAN      ON LGREY  1.23:1  cannot be read
COLOR HELP HIGHLIGHT          WHITE     ON LGREY  2.32:1  low contrast
EOF
echo "$SIGNATURE" >>"$EXPECT/silver"
# A floor of 1: nothing is below 1:1, so black on black is low contrast.
sed 's/cannot be read$/low contrast/' "$EXPECT/silver" >"$EXPECT/silver-1"
# A floor of 3: every text below 3:1 cannot be read; the frames stay low contrast.
sed '/BORDER/!s/low contrast$/cannot be read/' "$EXPECT/silver" >"$EXPECT/silver-3"
echo "$SIGNATURE" >"$EXPECT/clear"
# A floor of 4: the signatures cannot be read.
echo "${SIGNATURE/low contrast/cannot be read}" >"$EXPECT/clear-4"
# A floor of 4.5: the built-in LBLUE ON BLACK and the quotes' BROWN (4.01:1) too.
cat >"$EXPECT/clear-4.5" <<'EOF'
COLOR BRAG BLOCK              LBLUE     ON BLACK  4.13:1  cannot be read
COLOR HEADER BORDER           LBLUE     ON BLACK  4.13:1  low contrast
COLOR READER QUOTE            BROWN     ON BLACK  4.01:1  cannot be read
EOF
echo "${SIGNATURE/low contrast/cannot be read}" >>"$EXPECT/clear-4.5"
printf '%s\n' 'COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast' "$SIGNATURE" >"$EXPECT/builtin"
sed 's/low contrast$/cannot be read/' "$EXPECT/builtin" >"$EXPECT/builtin-3"

# The three sets also as stored slots 1 to 3.
"$PROG" --import "$SETS/night_watch.cfg" "$SETS/silver_desk.cfg" "$SETS/clear_lines.cfg" >/dev/null 2>"$SCRATCH/err" ||
  fail "import: $(cat "$SCRATCH/err")"

cases=0
while read -r set slot ratio want_rc want; do
  [ -z "$set" ] || [ "${set:0:1}" = "#" ] && continue
  args=(--check)
  [ "$ratio" = - ] || args+=(--min-ratio "$ratio")
  for where in cfg slot; do
    if [ "$where" = cfg ]; then
      rm -f "$CFG"
      [ "$set" = builtin ] || cp "$SETS/$set.cfg" "$CFG"
      run=("${args[@]}")
    else
      [ "$slot" = - ] && continue
      printf 'COLOR AREA WINDOW WHITE ON BLUE\r\n' >"$CFG"  # the working colours are not what is judged
      run=("${args[@]}" --slot "$slot")
    fi
    CASE="$set ($where), ${run[*]}"
    "$PROG" "${run[@]}" >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null; rc=$?
    [ "$rc" = "$want_rc" ] || fail "$CASE: exit code $rc, not $want_rc: $(cat "$SCRATCH/out" "$SCRATCH/err")"
    [ ! -s "$SCRATCH/err" ] || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
    diff "$EXPECT/$want" "$SCRATCH/out" >"$SCRATCH/diff" || fail "$CASE: the list:
$(cat "$SCRATCH/diff")"
    cases=$((cases + 1))
  done
done <<'TABLE'
# set        slot  --min-ratio  exit  list
night_watch  1     -            0     night
night_watch  1     1            0     night
night_watch  1     2.816        0     night
night_watch  1     2.82         1     night-3
night_watch  1     3            1     night-3
silver_desk  2     -            1     silver
silver_desk  2     1            0     silver-1
silver_desk  2     1.5          1     silver
silver_desk  2     3            1     silver-3
clear_lines  3     -            0     clear
clear_lines  3     4            1     clear-4
clear_lines  3     4.5          1     clear-4.5
builtin      -     -            0     builtin
builtin      -     3            1     builtin-3
TABLE
echo "--check: $cases runs, each with its list and exit code"

# GoldED+'s own elements as Tintmill.Cfg names them: one with its own value
# is listed as any other, after the 53; a not-set one with a parent only
# through its parent's line (READER WINDOW's, which the style codes and
# the tagline follow): READER TAGLINE's own value before READER WINDOW's
# line is taken back by it; READER SIGNATURE, named, reads well; BACKGROUND
# BORDER is passed over.
cat >"$CFG" <<'EOF'
COLOR READER TAGLINE   BLACK ON BLACK
COLOR READER WINDOW    RED   ON RED
COLOR HEADER LOCATION  BLUE  ON BLACK
COLOR READER SIGNATURE LGREY ON BLACK
COLOR STYLECODE RB     BLACK ON BLACK
COLOR MENU PAGEBAR     BLACK ON BLACK
COLOR AREA PAGEBAR     LCYAN ON BLACK
COLOR BACKGROUND BORDER BLACK ON BLACK
EOF
cat >"$EXPECT/plus" <<'EOF'
COLOR READER WINDOW           RED       ON RED  1.00:1  cannot be read
COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast
COLOR HEADER LOCATION         BLUE      ON BLACK  1.58:1  low contrast
COLOR STYLECODE RB            BLACK     ON BLACK  1.00:1  cannot be read
COLOR MENU PAGEBAR            BLACK     ON BLACK  1.00:1  low contrast
EOF
"$PROG" --check >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null; rc=$?
[ "$rc" = 1 ] || fail "GoldED+'s elements: exit code $rc: $(cat "$SCRATCH/out" "$SCRATCH/err")"
[ ! -s "$SCRATCH/err" ] || fail "GoldED+'s elements: standard error: $(cat "$SCRATCH/err")"
diff "$EXPECT/plus" "$SCRATCH/out" >"$SCRATCH/diff" || fail "GoldED+'s elements: the list:
$(cat "$SCRATCH/diff")"
echo "--check: GoldED+'s own elements listed in the colours they show"

# Every --min-ratio that is not a number from 1 to 21 is a usage error.
for bad in 0 0.99 21.01 22 -3 +4 4. .5 4,5 1e1 inf nan 0x4 ' 4' '4 ' 4:1 ''; do
  CASE="--min-ratio '$bad'"
  "$PROG" --check --min-ratio "$bad" >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null; rc=$?
  [ "$rc" = 64 ] || fail "$CASE: exit code $rc"
  [ ! -s "$SCRATCH/out" ] || fail "$CASE: standard output: $(cat "$SCRATCH/out")"
  [ "$(cat "$SCRATCH/err")" = "tintmill: --min-ratio takes a number from 1 to 21
Try 'tintmill --help'." ] || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
done
"$PROG" --gallery "$SCRATCH/g" --min-ratio 4 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 64 ] && grep -qxF "tintmill: option '--min-ratio' is only for --check" "$SCRATCH/err" ||
  fail "--min-ratio with --gallery: $rc $(cat "$SCRATCH/err")"
# An empty slot with a floor still says so.
"$PROG" --check --slot 9 --min-ratio 4 >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 111 ] || fail "--check of an empty slot: $rc $(cat "$SCRATCH/err")"
echo ok
