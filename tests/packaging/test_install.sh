#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts the program, its manual page
# and its documentation where a Linux system looks for them, and the
# installed program runs.
# Usage: test_install.sh BUILD-DIR SOURCE-DIR SCRATCH-DIR
# SCRATCH-DIR is emptied first; it holds the prefix and the program's data
# directory (TINTMILL_HOME), so nothing outside it is touched.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
src=$2
scratch=$3
fresh_scratch "$scratch"
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  fail "cmake --install failed:"$'\n'"$(cat "$scratch/install.log")"

# The installed tree.
[ -x "$prefix/bin/tintmill" ] || fail "no executable $prefix/bin/tintmill"
pass
expect_file "$prefix/share/man/man1/tintmill.1.gz"
gzip -t "$prefix/share/man/man1/tintmill.1.gz" || fail "the manual page is no gzip file"
pass
doc=$prefix/share/doc/tintmill
expect_file "$doc/README.md"
cmp -s "$src/README.md" "$doc/README.md" || fail "README.md installed differs from the checkout's"
pass
# The licence is in Debian's machine-readable copyright file, LICENSE's text
# whole (each line indented by one blank, a blank line as " ."), and not
# again as a file of its own.
expect_file "$doc/copyright"
[ ! -e "$doc/LICENSE" ] || fail "the licence is installed twice: $doc/LICENSE besides the copyright file"
pass
copyright=$(cat "$doc/copyright")
expect_in "$copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "copyright"
expect_in "$copyright" "Files: *" "copyright"
expect_in "$copyright" "Copyright: $(sed -n 's/^Copyright (c) //p' "$src/LICENSE")" "copyright"
expect_in "$copyright" "License: Expat" "copyright"
licence=$(sed -n '/^License: Expat$/,$p' "$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
[ "$licence" = "$(sed -n '/^Permission/,$p' "$src/LICENSE")" ] ||
  fail "the copyright file's licence is not LICENSE's:"$'\n'"$licence"
pass
# The Debian changelog names the package's version.
expect_file "$doc/changelog.Debian.gz"
changelog=$(gzip -dc "$doc/changelog.Debian.gz") || fail "changelog.Debian.gz is no gzip file"
head=${changelog%%$'\n'*}
[[ $head == "tintmill (1.00-1) "* ]] || fail "the changelog's first line: $head"
pass
expect_file "$prefix/share/lintian/overrides/tintmill"
pictures=0
for picture in "$src"/docs/pictures/*.png; do
  expect_file "$prefix/share/doc/tintmill/docs/pictures/$(basename "$picture")"
  pictures=$((pictures + 1))
done
[ "$pictures" -gt 0 ] || fail "the checkout has no pictures to install"
# Each picture the README shows is there under the same relative path.
grep -o 'docs/pictures/[A-Za-z0-9_-]*\.png' "$src/README.md" | sort -u | while read -r link; do
  [ -f "$prefix/share/doc/tintmill/$link" ] || fail "the installed README links to $link, which is not installed"
done
pass

# The installed manual page is found by man and names the program.
page=$(MANWIDTH=80 man -l "$prefix/share/man/man1/tintmill.1.gz" 2>&1) || fail "man -l of the installed page failed"
expect_in "$page" "tintmill - full-screen colour editor" "the installed manual page"

# Running the installed program. Its data directory is the scratch one.
export TINTMILL_HOME=$scratch/home
mkdir -p "$TINTMILL_HOME"
out=$("$prefix/bin/tintmill" --version) || fail "the installed tintmill --version ended with $?"
expect_in "$out" "1.00" "tintmill --version"
out=$("$prefix/bin/tintmill" --help) || fail "the installed tintmill --help ended with $?"
expect_in "$out" "CHOOSE" "tintmill --help"

done_checks
