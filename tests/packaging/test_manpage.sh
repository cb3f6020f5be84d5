#!/usr/bin/env bash
# The manual page renders without a warning (groff, and man as a user reads
# it) and has every section, option, file, variable and exit status a user
# looks it up for.
# Usage: test_manpage.sh PAGE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
page=$1

command -v groff >/dev/null || fail "groff is not installed (the test command's install step adds it)"
warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff failed on $page: $warnings"
[ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
pass
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed: $warnings"
[ -z "$warnings" ] || fail "man -l warns about $page:"$'\n'"$warnings"
pass
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)

# section TITLE: the rendered text of one section.
section() {
  awk -v t="$1" '/^[A-Z]/ { on = ($0 == t); next } on' <<<"$text"
}

for title in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -qx -- "$title" <<<"$text" || fail "no section $title"
  [ -n "$(section "$title" | tr -d ' \n')" ] || fail "section $title is empty"
  pass
done

# The synopsis, the options and the exit codes are the program's own
# (packaging.docs_agree compares them with --help); here, that they are there.
synopsis=$(section SYNOPSIS)
for form in "tintmill [GOLDED-DIR | GOLDED-CFG] [CHOOSE]" \
            "tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]" \
            "tintmill --import FILE... [--slot N] [--name NAME]" \
            "tintmill --gallery OUTDIR" "tintmill --check [--slot N]" \
            "tintmill --list" "tintmill --remove N" "tintmill -h | --help | --version"; do
  expect_in "$synopsis" "$form" "SYNOPSIS"
done

# The entries of a list: the lines indented by exactly seven blanks.
entries() {
  section "$1" | grep -E '^ {7}[^ ]' | sed -E 's/^ {7}//'
}
options=$(entries OPTIONS)
for option in "-h, --help" "--version" "--pictures OUTDIR" "--import FILE..." "--gallery OUTDIR" \
              "--check [--slot N]" "--list" "--remove N" "--slot N" "--name NAME" "--" "GOLDED-DIR" "GOLDED-CFG" \
              "CHOOSE"; do
  grep -q -- "^$option" <<<"$options" || fail "OPTIONS has no entry $option"
  pass
done

files=$(section FILES | tr -s ' ')  # justified lines may spread their blanks
for file in Tintmill.Cfg Tintmill.Res golded.conf golded.cfg GoldEd.Bak \$TINTMILL_HOME \
            "\$XDG_CONFIG_HOME/tintmill/" "~/.config/tintmill/" "executable's directory"; do
  expect_in "$files" "$file" "FILES"
done
expect_in "$(section DESCRIPTION | tr -s ' \n' ' ')" "under another account" "DESCRIPTION (TINTMILL_HOME for GoldED+'s account)"
expect_in "$(section DESCRIPTION | tr -s ' \n' ' ')" "Set it to a plain path" "DESCRIPTION (TINTMILL_HOME a plain path)"

variables=$(entries ENVIRONMENT | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for variable in GOLDED GED TINTMILL_HOME XDG_CONFIG_HOME NO_COLOR TERM ESCDELAY HOME; do
  grep -qx "$variable" <<<"$variables" || fail "ENVIRONMENT has no entry $variable"
  pass
done

codes=$(entries "EXIT STATUS" | sed 's/  .*//' | tr ',' '\n' | tr -d ' ')
for code in 0 1 2 3 4 5 6 8 64 65 70 73 100 101 111 129 130 143; do
  grep -qx "$code" <<<"$codes" || fail "EXIT STATUS has no entry $code"
  pass
done

expect_in "$(section EXAMPLES)" "CHOOSE" "EXAMPLES"
done_checks
