#!/usr/bin/env bash
# The start screen in a real terminal: it shows and counts down, a key ends
# it and the main menu opens over it; "Change Startscreen Colors" paints
# GoldED's start screen and a key recolours its background at once.
source "$(dirname "$0")/lib.sh"

# The ANSI escapes in front of the first cell of a captured row.
lead_escapes() {
  local line
  line=$(screen_ansi | sed -n "${1}p")
  printf '%s' "${line%%▒*}"
}

# A colour file of its own, so no ERROR box comes before the start screen.
: >"$TINTMILL_HOME/Tintmill.Cfg"
start xterm-256color "$GDIR"
wait_for "TINTMILL 1.00  │ Idle - Press key or wait "
wait_for "The GoldED Color Editor"
screen_text | sed -n 2p | grep -qF "▒▒▒▒▒▒▒▒▒▒" || fail "no background on row 2"
# The count stands in column 44 and goes down by one as the clock's seconds
# change (the 9 may already be gone: the first change comes any time in the
# first second).
count() { local row; row=$(screen_text | sed -n 25p); printf '%s' "${row:43:1}"; }
first=$(count)
[[ "$first" =~ ^[89]$ ]] || fail "the count starts at '$first'"
wait_for "Press key or wait $((first - 1)) seconds" 3
wait_for "Press key or wait $((first - 2)) seconds" 3
keys x
wait_for "Exit TINTMILL, Dont Save"
screen_text | grep -qF "Press key or wait $((first - 2)) seconds" || fail "the menu did not open over the start screen"
# Two ticks of the clock on row 25: the count must stand still now.
clock() { screen_text | sed -n 25p | grep -oE '[0-9]{2}:[0-9]{2}:[0-9]{2}' | tail -1; }
for tick in 1 2; do
  was=$(clock)
  for ((i = 0; i < 60; i++)); do [ "$(clock)" != "$was" ] && break; sleep 0.05; done
  [ "$(clock)" != "$was" ] || fail "the clock stands still at $was"
done
screen_text | grep -qF "Press key or wait $((first - 3)) seconds" && fail "the count went on after the key"

keys S
wait_for "The GoldED Message Editor"
wait_for "GoldED 2.40p │ Unregistered - Press key or wait 2 seconds"
wait_for "COLOR BACKGROUND WINDOW: WHITE ON BLACK"
before=$(lead_escapes 2)
keys Right
wait_for "COLOR BACKGROUND WINDOW: WHITE ON BLUE"
after=$(lead_escapes 2)
# PC blue is the terminal's colour 4: background 44.
case "$before" in *44*) fail "the background was blue before the edit: $(printf %q "$before")" ;; esac
case "$after" in *44*) ;; *) fail "the background did not turn blue: $(printf %q "$after")" ;; esac
keys Escape
wait_for "Exit TINTMILL, Dont Save"
keys D
wait_for "End TINTMILL ?"
keys Enter
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "exit code $rc"
echo ok
