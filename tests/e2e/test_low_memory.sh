#!/usr/bin/env bash
# The low-memory shutdown of the built program: the session under an address
# space limit (ulimit -v) that its start fits in and a 60 MB GoldEd.Cfg in
# the viewer does not. The shutdown's text goes to standard error, nothing to
# standard output, the terminal is restored and the exit code is 8 (DOS
# "insufficient memory"), never 0.
source "$(dirname "$0")/lib.sh"

# A sanitizer build reserves terabytes of address space for its shadow memory
# and cannot run under the limit.
if ldd "$BIN" | grep -q libasan; then
  echo "skipped: an AddressSanitizer build cannot run under ulimit -v"
  exit 0
fi

truncate -s +60M "$GDIR/golded.cfg"
# 32 MiB of address space: the session takes about 6 MiB of it.
printf '#!/bin/sh\nulimit -v 32768\nexec "$@" 2>"%s"\n' "$SCRATCH/err" > "$SCRATCH/limited"
chmod +x "$SCRATCH/limited"

RUN_AS="'$SCRATCH/limited' " start xterm-256color "$GDIR"
to_menu
keys F1
wait_for "View GoldEd.Cfg"
keys F2
rc=$(wait_exit)
[ "$rc" = 8 ] || fail "exit code $rc, expected 8: $(cat "$SCRATCH/err")"
terminal_restored || fail "the terminal's modes changed"
want="There was an error, wich caused TINTMILL to shut down
This is probably because you dont have enough free ram 
TINTMILL needs 150 Kb free ram to run"
[ "$(cat "$SCRATCH/err")" = "$want" ] || fail "standard error is: $(cat "$SCRATCH/err")"
# Standard output is the terminal: the text must not have reached it.
screen_text | grep -qF "free ram" && fail "the text reached standard output"
echo "held: the viewer out of memory: exit 8, the text on standard error"
