#!/usr/bin/env bash
# Colour files set against the program, read by every mode that reads one:
# files that include themselves (5 and 1,000 times, as ./NAME and through a
# link) or each other, through --import, --check and start-up, each read in
# well under a few seconds and 64 MiB with its notes each once; a file of
# more notes than are shown; a 40 MB colour file held once (twice its size
# plus 16 MiB at most); and a Tintmill.Cfg that is a FIFO, a directory or
# unreadable under --check, --pictures and --gallery: one line on standard
# error and the built-in colours.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

DATA=$TINTMILL_HOME
CFG="$DATA/Tintmill.Cfg"
RES="$DATA/Tintmill.Res"
WORK="$SCRATCH/work"
mkdir -p "$WORK"
cases=0
held() { cases=$((cases + 1)); echo "held: $1"; }

# peak_of FILE CMD...: runs CMD and writes its peak memory (maxrss, KiB) to
# FILE; the exit code is CMD's.
peak_of() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$1" "${@:2}"
  else
    python3 -c '
import os, sys
pid = os.fork()
if pid == 0:
    os.execvp(sys.argv[2], sys.argv[2:])
_, status, usage = os.wait4(pid, 0)
open(sys.argv[1], "w").write("%d\n" % usage.ru_maxrss)
sys.exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))' "$@"
  fi
}
# measure CMD...: runs CMD without a terminal, killed after 15 s; standard
# output in out, standard error in err, the exit code in $rc, the peak
# memory in KiB in $peak, the time in milliseconds in $ms.
measure() {
  local began
  began=$(date +%s%N)
  peak_of "$SCRATCH/peak" timeout -s KILL 15 "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" </dev/null
  rc=$?
  ms=$((($(date +%s%N) - began) / 1000000))
  peak=$(tail -n 1 "$SCRATCH/peak")
  [ "$rc" = 137 ] && fail "$CASE: the program did not end within 15 s"
  return 0
}
# within MS KIB: the last run took at most MS milliseconds and KIB KiB.
within() {
  ((ms <= $1)) || fail "$CASE: took $ms ms"
  ((peak <= $2)) || fail "$CASE: peak memory $peak KiB"
}
# notes_are LINE...: standard error holds exactly these lines.
notes_are() {
  local want
  want=$(printf '%s\n' "$@")
  [ "$(cat "$SCRATCH/err")" = "$want" ] || fail "$CASE: standard error is:
$(head -c 2000 "$SCRATCH/err")
expected:
$want"
}

# ---- files that include themselves or each other ------------------------------------------
WHITE_ON_BLUE="COLOR AREA WINDOW White ON Blue"
# repeat LINE N: N times the line.
repeat() { local i; for ((i = 0; i < $2; i++)); do echo "$1"; done; }
# make_case CASE DIR TOP: the files of a case in DIR, the first one read named TOP.
make_case() {
  local dir=$2 top=$3
  rm -rf "$dir"; mkdir -p "$dir"
  case $1 in
    self5) { echo "$WHITE_ON_BLUE"; repeat "INCLUDE $top" 5; } >"$dir/$top" ;;
    self1000) { echo "$WHITE_ON_BLUE"; repeat "INCLUDE $top" 1000; } >"$dir/$top" ;;
    dotself) { echo "$WHITE_ON_BLUE"; repeat "INCLUDE ./$top" 1000; } >"$dir/$top" ;;
    link) { echo "$WHITE_ON_BLUE"; repeat "INCLUDE link.cfg" 1000; } >"$dir/$top"; ln -s "$top" "$dir/link.cfg" ;;
    mutual5) { echo "$WHITE_ON_BLUE"; repeat "INCLUDE other.cfg" 5; } >"$dir/$top"; repeat "INCLUDE $top" 5 >"$dir/other.cfg" ;;
    mutual1000)
      { echo "$WHITE_ON_BLUE"; repeat "INCLUDE other.cfg" 1000; } >"$dir/$top"
      repeat "INCLUDE $top" 1000 >"$dir/other.cfg" ;;
  esac
}
# notes_of CASE P TOP: the notes of a case whose first file is P + TOP.
notes_of() {
  local p=$2 top=$3 cap="$2$3: more than 256 INCLUDE lines; the rest are not followed"
  local again=" skipped: it is already being read"
  case $1 in
    self5 | mutual5) echo "TINTMILL: INCLUDE $p$top$again" ;;
    self1000 | mutual1000) printf 'TINTMILL: %s\n' "INCLUDE $p$top$again" "$cap" ;;
    dotself) printf 'TINTMILL: %s\n' "INCLUDE $p./$top$again" "$cap" ;;
    link) printf 'TINTMILL: %s\n' "INCLUDE ${p}link.cfg$again" "$cap" ;;
  esac
}
BOMBS="self5 self1000 dotself link mutual5 mutual1000"

