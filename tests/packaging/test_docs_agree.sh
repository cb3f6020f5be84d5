#!/usr/bin/env bash
# The manual page and the README say what the program says of itself. Its
# --help is made from the command line's table and the table of exit codes;
# against it:
# - the manual page's SYNOPSIS and the README's forms of the command are
#   the usage's forms, line for line;
# - every option of the usage has an entry in the manual page's OPTIONS,
#   and every entry there is an option of the usage (or one of the
#   command's operands);
# - the manual page's EXIT STATUS and the README's table of exit codes hold
#   exactly the usage's codes, and each code's entry names every mode the
#   usage names for it (--check, CHOOSE, ...);
# - the three name the same places for GoldED's directory, in the same
#   order, and the manual page's FILES and the README name every file and
#   directory of the usage's Files paragraph.
# Usage: test_docs_agree.sh PROGRAM SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
prog=$1
src=$2
scratch=$3
fresh_scratch "$scratch"
readme=$src/README.md
export TINTMILL_HOME=$scratch/home
mkdir -p "$TINTMILL_HOME"

help=$("$prog" --help) || fail "tintmill --help ended with $?"
page=$(MANWIDTH=80 man -l "$src/docs/tintmill.1" 2>/dev/null) || fail "man -l of the manual page failed"

# help_part TITLE: the part of the usage after the line "TITLE:", to the next blank line.
help_part() { awk -v t="$1:" '$0 == t { on = 1; next } on && /^$/ { exit } on' <<<"$help"; }
# man_section TITLE: the rendered text of one section of the manual page.
man_section() { awk -v t="$1" '/^[A-Z]/ { on = ($0 == t); next } on' <<<"$page"; }
# man_tags TITLE: the tags of the list in a section of the manual page (the
# line after each .TP), each rendered by man on a line of its own.
man_tags() {
  { printf '.TH TAGS 1\n.SH TAGS\n'
    awk -v t=".SH $1" '$0 == t || $0 == ".SH \"" substr(t, 5) "\"" { on = 1; next } on && /^\.SH/ { exit }
                       on && tp { print; print ".br"; tp = 0; next } on && /^\.TP/ { tp = 1 }' "$src/docs/tintmill.1"
  } >"$scratch/tags.1"
  MANWIDTH=200 man -l "$scratch/tags.1" 2>/dev/null | awk '/^TAGS$/ { on = 1; next } on && /^       [^ ]/' |
    sed -E 's/^ +//'
}
# man_entries TITLE: the entries of a section's list, one a line: the tag,
# a tab, the entry's text joined. A tag stands after a blank line, indented
# by seven blanks; its text is indented by seven more, and begins on the
# tag's line when the tag is shorter than that. (Only for tags without a
# blank in their seventh column, as the exit codes are.)
man_entries() {
  man_section "$1" | awk '
    function out() { if (tag != "") { gsub(/ +/, " ", text); print tag "\t" text } tag = "" }
    /^$/ { out(); blank = 1; next }
    blank && /^       [^ ]/ {
      line = substr($0, 8); tag = line; text = ""
      if (length(line) > 7 && substr(line, 7, 1) == " " && substr(line, 8, 1) != " ") {
        tag = substr(line, 1, 7); sub(/ +$/, "", tag); text = substr(line, 8)
      }
      blank = 0; next
    }
    tag != "" { sub(/^ +/, ""); text = text " " $0; next }
    { blank = 0 }
    END { out() }'
}
# mode_words TEXT: the command's modes and options TEXT names.
mode_words() { grep -oE -- '--[a-z][a-z-]*|CHOOSE' <<<"$1" | sort -u || true; }

