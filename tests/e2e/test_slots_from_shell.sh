#!/usr/bin/env bash
# The stored sets from the shell, one table of cases: --list prints each
# named slot (its number right-aligned in two columns, two blanks, the name
# as the load dialog shows it: code-page-437 glyphs, a control byte in caret
# form, at most 45 characters) and nothing else, nothing at all without
# Tintmill.Res; --remove N zeroes only slot N's length byte, keeping its
# extension record, says so, and ends with 0, an empty slot (or no
# Tintmill.Res) with 111; both read an older file of the 20 DOS records
# alone, which --remove gives a valid extension; --pictures --slot N without
# Tintmill.Res is an empty slot too; a full Tintmill.Res refuses an import
# with the advice to free a slot. Then the flow that advice names (free one,
# import again), and --remove waiting for another session's lock.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
OUT="$SCRATCH/out"
AMBER="$SRC/demo/colors/amber.cfg"

# The fixtures, each a Tintmill.Res (or its absence) made afresh.
named() {
  # Slot 1 plain, slot 7 with code-page-437 bytes (0x82 e acute, 0xB0 a
  # shade) and an ESC, slot 20 a name of 45 characters whose length byte is
  # 200 (it counts as 45).
  LC_ALL=C make_res "$RES" 036 "1:Harbour" $'7:Caf\x82 \xb0 a\x1bb' "20:$(printf 'N%.0s' {1..45})"
  printf '\310' | dd of="$RES" bs=1 seek=$((99 * 19)) conv=notrunc 2>/dev/null
  # Elements 54..88 of their own in slots 7 and 20.
  add_plus "$RES" "7:65:036" "7:88:117" "20:54:001"
}
# The same as an older file: the 20 DOS records alone.
older() { named; truncate -s 1980 "$RES"; }
full() {
  local k slots=()
  for k in $(seq 1 20); do slots+=("$k:Set $k"); done
  make_res "$RES" 036 "${slots[@]}"
}
fifo() { mkfifo "$RES"; }
short() { head -c 1000 /dev/zero >"$RES"; }
none() { :; }

# What must hold after a case, besides its output.
no_res() { [ ! -e "$RES" ]; }
unchanged() { cmp -s "$RES" "$SCRATCH/res.before"; }
# slot7_freed: the Tintmill.Res of before with only slot 7's length byte 0
# (its extension record kept as it is); an older file also gets a valid
# extension, every element 54..88 not set.
slot7_freed() {
  cp "$SCRATCH/res.before" "$SCRATCH/res.expected"
  printf '\0' | dd of="$SCRATCH/res.expected" bs=1 seek=$((99 * 6)) conv=notrunc 2>/dev/null
  [ "$(stat -c %s "$SCRATCH/res.expected")" = 1980 ] && add_plus "$SCRATCH/res.expected"
  cmp "$RES" "$SCRATCH/res.expected" >/dev/null
}
no_pictures() { [ -z "$(ls -A "$OUT" 2>/dev/null)" ]; }
anything() { true; }

