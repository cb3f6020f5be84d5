#!/usr/bin/env bash
# Control bytes in what the messages show: an INCLUDE argument, FILE names,
# --name, other arguments, a stored name, GoldED's directory, the data
# directory and an output directory, each holding escape sequences. With
# standard output and standard error as pipes, neither gets a byte below 32
# but the line feed, nor DEL, nor a C1 control, nor anything but UTF-8; the
# bytes are shown in caret form and as \xNN. Then the same messages in an
# ISO-8859-1 and a KOI8-R locale (made with localedef in a scratch LOCPATH):
# the console text is in that charset.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/stored_sets.sh"

E=$'\e'
BEL=$'\a'
cd "$SCRATCH" || exit 1
printf 'COLOR AREA WINDOW White ON Blue\nINCLUDE \e[2J\e[H\e[8m hidden\n' > esc.cfg
printf 'COLOR AREA WINDOW White ON Blue\n' > plain.cfg
EVIL_FILE=$'a\e[2Jb\x9b\xc2\x85\x7f.cfg'
cp plain.cfg "$EVIL_FILE"
EVIL_HOME="$SCRATCH/h${E}[2Jome"
mkdir -p "$EVIL_HOME" "$SCRATCH/stored"
make_res "$SCRATCH/stored/Tintmill.Res" 036 "3:Evil${E}[2J${E}]0;x${BEL}${E}P+q${E}\\"$'\x01'
make_res "$EVIL_HOME/Tintmill.Res" 036 "3:Plain"

# run_piped CMD...: runs CMD with standard output and standard error as two
# pipes, into $SCRATCH/out and $SCRATCH/err.
run_piped() {
  { { "$@" </dev/null 2>&3; } | cat >"$SCRATCH/out"; } 3>&1 | cat >"$SCRATCH/err"
}

# clean STREAM WHAT: the stream holds no control byte but LF, no DEL, no C1
# control and nothing that is not UTF-8.
clean() {
  local file="$SCRATCH/$1" bad
  bad=$(LC_ALL=C tr -d '\n\040-\176\200-\377' <"$file" | od -An -c | head -c 200)
  [ -z "$bad" ] || fail "$2: a control byte on standard $1: $bad"
  LC_ALL=C grep -qaP '\xc2[\x80-\x9f]' "$file" && fail "$2: a C1 control on standard $1"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$2: standard $1 is not UTF-8: $(od -c "$file" | head)"
}

# One case a line: what it is, the text one of the streams must show, the command.
CASES=(
  "an INCLUDE argument|INCLUDE ^[[2J^[[H^[[8m hidden skipped|\"\$PROG\" --import esc.cfg"
  "a FILE name|a^[[2Jb\\x9B\\xC2\\x85^?.cfg stored in slot|\"\$PROG\" --import \"\$EVIL_FILE\""
  "a FILE that is not there|nope^[]0;t^G.cfg not found; nothing stored|\"\$PROG\" --import \"nope\${E}]0;t\${BEL}.cfg\""
  "--name|stored in slot 3 as \"N^[[8m^A\"|\"\$PROG\" --import plain.cfg --name \"N\${E}[8m\"\$'\\x01'"
  "an unknown option|unrecognized option '--x^[[2J'|\"\$PROG\" \"--x\${E}[2J\""
  "a bad slot|--slot takes one number from 1 to 20, not '1^[[2J\\xFF'|\"\$PROG\" --check --slot \"1\${E}[2J\"\$'\\xff'"
  "a third operand|too many operands: 'x^[[8m'|\"\$PROG\" \"\$GDIR\" CHOOSE \"x\${E}[8m\""
  "GoldED's directory|Could not find GoldEd.Cfg in $SCRATCH/no^[[2Jwhere/|\"\$PROG\" \"\$SCRATCH/no\${E}[2Jwhere\""
  "a stored name (CHOOSE)|Evil^[[2J^[]0;x^G^[P+q^[\\^A|env TINTMILL_HOME=\"\$SCRATCH/stored\" \"\$PROG\" \"\$GDIR\" CHOOSE"
  "the data directory (--check)|h^[[2Jome/Tintmill.Res is empty|env TINTMILL_HOME=\"\$EVIL_HOME\" \"\$PROG\" --check --slot 1"
  "the data directory (CHOOSE)|h^[[2Jome/ cannot be included by GoldED+: it holds a control character|env TINTMILL_HOME=\"\$EVIL_HOME\" \"\$PROG\" \"\$GDIR\" CHOOSE"
  "the data directory (fatal)|chdir $SCRATCH/h^[[2Jome/none/: No such file|env TINTMILL_HOME=\"\$EVIL_HOME/none\" \"\$PROG\" --check"
  "an output directory|pictures written to $SCRATCH/pi^[[2Jcs/|\"\$PROG\" --pictures \"pi\${E}[2Jcs\""
)
for entry in "${CASES[@]}"; do
  IFS='|' read -r what seen command <<<"$entry"
  eval "run_piped $command"
  clean out "$what"
  clean err "$what"
  cat "$SCRATCH/out" "$SCRATCH/err" | grep -qF -- "$seen" ||
    fail "$what: the messages lack '$seen': $(cat "$SCRATCH/out" "$SCRATCH/err")"