# --- the forms of the command -------------------------------------------
usage=$(awk '/^Usage: / { sub(/^Usage: /, ""); print; on = 1; next }
             on && /^       tintmill/ { sub(/^ +/, ""); print; next } on { exit }' <<<"$help")
[ "$(wc -l <<<"$usage")" -ge 5 ] || fail "the usage has no forms of the command:"$'\n'"$help"
pass
synopsis=$(man_section SYNOPSIS | sed -E 's/^ +//; /^$/d')
[ "$synopsis" = "$usage" ] || fail "the manual page's SYNOPSIS:"$'\n'"$synopsis"$'\n'"the usage's forms:"$'\n'"$usage"
pass
forms=$(awk '/^## Installing and starting/ { on = 1; next } on && /^##/ { exit }
             on && /^    tintmill/ { sub(/^    /, ""); print }' "$readme")
[ "$forms" = "$usage" ] || fail "the README's forms of the command:"$'\n'"$forms"$'\n'"the usage's:"$'\n'"$usage"
pass

# --- the options ----------------------------------------------------------
heads=$(help_part Options | grep -E '^  (-[a-z], |    )-' | sed -E 's/^ +//; s/  .*//')
[ "$(wc -l <<<"$heads")" -ge 8 ] || fail "the usage lists no options:"$'\n'"$help"
pass
operands=$(head -1 <<<"$usage" | grep -oE '[A-Z][A-Z-]+[A-Z]')
entries=$(man_tags OPTIONS)
# names HEAD ENTRY: the entry is that option (with more after a blank, or not).
names() { [ "$2" = "$1" ] || [[ $2 == "$1 "* ]]; }
while read -r head; do
  found=
  while read -r entry; do names "$head" "$entry" && found=1; done <<<"$entries"
  [ -n "$found" ] || fail "the manual page's OPTIONS has no entry '$head':"$'\n'"$entries"
  pass
done <<<"$heads"
while read -r entry; do
  found=
  while read -r head; do names "$head" "$entry" && found=1; done <<<"$heads"$'\n'"$operands"
  [ -n "$found" ] || fail "the manual page's OPTIONS entry '$entry' is no option of the usage:"$'\n'"$heads"
  pass
done <<<"$entries"

# --- the exit codes -------------------------------------------------------
# The usage's codes, each with its meaning joined: "CODE<tab>MEANING".
statuses=$(help_part "Exit status" | awk '
  /^ *[0-9]+  / { if (code != "") print code "\t" text; code = $1; sub(/^ *[0-9]+  /, ""); text = $0; next }
  /^       / && code != "" { sub(/^ +/, ""); text = text " " $0; next }
  { if (code != "") print code "\t" text; code = "" }
  END { if (code != "") print code "\t" text }')
codes=$(cut -f1 <<<"$statuses" | sort -n)
[ "$(wc -l <<<"$codes")" -ge 10 ] || fail "the usage lists no exit codes:"$'\n'"$help"
pass
# The manual page's and the README's, as "CODE<tab>TEXT", a line for each
# code of an entry or row ("129, 130, 143" gives three).
man_codes=$(man_entries "EXIT STATUS" | awk -F'\t' '$1 ~ /^[0-9]/ { n = split($1, c, /, */); for (i = 1; i <= n; i++) print c[i] "\t" $2 }')
readme_codes=$(awk '/^## Exit codes/ { on = 1; next } on && /^##/ { exit }
  on && /^\| [0-9]/ { split($0, f, " \\| "); sub(/^\| /, "", f[1]); n = split(f[1], c, /, */)
                       for (i = 1; i <= n; i++) print c[i] "\t" substr($0, length(f[1]) + 5) }' "$readme")
for where in man readme; do
  if [ $where = man ]; then table=$man_codes; what="the manual page's EXIT STATUS"; else table=$readme_codes; what="the README's exit codes"; fi
  theirs=$(cut -f1 <<<"$table" | sort -nu)
  [ "$theirs" = "$codes" ] || fail "$what: codes $(echo $theirs), the usage's: $(echo $codes)"
  pass
  while IFS=$'\t' read -r code meaning; do
    said=$(awk -F'\t' -v c="$code" '$1 == c { print $2 }' <<<"$table")
    for word in $(mode_words "$meaning"); do
      grep -qF -- "$word" <<<"$said" || fail "$what for $code does not name $word (the usage: $meaning):"$'\n'"$said"
      pass
    done
  done <<<"$statuses"
done

# --- GoldED's directory and the files -------------------------------------
# places TEXT: the places TEXT's sentence on GoldED's directory names, in order.
places() {
  tr '\n' ' ' <<<"$1" | tr -s ' ' | grep -oE "GoldED's directory is the first parameter[^.]*(\.[a-z/][^.]*)*\." | head -1 |
    grep -oE '\bGOLDED\b|\bGED\b|~/fido/etc|~/ftn/etc|~/\.golded|data directory|current directory|started from|executable' |
    tr '\n' ' ' || true
}
want=$(places "$help")
[ -n "$want" ] || fail "the usage names no places for GoldED's directory:"$'\n'"$help"
pass
for where in man readme; do
  if [ $where = man ]; then text=$(man_section DESCRIPTION); else text=$(cat "$readme"); fi
  got=$(places "$text")
  [ "$got" = "$want" ] || fail "the $where names GoldED's directory as: '$got'; the usage: '$want'"
  pass
done
files=$(awk '/^Files: / { on = 1 } on && /^$/ { exit } on' <<<"$help")
named=$(grep -oE '[A-Za-z]+\.(Cfg|Res|Bak|cfg|conf)\b|\$[A-Z_]+(/[a-z]+)?|~/[.a-z/]*[a-z]' <<<"$files" | sort -u || true)
[ "$(wc -l <<<"$named")" -ge 6 ] || fail "the usage's Files paragraph names too little:"$'\n'"$files"
man_files=$(man_section FILES | tr -s ' \n' ' ')
readme_text=$(cat "$readme")
while read -r name; do
  expect_in "$man_files" "$name" "the manual page's FILES"
  expect_in "$readme_text" "$name" "the README"
done <<<"$named"

done_checks