# What --check says of the COLOR line alone, the colours each case must give.
echo "$WHITE_ON_BLUE" >"$CFG"
"$PROG" --check >"$SCRATCH/check.want" 2>/dev/null </dev/null
check_rc=$?

slot=0
for bomb in $BOMBS; do
  CASE="--import of $bomb"
  make_case "$bomb" "$WORK" bomb.cfg
  measure bash -c 'cd "$1" && exec "$2" --import bomb.cfg' - "$WORK" "$PROG"
  slot=$((slot + 1))
  [ "$rc" = 0 ] || fail "$CASE: exit code $rc: $(head -c 500 "$SCRATCH/err")"
  [ "$(cat "$SCRATCH/out")" = "TINTMILL: bomb.cfg stored in slot $slot as \"bomb.cfg\" (1 element set)" ] ||
    fail "$CASE: standard output: $(cat "$SCRATCH/out")"
  [ "$(res_attr "$RES" "$slot" 1)" = 31 ] || fail "$CASE: AREA WINDOW stored as $(res_attr "$RES" "$slot" 1)"
  mapfile -t want < <(notes_of "$bomb" "" bomb.cfg)
  notes_are "${want[@]}"
  within 3000 65536
  held "$CASE: stored, its notes once each, $ms ms, $peak KiB"

  CASE="--check of a Tintmill.Cfg like $bomb"
  make_case "$bomb" "$WORK" Tintmill.Cfg
  rm -f "$CFG" "$DATA/other.cfg" "$DATA/link.cfg"
  cp -P "$WORK"/* "$DATA/"
  measure "$PROG" --check
  [ "$rc" = "$check_rc" ] || fail "$CASE: exit code $rc, not $check_rc"
  cmp -s "$SCRATCH/out" "$SCRATCH/check.want" || fail "$CASE: it judged other colours"
  mapfile -t want < <(notes_of "$bomb" "$DATA/" Tintmill.Cfg)
  notes_are "${want[@]}"
  within 3000 65536
  held "$CASE: the colours of its COLOR line judged, its notes once each, $ms ms, $peak KiB"
done

# start_measured ARGS...: the session started with its standard error in
# $SCRATCH/session.err; the time until the main menu in $ms.
cat >"$SCRATCH/stderr_to_file" <<EOF
#!/bin/bash
exec "\$@" 2>"$SCRATCH/session.err"
EOF
chmod +x "$SCRATCH/stderr_to_file"
to_menu_measured() {
  local began
  began=$(date +%s%N)
  RUN_AS="$SCRATCH/stderr_to_file " start tmux-256color "$GDIR"
  to_menu
  ms=$((($(date +%s%N) - began) / 1000000))
  peak=$(awk '/^VmHWM/ { print $2 }' /proc/"$(prog_pid)"/status)
}
for bomb in self1000 link mutual1000; do
  CASE="start-up with a Tintmill.Cfg like $bomb"
  make_case "$bomb" "$WORK" Tintmill.Cfg
  rm -f "$CFG" "$DATA/other.cfg" "$DATA/link.cfg"
  cp -P "$WORK"/* "$DATA/"
  to_menu_measured
  quit_from_menu
  tm kill-server
  cp "$SCRATCH/session.err" "$SCRATCH/err"
  mapfile -t want < <(notes_of "$bomb" "$DATA/" Tintmill.Cfg)
  notes_are "${want[@]}"
  within 5000 65536
  held "$CASE: the main menu after $ms ms, $peak KiB, its notes once each"
done
rm -f "$CFG" "$DATA/other.cfg" "$DATA/link.cfg" "$RES"

CASE="more notes than are shown"
rm -rf "$WORK"; mkdir -p "$WORK"
for ((i = 1; i <= 1000; i++)); do echo "INCLUDE gone$i.cfg"; done >"$WORK/many.cfg"
echo "$WHITE_ON_BLUE" >>"$WORK/many.cfg"
measure bash -c 'cd "$1" && exec "$2" --import many.cfg' - "$WORK" "$PROG"
[ "$rc" = 0 ] || fail "$CASE: exit code $rc"
want=()
for ((i = 1; i <= 20; i++)); do want+=("TINTMILL: INCLUDE gone$i.cfg skipped: No such file or directory"); done
want+=("TINTMILL: and 237 more notes")
notes_are "${want[@]}"
within 3000 65536
held "$CASE: the first 20 and \"and 237 more notes\" (236 files and the 256 lines' note)"

# ---- a 40 MB colour file ------------------------------------------------------------------
rm -rf "$WORK"; mkdir -p "$WORK"
{
  yes $'COLOR AREA WINDOW WHITE ON BLUE ; one of the lines of a large colour file\r' | head -n 270000
  printf '; DESCRIPTION: Forty megabytes\r\n'
  yes $'COLOR AREA BORDER YELLOW ON BLUE ; one of the lines of a large colour file\r' | head -n 270000
} >"$WORK/big.cfg"
size=$(stat -c %s "$WORK/big.cfg")
((size >= 40000000)) || fail "the large colour file is only $size bytes"
limit=$((2 * size / 1024 + 16384))
CASE="--import of a 40 MB colour file"
rm -f "$RES"
measure "$PROG" --import "$WORK/big.cfg"
[ "$rc" = 0 ] || fail "$CASE: exit code $rc: $(cat "$SCRATCH/err")"
grep -qF "stored in slot 1 as \"Forty megabytes\" (2 elements set)" "$SCRATCH/out" ||
  fail "$CASE: standard output: $(cat "$SCRATCH/out")"
within 15000 "$limit"
held "$CASE: $peak KiB of at most $limit"

CASE="--check of a 40 MB Tintmill.Cfg"
cp "$WORK/big.cfg" "$CFG"
measure "$PROG" --check
[ -z "$(cat "$SCRATCH/err")" ] || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
within 15000 "$limit"
held "$CASE: $peak KiB of at most $limit"

CASE="start-up with a 40 MB Tintmill.Cfg"
to_menu_measured
quit_from_menu
tm kill-server
((peak <= limit)) || fail "$CASE: peak memory $peak KiB"
held "$CASE: $peak KiB of at most $limit"
rm -f "$CFG" "$RES"
rm -rf "$WORK"

# ---- a Tintmill.Cfg that cannot be read ---------------------------------------------------
nobody=()
if id nobody >/dev/null 2>&1 && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
  nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$SCRATCH" "$DATA"
fi
# run_mode MODE OUT [PREFIX...]: --check, or --pictures / --gallery into OUT.
run_mode() {
  local mode=$1 out=$2
  shift 2
  rm -rf "$out"; mkdir -m 777 "$out"
  case $mode in
    check) measure "$@" "$PROG" --check ;;
    pictures) measure "$@" "$PROG" --pictures "$out" ;;
    gallery) measure "$@" "$PROG" --gallery "$out" ;;
  esac
  sed "s|$out|OUT|" "$SCRATCH/out" >"$out.stdout"
}
for mode in check pictures gallery; do
  rm -f "$CFG"
  run_mode "$mode" "$SCRATCH/ref"
  ref_rc=$rc
  for kind in fifo directory unreadable; do
    case $kind in
      fifo) CASE="--$mode with a Tintmill.Cfg that is a FIFO" ;;
      directory) CASE="--$mode with a Tintmill.Cfg that is a directory" ;;
      unreadable) CASE="--$mode with a Tintmill.Cfg of mode 000, run as nobody" ;;
    esac
    prefix=()
    case $kind in
      fifo) mkfifo "$CFG"; line="TINTMILL: $CFG is not a regular file; using the built-in colours" ;;
      directory) mkdir "$CFG"; line="TINTMILL: $CFG is not a regular file; using the built-in colours" ;;
      unreadable)
        if [ ${#nobody[@]} = 0 ]; then
          echo "skipped: $CASE (no user nobody or no setpriv)"
          continue
        fi
        echo "$WHITE_ON_BLUE" >"$CFG"; chmod 000 "$CFG"; prefix=("${nobody[@]}")
        line="TINTMILL: $CFG: Permission denied; using the built-in colours" ;;
    esac
    run_mode "$mode" "$SCRATCH/run" "${prefix[@]}"
    [ "$rc" = "$ref_rc" ] || fail "$CASE: exit code $rc, not $ref_rc as without Tintmill.Cfg"
    notes_are "$line"
    cmp -s "$SCRATCH/run.stdout" "$SCRATCH/ref.stdout" || fail "$CASE: standard output: $(cat "$SCRATCH/run.stdout")"
    diff -r "$SCRATCH/run" "$SCRATCH/ref" >/dev/null || fail "$CASE: its files are not those of the built-in colours"
    case $kind in
      fifo) [ -p "$CFG" ] || fail "$CASE: the FIFO was replaced" ;;
      directory) [ -d "$CFG" ] || fail "$CASE: the directory was replaced" ;;
      unreadable) [ "$(stat -c %a "$CFG")" = 0 ] || fail "$CASE: its mode changed" ;;
    esac
    rm -rf "$CFG"
    held "$CASE: \"$line\", exit $rc, the built-in colours"
  done
done

echo "$cases cases held"
echo ok