done

# --- a locale whose charset is not UTF-8 ------------------------------------
LOCALES="$SCRATCH/locales"
mkdir -p "$LOCALES"
if ! command -v localedef >/dev/null ||
  ! localedef -i en_US -f ISO-8859-1 "$LOCALES/en_US.ISO-8859-1" >/dev/null 2>&1 ||
  ! localedef -i ru_RU -f KOI8-R "$LOCALES/ru_RU.KOI8-R" >/dev/null 2>&1; then
  echo "skipped the locale cases: localedef cannot make the locales"
  echo "PASS"
  exit 0
fi
# in_charset CHARSET WHAT: both streams hold only the charset's characters
# (ISO-8859-1 has none from 0x80 to 0x9F), no control byte but LF.
in_charset() {
  local stream bad keep='\n\040-\176\240-\377'
  [ "$1" = KOI8-R ] && keep='\n\040-\176\200-\377'
  for stream in out err; do
    bad=$(LC_ALL=C tr -d "$keep" <"$SCRATCH/$stream" | od -An -c | head -c 200)
    [ -z "$bad" ] || fail "$2: standard $stream holds a byte $1 lacks or a control: $bad"
  done
}
WORLD='Grüße-日本-'"$E"'.cfg'
printf 'COLOR AREA WINDOW White ON Blue\n; DESCRIPTION: Grüße ─┼█ é\nINCLUDE Grüße/日本\n' > "$WORLD"

# One case a line: the locale, its charset, the report on standard output
# and the note on standard error as they read in UTF-8, and the line of
# CHOOSE's report that names the set then stored.
LOCALE_CASES=(
  "en_US.ISO-8859-1|ISO-8859-1|TINTMILL: Grüße-\\xE6\\x97\\xA5\\xE6\\x9C\\xAC-^[.cfg stored in slot 1 as \"Grüße -+# é\" (1 element set)|TINTMILL: INCLUDE Grüße/\\xE6\\x97\\xA5\\xE6\\x9C\\xAC skipped: No such file or directory|  Grüße -+# é"
  "ru_RU.KOI8-R|KOI8-R|TINTMILL: Gr\\xC3\\xBC\\xC3\\x9Fe-\\xE6\\x97\\xA5\\xE6\\x9C\\xAC-^[.cfg stored in slot 1 as \"Gruse ─┼█ e\" (1 element set)|TINTMILL: INCLUDE Gr\\xC3\\xBC\\xC3\\x9Fe/\\xE6\\x97\\xA5\\xE6\\x9C\\xAC skipped: No such file or directory|  Gruse ─┼█ e"
)
for entry in "${LOCALE_CASES[@]}"; do
  IFS='|' read -r locale charset report note picked <<<"$entry"
  rm -rf "$SCRATCH/home-$charset"
  mkdir -p "$SCRATCH/home-$charset"
  run_piped env LOCPATH="$LOCALES" LC_ALL="$locale" TINTMILL_HOME="$SCRATCH/home-$charset" "$PROG" --import "$WORLD"
  in_charset "$charset" "$locale: --import"
  [ "$(iconv -f "$charset" -t UTF-8 "$SCRATCH/out")" = "$report" ] ||
    fail "$locale: the report reads '$(iconv -f "$charset" -t UTF-8 "$SCRATCH/out")'"
  [ "$(iconv -f "$charset" -t UTF-8 "$SCRATCH/err")" = "$note" ] ||
    fail "$locale: the note reads '$(iconv -f "$charset" -t UTF-8 "$SCRATCH/err")'"
  run_piped env LOCPATH="$LOCALES" LC_ALL="$locale" TINTMILL_HOME="$SCRATCH/home-$charset" "$PROG" "$GDIR" CHOOSE
  in_charset "$charset" "$locale: CHOOSE"
  iconv -f "$charset" -t UTF-8 "$SCRATCH/out" | grep -qxF -- "$picked" ||
    fail "$locale: CHOOSE reported '$(iconv -f "$charset" -t UTF-8 "$SCRATCH/out")'"
done
echo "PASS"
