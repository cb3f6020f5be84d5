#!/usr/bin/env bash
# Start-up in a real terminal: the abort without GoldED's configuration, the
# ERROR box when there is no colour file (in 256 and in 8 colours), then the
# main menu's way out and the exit banner with the terminal as it was.
source "$(dirname "$0")/lib.sh"

# No configuration: the abort text, exit code 1, no full-screen session.
out=$("$PROG" /no/such/dir 2>&1); rc=$?
[ "$rc" = 1 ] || fail "exit code $rc for a missing directory"
grep -qF "TINTMILL Could not find GoldEd.Cfg in /no/such/dir" <<<"$out" || fail "abort text: $out"
grep -qF "  Program aborted" <<<"$out" || fail "abort text: $out"
[[ $out != *$'\e'* ]] || fail "colour escapes in output that is no terminal"

# Without a terminal the session cannot start: exit code 6.
"$PROG" "$GDIR" </dev/null >/dev/null 2>"$SCRATCH/err"; rc=$?
[ "$rc" = 6 ] || fail "exit code $rc without a terminal"
grep -q "terminal" "$SCRATCH/err" || fail "no message without a terminal"

for term in tmux-256color screen; do
  start "$term" "$GDIR"
  wait_for "TINTMILL could not find the file TINTMILL.CFG"
  ansi=$(screen_ansi)
  grep -qF "ERROR" <<<"$ansi" || fail "no ERROR header"
  # MENU BORDER is light red: bright red on 256 colours, bold of red on 8.
  if [ "$term" = screen ]; then corner=$'\e[1m\e[31m╒'; else corner=$'\e[91m╒'; fi
  grep -qF "$corner" <<<"$ansi" || fail "$term: the frame's corner is not light red"
  grep -qF "Press any key" <<<"$ansi" || fail "no Press any key"
  keys x
  # The main menu follows; "D" then Enter ends the program.
  to_menu
  quit_from_menu
  text=$(screen_text)
  grep -qF "  TINTMILL Ver.1.00" <<<"$text" || fail "$term: no banner"
  grep -qF "  ─┼──" <<<"$text" || fail "$term: no banner line"
  # On a terminal the letters of the name take their colours (light cyan T, light red I).
  grep -qF $'\e[96mT\e[91mI' <<<"$(screen_ansi)" || fail "$term: the banner is not coloured"
  tm kill-server
done
# The program's own path longer than PATH_MAX: /proc/self/exe cannot be read,
# and the program says so and ends with 3 rather than take ./ for its directory.
deep="$SCRATCH/deep"
mkdir -p "$deep"; cd "$deep" || fail "no deep directory"
for i in $(seq 1 20); do
  part=$(printf 'd%.0s' $(seq 1 240))
  mkdir "$part"; cd "$part" || fail "cannot descend to level $i"
done
cp "$PROG" ./tintmill
out=$(./tintmill "$GDIR" CHOOSE 2>&1 </dev/null); rc=$?
cd "$SCRATCH"
[ "$rc" = 3 ] || fail "a program path longer than PATH_MAX: exit $rc: $out"
grep -qF "the program's own path (/proc/self/exe) cannot be read" <<<"$out" || fail "no message on the program's path: $out"
[ -z "$(find "$deep" -name 'Tintmill.*')" ] || fail "files made beside the program"
rm -rf "$deep"
echo ok
