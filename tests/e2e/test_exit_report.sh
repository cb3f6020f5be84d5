#!/usr/bin/env bash
# After the exit banner, one line on standard output for each file the
# session wrote, its full path as it is on disk: the stored sets with the
# slots saved, the colour file, GoldED's configuration with its backup;
# saved only, updated only, both, an update twice, a save before "Dont
# Save", nothing, and a colour file spelled another way on disk. Standard
# error stays empty.
source "$(dirname "$0")/lib.sh"

RES="$TINTMILL_HOME/Tintmill.Res"
CFG="$TINTMILL_HOME/Tintmill.Cfg"
GCFG="$GDIR/golded.cfg"
ERR="$SCRATCH/stderr"
UPDATED="  $GCFG now includes it (the old one is $GDIR/GoldEd.Bak)"

# after_banner: the lines the screen shows after the exit banner, wrapped
# lines joined.
after_banner() {
  tm capture-pane -p -J -t "$SESSION" | sed 's/ *$//' | sed -n '/^  ─┼──$/,$p' | sed 1d | grep -v '^$'
}
# save SLOT NAME: "Save Setup In TINTMILL ?" answered yes, the name stored in SLOT.
save() {
  local i
  wait_for "Save Setup In TINTMILL ?"
  keys y
  wait_for "SAVE CONFIGURATION"
  for ((i = 1; i < $1; i++)); do keys Down; done
  keys Enter
  keys "$2" Enter
}
# answer QUESTION KEY: waits for the question, then answers it.
answer() { wait_for "$1"; keys "$2"; }

# flow NAME: the keys of one case, from the main menu to the end.
flow() {
  case $1 in
    saved)
      keys c; save 6 Harbour; answer "Update GoldEd ?" n; answer "End TINTMILL ?" y ;;
    updated)
      keys c; answer "Save Setup In TINTMILL ?" n; answer "Update GoldEd ?" y; answer "End TINTMILL ?" y ;;
    both)
      keys c; save 6 Harbour; answer "Update GoldEd ?" y; answer "End TINTMILL ?" y ;;
    twice)
      keys c; save 2 Two; answer "Update GoldEd ?" y; answer "End TINTMILL ?" n
      wait_for "Exit TINTMILL, Dont Save"
      keys c; save 6 Six; answer "Update GoldEd ?" y; answer "End TINTMILL ?" y ;;
    dont)
      keys c; save 6 Harbour; answer "Update GoldEd ?" n; answer "End TINTMILL ?" n
      wait_for "Exit TINTMILL, Dont Save"
      keys d; answer "End TINTMILL ?" Enter ;;
    nothing)
      keys d; answer "End TINTMILL ?" Enter ;;
  esac
}

while IFS='|' read -r CASE name cfgname want; do
  rm -f "$TINTMILL_HOME"/* "$GDIR"/*
  cp "$PLAIN_CFG" "$GCFG"
  [ -n "$cfgname" ] && printf 'COLOR AREA WINDOW WHITE ON BLUE\r\n' >"$TINTMILL_HOME/$cfgname"
  start tmux-256color "$GDIR"
  to_menu
  flow "$name"
  rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "$CASE: exit code $rc"
  got=$(after_banner)
  want=${want//RES/  Wrote $RES}
  want=${want//CFG/  Wrote $CFG}
  want=${want//VARIANT/  Wrote $TINTMILL_HOME/TINTMILL.CFG}
  want=${want//GOLDED/$UPDATED}
  want=$(printf '%s' "$want" | tr '+' '\n')
  [ "$got" = "$want" ] || fail "$CASE: after the banner
$got
expected:
$want"
  [ -s "$ERR" ] && fail "$CASE: standard error: $(cat "$ERR")"
  tm kill-server
  echo "held: $CASE"
done <<'EOF'
saved only|saved||RES (slot 6)
updated only|updated||CFG+GOLDED
saved and updated|both||RES (slot 6)+CFG+GOLDED
two slots and two updates: each file once|twice||RES (slots 2, 6)+CFG+GOLDED
a save, then Dont Save|dont||RES (slot 6)
nothing written|nothing||
the colour file as it is spelled on disk|updated|TINTMILL.CFG|VARIANT+GOLDED
EOF
echo ok
