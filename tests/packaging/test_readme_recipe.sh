#!/usr/bin/env bash
# The README's recipe works as it is written: its build, install and package
# lines, read from the README itself so the two cannot drift apart, are run
# once in a fresh clone of the source (the committed tree, as a new user gets
# it), with `sudo` dropped, `--prefix` a scratch directory, `apt install` of
# the package replaced by `dpkg-deb -c`, and ninja held to two jobs. The
# configure line also makes GoogleTest, libpng and Google Benchmark
# unfindable, as on a machine without them: the program alone needs none.
# Then the installed tree, the package's files and `lintian --pedantic` of
# the package (no error, no warning) are checked, and a configure with the
# tests on is shown to be what asks for GoogleTest.
# Usage: test_readme_recipe.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
src=$1
scratch=$2
fresh_scratch "$scratch"
prefix=$scratch/prefix
clone=$scratch/clone
unfindable="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DGTest_DIR=/nonexistent -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON"
unfindable+=" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"

if ! git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  echo "SKIP: $src is no git checkout, so there is nothing to clone"
  exit 77
fi

# The code lines (indented by four blanks) of the README's section on
# building, installing and packaging, up to its first subsection.
recipe=$(awk '/^## Building, installing and packaging/ { on = 1; next }
              on && /^##/ { exit }
              on && /^    [^ ]/ { sub(/^    /, ""); print }' "$src/README.md")
[ -n "$recipe" ] || fail "the README has no code lines under 'Building, installing and packaging'"
pass

# replace PATTERN REPLACEMENT WHAT: one line of the recipe changed, exactly
# one; a README that no longer holds the line fails, rather than run
# something else than it says.
replace() {
  local count
  count=$(grep -cE -- "$1" <<<"$recipe" || true)
  [ "$count" = 1 ] || fail "$3: $count README lines match '$1' (expected one):"$'\n'"$recipe"
  recipe=$(sed -E "s|$1|$2|" <<<"$recipe")
  pass
}
recipe=$(sed -E 's/[[:space:]]+#.*$//' <<<"$recipe")  # the comments
replace '^cmake -S \. -B build (.*)$' "cmake -S . -B build \\1 $unfindable" "the configure line"
replace '^ninja -C build tintmill$' 'ninja -j 2 -C build tintmill' "the build line"
replace '^sudo cmake --install build$' "cmake --install build --prefix $prefix" "the install line"
replace '^cd build \&\& cpack -G DEB \&\& sudo apt install (\./tintmill_\*\.deb)$' \
  'cd build \&\& cpack -G DEB \&\& dpkg-deb -c \1' "the package line"
[ "$(wc -l <<<"$recipe")" = 4 ] || fail "the README's recipe is not its four lines:"$'\n'"$recipe"
pass

git clone -q "$src" "$clone" || fail "git clone $src failed"
echo "$recipe" >"$scratch/recipe.sh"
(cd "$clone" && bash -euo pipefail "$scratch/recipe.sh") >"$scratch/recipe.log" 2>&1 ||
  fail "the README's recipe failed:"$'\n'"$recipe"$'\n'"$(tail -40 "$scratch/recipe.log")"
pass

# The build holds the program alone.
targets=$(ninja -C "$clone/build" -t targets all)
! grep -q 'tintmill_tests' <<<"$targets" || fail "BUILD_TESTING=OFF still has the test program"
pass

# The installed tree.
[ -x "$prefix/bin/tintmill" ] || fail "no executable $prefix/bin/tintmill"
pass
doc=$prefix/share/doc/tintmill
for file in share/man/man1/tintmill.1.gz share/doc/tintmill/README.md share/doc/tintmill/copyright \
            share/doc/tintmill/changelog.Debian.gz; do
  expect_file "$prefix/$file"
done
out=$(TINTMILL_HOME=$scratch/home "$prefix/bin/tintmill" --version) || fail "the installed tintmill --version ended with $?"
expect_in "$out" "tintmill 1.00" "the installed tintmill --version"

# The package, as dpkg-deb -c listed it in place of installing it.
debs=("$clone"/build/tintmill_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "the recipe made no single package: ${debs[*]}"
deb=${debs[0]}
listing=$(cat "$scratch/recipe.log")
for path in ./usr/bin/tintmill ./usr/share/man/man1/tintmill.1.gz ./usr/share/doc/tintmill/copyright \
            ./usr/share/doc/tintmill/changelog.Debian.gz ./usr/share/doc/tintmill/README.md; do
  grep -qE " $path\$" <<<"$listing" || fail "dpkg-deb -c of the package shows no $path:"$'\n'"$listing"
  pass
done

# The packaged program has Debian's hardening, as lintian looks for it:
# fortified calls, a position-independent executable, relro and now.
elf=$scratch/root/usr/bin/tintmill
dpkg-deb -x "$deb" "$scratch/root"
# (Each tool's output is taken whole first: grep -q in a pipe would end it
# early, and the tool's SIGPIPE would fail the pipe.)
header=$(readelf -h "$elf") segments=$(readelf -lW "$elf") dynamic=$(readelf -dW "$elf") symbols=$(nm -D "$elf")
sections=$(objdump -h "$elf")
grep -q 'Type:.*DYN' <<<"$header" || fail "the packaged program is no position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || fail "the packaged program has no relro segment"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "the packaged program binds lazily (no -z now)"
grep -q '__[a-z_]*_chk@' <<<"$symbols" || fail "the packaged program calls no fortified libc function"
pass
! grep -qw '\.comment' <<<"$sections" || fail "the packaged program keeps its .comment section"
pass

# lintian, pedantic: not one error or warning (informational tags may stay).
command -v lintian >/dev/null || fail "lintian is not installed (the test command's install step adds it)"
report=$(lintian --pedantic --fail-on error,warning "$deb" 2>&1) || fail "lintian --pedantic $deb:"$'\n'"$report"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian --pedantic $deb:"$'\n'"$report"
pass

# With the tests on, the same configure asks for GoogleTest.
# shellcheck disable=SC2086 # the flags are words
if cmake -S "$clone" -B "$scratch/with-tests" -G Ninja -DBUILD_TESTING=ON $unfindable \
     >"$scratch/with-tests.log" 2>&1; then
  fail "with BUILD_TESTING=ON and GTest unfindable the configure succeeded"
fi
expect_in "$(cat "$scratch/with-tests.log")" "GTest" "the configure with the tests on"

done_checks
