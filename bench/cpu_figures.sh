#!/usr/bin/env bash
# CPU the built program uses while it waits for a key, as a share of one
# core over 10 seconds (utime + stime from /proc/PID/stat), in the main menu,
# in an element editor (AREA WINDOW), in the viewer of GoldED's
# configuration, and in the info section while its bar animation runs. The
# four run at once, each in an 80x25 tmux session on a tmux server of its
# own (lib.sh's start clears the socket it is given, so sessions cannot share
# one). Prints "name value" lines (per cent of a core) for scripts/bench.
# Usage: bench/cpu_figures.sh TINTMILL SOURCE-DIR [SECONDS]
source "$2/tests/e2e/lib.sh"
seconds=${3:-10}
tick=$(getconf CLK_TCK)
# The program keeps its data in the scratch directory, never in ~/.config.
export TINTMILL_HOME="$SCRATCH/home"

declare -A sock
cleanup_all() {
  local s
  for s in "${sock[@]}"; do tmux -S "$s" kill-server 2>/dev/null; done
  rm -rf "$SCRATCH"
}
trap cleanup_all EXIT
# on NAME: the tm, keys and screen helpers of lib.sh address window NAME.
on() { SESSION=$1 SOCK=${sock[$1]}; }

# open_at NAME KEYS... TEXT: a window running the program, the keys sent from
# the main menu, and the text that shows the wait has been reached.
open_at() {
  local name=$1 text=${*: -1} keys=("${@:2:$#-2}")
  sock[$name]="$SCRATCH/$name.sock"
  on "$name"
  start tmux-256color "$GDIR"
  to_menu
  [ ${#keys[@]} -gt 0 ] && for k in "${keys[@]}"; do keys "$k"; sleep 0.3; done
  wait_for "$text" 15
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The same to the nanosecond, for figures below one clock tick.
cpu_ns() { awk '{print $1}' "/proc/$1/schedstat"; }

pid_of() { pgrep -P "$(tm display-message -p -t "$1" '#{pane_pid}')" -x tintmill; }

names=(main_menu element_editor viewer info_animation)
open_at main_menu "Exit TINTMILL, Dont Save"
open_at element_editor a Space "COLOR AREA WINDOW"
open_at viewer F1 F2 "$GDIR/golded.cfg"
open_at info_animation i "COLOR INFO BORDER"

declare -A pid before ns
for n in "${names[@]}"; do
  on "$n"
  pid[$n]=$(pid_of "$n")
  [ -n "${pid[$n]}" ] || fail "no program in $n"
  before[$n]=$(cpu_ticks "${pid[$n]}")
  ns[$n]=$(cpu_ns "${pid[$n]}")
done
sleep "$seconds"
for n in "${names[@]}"; do
  awk -v n="$n" -v d=$(($(cpu_ticks "${pid[$n]}") - before[$n])) -v t="$tick" -v s="$seconds" \
    -v dn=$(($(cpu_ns "${pid[$n]}") - ns[$n])) \
    'BEGIN { printf "cpu.%s %.2f\ncpu_exact.%s %.3f\n", n, 100 * d / t / s, n, 100 * dn / 1e9 / s }'
done
