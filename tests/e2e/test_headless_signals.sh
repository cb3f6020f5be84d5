#!/usr/bin/env bash
# The modes without a screen under fatal signals and the file-size limit:
# SIGQUIT, SIGUSR1 and SIGALRM at random moments of --import and --gallery
# runs end the program by that signal (or it ends first with 0) and never
# leave a temporary file; under `ulimit -f 1` --import, --gallery and
# --pictures are not killed by SIGXFSZ but end with 101 and "write PATH:
# File too large", the file they were writing as it was. Core dumps are
# switched off for SIGQUIT.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
OUT="$SCRATCH/gallery"
temp_files() { find "$SCRATCH" -name '.tintmill-*'; }
now_us() { echo $(( $(date +%s%N) / 1000 )); }
sleep_us() { sleep "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))"; }

# Twenty stored sets, so that the gallery writes 43 files; a colour file of
# 20,000 lines, so that the import reads for a while before it writes.
names=()
for k in $(seq 1 20); do names+=("$k:Set $k"); done
make_res "$SCRATCH/res20" 036 "${names[@]}"
make_res "$SCRATCH/res19" 036 "${names[@]:0:19}"
seq -f 'COLOR AREA WINDOW White ON Blue ; line %g' 20000 > "$SCRATCH/big.cfg"

# prepare MODE: the files a run of MODE starts from.
prepare() {
  case $1 in
    import) cp "$SCRATCH/res19" "$RES" ;;
    gallery) cp "$SCRATCH/res20" "$RES"; rm -rf "$OUT" ;;
  esac
}
# Where each mode makes its temporary files.
temps_of() {
  case $1 in
    import) echo "$TINTMILL_HOME/.tintmill-*" ;;
    gallery) echo "$OUT/.tintmill-*" ;;
  esac
}
args_of() {
  case $1 in
    import) echo "--import $SCRATCH/big.cfg" ;;
    gallery) echo "--gallery $OUT" ;;
  esac
}
# The longest of three whole runs: the signals fall anywhere in it.
longest_run() {
  local run_us=0 i begin took
  for i in 1 2 3; do
    prepare "$1"
    begin=$(now_us)
    "$PROG" $(args_of "$1") >/dev/null 2>&1 </dev/null || fail "an uninterrupted --$1 run failed"
    took=$(( $(now_us) - begin )); ((took > run_us)) && run_us=$took
  done
  echo "$run_us"
}

# Even runs get the signal at a random moment of the run; odd runs the
# moment a temporary file is seen (the import writes only at its end, for a
# few milliseconds).
signals=(QUIT USR1 ALRM)
for mode in import gallery; do
  run_us=$(longest_run "$mode")
  TEMPS=$(temps_of "$mode")
  ended=0 midwrite=0
  for ((n = 0; n < 26; n++)); do
    sig=${signals[n % 3]}
    prepare "$mode"
    (ulimit -c 0; exec "$PROG" $(args_of "$mode") >/dev/null 2>&1 </dev/null) &
    pid=$!
    if ((n % 2 == 0)); then
      sleep_us $(( (RANDOM * 32768 + RANDOM) % (run_us + 1) ))
    else
      while kill -0 "$pid" 2>/dev/null && ! compgen -G "$TEMPS" >/dev/null; do :; done
      compgen -G "$TEMPS" >/dev/null && midwrite=$((midwrite + 1))
    fi
    kill -s "$sig" "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null; st=$?
    [ "$st" = 0 ] || [ "$st" = $((128 + $(kill -l "$sig"))) ] || fail "--$mode run $n (SIG$sig): exit status $st"
    [ "$st" != 0 ] && ended=$((ended + 1))
    [ -z "$(temp_files)" ] || fail "--$mode run $n (SIG$sig): a temporary file was left: $(temp_files)"
    if [ "$mode" = import ]; then
      cmp -s "$RES" "$SCRATCH/res19" || [ "$(res_name "$RES" 20)" = big.cfg ] ||
        fail "--import run $n (SIG$sig): Tintmill.Res is damaged"
    fi
  done
  ((midwrite > 0)) || fail "--$mode: no signal came while a temporary file existed"
  echo "--$mode under SIGQUIT, SIGUSR1, SIGALRM: 26 runs, $ended ended by the signal, $midwrite while writing, no temporary file left"
done

# ---- the file-size limit ------------------------------------------------------------
# CASE | how the files start | ARGS | the file whose write fails
cases=0
while IFS='|' read -r CASE start args failing; do
  CASE=$(echo $CASE); start=$(echo $start); failing=$(eval echo $failing)
  [ -z "$CASE" ] || [ "${CASE:0:1}" = "#" ] && continue
  rm -rf "$RES" "$OUT" "$SCRATCH/before"
  case $start in
    no-res) ;;
    res) cp "$SCRATCH/res19" "$RES" ;;
    old-gallery) cp "$SCRATCH/res19" "$RES"; "$PROG" --gallery "$OUT" >/dev/null 2>&1 ;;
  esac
  [ -e "$OUT" ] && cp -a "$OUT" "$SCRATCH/before"
  [ -e "$RES" ] && cp "$RES" "$SCRATCH/res.before"
  (ulimit -f 1; exec "$PROG" $(eval echo $args) >/dev/null 2>"$SCRATCH/err" </dev/null); rc=$?
  [ "$rc" = 101 ] || fail "$CASE: exit status $rc, expected 101: $(cat "$SCRATCH/err")"
  grep -qxF "TINTMILL: write $failing: File too large" "$SCRATCH/err" || fail "$CASE: standard error: $(cat "$SCRATCH/err")"
  case $start in
    no-res) [ ! -e "$RES" ] || fail "$CASE: a Tintmill.Res was left" ;;
    res) cmp -s "$RES" "$SCRATCH/res.before" || fail "$CASE: Tintmill.Res changed" ;;
    old-gallery) diff -r "$OUT" "$SCRATCH/before" >/dev/null || fail "$CASE: the old gallery changed" ;;
  esac
  [ -z "$(temp_files)" ] || fail "$CASE: a temporary file was left: $(temp_files)"
  cases=$((cases + 1))
done <<'TABLE'
# case                          | start       | args                              | failing
import, no Tintmill.Res yet     | no-res      | --import $SRC/demo/colors/amber.cfg | $RES
import into a Tintmill.Res      | res         | --import $SRC/demo/colors/amber.cfg | $RES
gallery over an older gallery   | old-gallery | --gallery $OUT                    | $OUT/tintmill-cfg-arealist.png
pictures                        | no-res      | --pictures $OUT                   | $OUT/startscreen.png
TABLE
echo "ulimit -f 1: $cases cases, each 101 with its message, nothing changed, no temporary file"
echo ok