# Expected streams: standard output exactly, as printf %b text in single
# quotes ('' nothing); standard error in part ($RES and $AMBER stand for
# their paths).
cases=0
while IFS='|' read -r name fixture args code out err after; do
  name=$(xargs <<<"$name")
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  fixture=$(xargs <<<"$fixture") code=$(xargs <<<"$code") after=$(xargs <<<"$after")
  args=$(eval echo "$args")
  out=$(sed "s/^ *//; s/ *\$//; s/^'//; s/'\$//" <<<"$out")
  err=$(sed 's/^ *//; s/ *$//' <<<"$err")
  err=${err//\$RES/$RES}
  err=${err//\$AMBER/$AMBER}
  CASE="$name (tintmill $args)"
  rm -rf "$RES" "$OUT" "$SCRATCH/res.before"
  "$fixture"
  [ -f "$RES" ] && cp "$RES" "$SCRATCH/res.before"
  # shellcheck disable=SC2086 # the arguments are words
  timeout -s KILL 20 "$PROG" $args >"$SCRATCH/out.txt" 2>"$SCRATCH/err" </dev/null
  rc=$?
  [ "$rc" = "$code" ] || fail "$CASE: exit status $rc, expected $code: $(cat "$SCRATCH/err")"
  printf '%b' "$out" | cmp -s - "$SCRATCH/out.txt" ||
    fail "$CASE: standard output:"$'\n'"$(od -c "$SCRATCH/out.txt" | head)"$'\n'"expected:"$'\n'"$(printf '%b' "$out" | od -c | head)"
  if [ -z "$err" ]; then
    [ ! -s "$SCRATCH/err" ] || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
  else
    grep -qF -- "$err" "$SCRATCH/err" || fail "$CASE: standard error has no '$err': $(cat "$SCRATCH/err")"
  fi
  "$after" || fail "$CASE: after the run, $after does not hold"
  cases=$((cases + 1))
done <<'TABLE'
# name                      | fixture | arguments                 | code | standard output                                          | standard error (in part)                       | after
list, no Tintmill.Res       | none    | --list                    | 0    | '' |                                                | no_res
list, three named slots     | named   | --list                    | 0    | ' 1  Harbour\n 7  Café ░ a^[b\n20  NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\n' |                             | unchanged
list, every slot named      | full    | --list                    | 0    | ' 1  Set 1\n 2  Set 2\n 3  Set 3\n 4  Set 4\n 5  Set 5\n 6  Set 6\n 7  Set 7\n 8  Set 8\n 9  Set 9\n10  Set 10\n11  Set 11\n12  Set 12\n13  Set 13\n14  Set 14\n15  Set 15\n16  Set 16\n17  Set 17\n18  Set 18\n19  Set 19\n20  Set 20\n' | | unchanged
list, a FIFO                | fifo    | --list                    | 5    | '' | $RES: not a regular file                       | anything
list, a short file          | short   | --list                    | 100  | '' | read $RES                                      | unchanged
remove, a named slot        | named   | --remove 7                | 0    | 'TINTMILL: slot 7 freed\n' |                                                | slot7_freed
remove, as --remove=N       | named   | --remove=7                | 0    | 'TINTMILL: slot 7 freed\n' |                                                | slot7_freed
list, an older file         | older   | --list                    | 0    | ' 1  Harbour\n 7  Café ░ a^[b\n20  NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\n' |                             | unchanged
remove, an older file       | older   | --remove 7                | 0    | 'TINTMILL: slot 7 freed\n' |                                                | slot7_freed
remove, an empty slot       | named   | --remove 8                | 111  | '' | TINTMILL: slot 8 of $RES is empty              | unchanged
remove, no Tintmill.Res     | none    | --remove 3                | 111  | '' | TINTMILL: slot 3 of $RES is empty              | no_res
remove, a FIFO              | fifo    | --remove 3                | 5    | '' | $RES: not a regular file                       | anything
remove, slot 0              | named   | --remove 0                | 64   | '' | tintmill: --remove takes one number from 1 to 20, not '0' | unchanged
remove, slot 21             | named   | --remove 21               | 64   | '' | tintmill: --remove takes one number from 1 to 20, not '21' | unchanged
remove, no slot             | named   | --remove                  | 64   | '' | tintmill: option '--remove' needs an argument (N) | unchanged
remove, with --slot         | named   | --remove 7 --slot 7       | 64   | '' | tintmill: option '--slot' is only for --pictures, --check or --import | unchanged
remove, with an operand     | named   | --remove 7 more           | 64   | '' | tintmill: too many operands: 'more'            | unchanged
list, with an operand       | named   | --list more               | 64   | '' | tintmill: too many operands: 'more'            | unchanged
list and remove             | named   | --list --remove 7         | 64   | '' | tintmill: --list and --remove cannot be used together | unchanged
pictures, no Tintmill.Res   | none    | --pictures $OUT --slot 5  | 111  | '' | TINTMILL: slot 5 of $RES is empty              | no_pictures
pictures, an empty slot     | named   | --pictures $OUT --slot 5  | 111  | '' | TINTMILL: slot 5 of $RES is empty              | no_pictures
import, no free slot        | full    | --import $AMBER           | 73   | '' | TINTMILL: $AMBER not stored: no free slot is left in $RES; free one with tintmill --remove N, or replace one with --slot N | unchanged
TABLE
[ "$cases" -ge 22 ] || fail "only $cases cases ran"

# What the refusal advises: free a slot, then the import finds it.
CASE="a full Tintmill.Res: --remove 5, then --import"
full
"$PROG" --remove 5 >/dev/null 2>"$SCRATCH/err" </dev/null || fail "$CASE: --remove 5: $(cat "$SCRATCH/err")"
out=$("$PROG" --import "$AMBER" 2>"$SCRATCH/err" </dev/null) || fail "$CASE: --import: $(cat "$SCRATCH/err")"
grep -qF 'stored in slot 5 as "Amber terminal"' <<<"$out" || fail "$CASE: import said: $out"
"$PROG" --list </dev/null | sed -n 5p | grep -qxF ' 5  Amber terminal' || fail "$CASE: --list: $("$PROG" --list)"

# --remove takes the lock every writer takes: it waits while another session
# holds it, then frees the slot.
CASE="--remove while another session holds the lock"
named
flock "$TINTMILL_HOME" sleep 1.5 & holder=$!
sleep 0.3
began=$(date +%s%N)
out=$("$PROG" --remove 7 2>"$SCRATCH/err" </dev/null) || fail "$CASE: ended with $?: $(cat "$SCRATCH/err")"
took=$(( ($(date +%s%N) - began) / 1000000 ))
wait "$holder"
[ "$out" = "TINTMILL: slot 7 freed" ] || fail "$CASE: said '$out'"
((took >= 900)) || fail "$CASE: it did not wait for the lock ($took ms)"
[ -z "$(res_name "$RES" 7)" ] || fail "$CASE: slot 7 still named '$(res_name "$RES" 7)'"

echo "stored sets from the shell: $cases cases, then remove-and-import and the lock"
echo ok
