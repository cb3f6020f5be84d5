#!/usr/bin/env bash
# The installed program and where its files go: installed with cmake
# --install into a scratch prefix, run by an unprivileged user with a home of
# their own from a bin directory they cannot write, it saves a set and
# updates GoldED with Tintmill.Cfg and Tintmill.Res in ~/.config/tintmill
# (Tintmill.Res private, the INCLUDE line naming the colour file there); the
# same under TINTMILL_HOME; and a portable install keeps its files beside the
# executable.
source "$(dirname "$0")/lib.sh"

BUILD=$(cd "$(dirname "$BIN")" && pwd)
USER_ID=(--reuid=nobody --regid=nogroup --clear-groups)
id nobody >/dev/null 2>&1 || fail "no user nobody to run the installed program as"
setpriv "${USER_ID[@]}" true || fail "setpriv cannot run a program as nobody"

# Everything under a 0755 directory the user can reach but not write.
chmod 755 "$SCRATCH"
TOP="$SCRATCH/inst"
mkdir -m 755 "$TOP"
PREFIX="$TOP/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1 || fail "cmake --install: $(cat "$SCRATCH/install.log")"
PROG="$PREFIX/bin/tintmill"
[ -x "$PROG" ] || fail "cmake --install put no program in $PREFIX/bin"
setpriv "${USER_ID[@]}" test -w "$PREFIX/bin" && fail "the user can write the bin directory"

# user_golded DIR: a GoldED directory the user owns, with the demo configuration.
user_golded() { mkdir -p "$1"; cp "$SRC/demo/golded.cfg" "$1/golded.cfg"; chown -R nobody:nogroup "$1"; }

# save_and_update: from the start (the ERROR box of a missing colour file),
# a set saved as "Mine" and GoldED updated; exit code 0.
save_and_update() {
  to_menu
  keys c; wait_for "Save Setup In TINTMILL ?"; keys y
  wait_for "SAVE CONFIGURATION"; keys Enter; keys Mine; wait_for "Mine"; keys Enter
  wait_for "Update GoldEd ?"; keys y
  wait_for "End TINTMILL ?"; keys Enter
  local rc; rc=$(wait_exit)
  [ "$rc" = 0 ] || fail "the run as the user ended with $rc: $(tm capture-pane -p -J -t "$SESSION")"
  tm kill-server
}

# check_files DIR GOLDED: the two files in DIR, Tintmill.Res private, the
# user's own, and GoldED's configuration including the colour file there.
check_files() {
  local dir=$1 golded=$2
  [ -s "$dir/Tintmill.Cfg" ] || fail "no Tintmill.Cfg in $dir"
  [ -s "$dir/Tintmill.Res" ] || fail "no Tintmill.Res in $dir"
  [ "$(stat -c %a "$dir/Tintmill.Res")" = 600 ] || fail "Tintmill.Res has mode $(stat -c %a "$dir/Tintmill.Res")"
  [ "$(stat -c %U "$dir/Tintmill.Res")" = nobody ] || fail "Tintmill.Res is not the user's"
  [ "$(stat -c %a "$dir/Tintmill.Cfg")" = 644 ] || fail "Tintmill.Cfg has mode $(stat -c %a "$dir/Tintmill.Cfg")"
  [ "$(tail -n 1 "$golded/golded.cfg" | tr -d '\r')" = "INCLUDE $dir/Tintmill.Cfg" ] ||
    fail "GoldED's configuration ends with: $(tail -n 1 "$golded/golded.cfg")"
  grep -aq Mine "$dir/Tintmill.Res" || fail "the saved set is not in $dir/Tintmill.Res"
}

# ---- installed, the user's ~/.config/tintmill ----
UHOME="$TOP/home"
mkdir -m 755 "$UHOME"; chown nobody:nogroup "$UHOME"
user_golded "$TOP/golded"
TINTMILL_HOME="" RUN_AS="setpriv ${USER_ID[*]} env -u XDG_CONFIG_HOME HOME=$UHOME " start tmux-256color "$TOP/golded" 2>/dev/null
save_and_update
DATA="$UHOME/.config/tintmill"
check_files "$DATA" "$TOP/golded"
[ "$(stat -c '%a %U' "$UHOME/.config" "$DATA" | tr '\n' ' ')" = "755 nobody 755 nobody " ] ||
  fail "the made directories: $(stat -c '%n %a %U' "$UHOME/.config" "$DATA")"
[ -z "$(ls -A "$PREFIX/bin" | grep -v '^tintmill$')" ] || fail "files beside the installed program: $(ls -A "$PREFIX/bin")"

# CHOOSE on a fresh account: the directory is made, no stored set, 111.
FRESH="$TOP/fresh"
mkdir -m 755 "$FRESH"; chown nobody:nogroup "$FRESH"
out=$(cd "$TOP" && setpriv "${USER_ID[@]}" env -u TINTMILL_HOME -u XDG_CONFIG_HOME HOME="$FRESH" "$PROG" "$TOP/golded" CHOOSE </dev/null 2>&1); rc=$?
[ "$rc" = 111 ] || fail "CHOOSE on a fresh account ended with $rc: $out"
[ -d "$FRESH/.config/tintmill" ] || fail "CHOOSE on a fresh account made no data directory"

# ---- installed, TINTMILL_HOME ----
THOME="$TOP/tintmill-home"
mkdir -m 755 "$THOME"; chown nobody:nogroup "$THOME"
user_golded "$TOP/golded2"
rm -rf "$UHOME/.config"
TINTMILL_HOME="$THOME" RUN_AS="setpriv ${USER_ID[*]} env HOME=$UHOME " start tmux-256color "$TOP/golded2" 2>/dev/null
save_and_update
check_files "$THOME" "$TOP/golded2"
[ ! -e "$UHOME/.config" ] || fail "TINTMILL_HOME set, yet ~/.config was made"

# ---- a portable install: the files beside the executable ----
PORT="$TOP/portable"
mkdir -m 755 "$PORT"; cp "$PROG" "$PORT/tintmill"
printf 'COLOR AREA WINDOW WHITE ON BLUE\r\n' > "$PORT/Tintmill.Cfg"
chown -R nobody:nogroup "$PORT"
user_golded "$TOP/golded3"
PROG="$PORT/tintmill" TINTMILL_HOME="" RUN_AS="setpriv ${USER_ID[*]} env -u XDG_CONFIG_HOME HOME=$UHOME " \
  start tmux-256color "$TOP/golded3" 2>/dev/null
save_and_update
check_files "$PORT" "$TOP/golded3"
[ ! -e "$UHOME/.config" ] || fail "a portable install made ~/.config"
echo PASS
