#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package whose dependencies are the packages
# of the libraries the program links, which recommends libansilove (loaded
# with dlopen, so no dependency can see it), and which holds the program,
# its manual page and its documentation.
# Usage: test_deb.sh BUILD-DIR SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
src=$2
scratch=$3
fresh_scratch "$scratch"

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) ||
  fail "cpack -G DEB failed:"$'\n'"$(cat "$scratch/cpack.log")"
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
pass

info=$(dpkg-deb -I "$deb") || fail "dpkg-deb -I failed"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tintmill ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.00-1 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "TINTMILL developers <maintainers@tintmill.invalid>" ] ||
  fail "Maintainer: $(field Maintainer)"
[ "$(field Section)" = mail ] || fail "Section: $(field Section)"
expect_in "$info" "colour editor for the GoldED+ mail editor" "the package's description"
pass

# Depends: the package of every library the program links, found from the
# binary itself, so a library added to the link must show up here too.
depends=$(field Depends)
# owner PATH: the package that holds PATH (merged /usr: either spelling).
owner() {
  local p=$1 alt
  case $p in /usr/*) alt=${p#/usr} ;; *) alt=/usr$p ;; esac
  { dpkg -S "$p" 2>/dev/null || dpkg -S "$alt" 2>/dev/null; } | head -1 | cut -d: -f1
}
linked=$(ldd "$build/tintmill" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }')
[ -n "$linked" ] || fail "ldd found no library in $build/tintmill"
for lib in $linked; do
  package=$(owner "$lib")
  [ -n "$package" ] || fail "no package owns $lib"
  expect_in "$depends" "$package" "Depends (for $lib)"
done
for lib in libc6 libncursesw6 libtinfo6; do expect_in "$depends" "$lib" "Depends"; done
# libstdc++ is linked in and libansilove only loaded when a picture is made.
! grep -q 'libstdc++\|libansilove' <<<"$depends" || fail "Depends names a library the program does not need: $depends"
pass
# Recommends: the package that provides the name the program dlopens.
dlopened=$(grep -rho '"libansilove\.so\.[0-9]*"' "$src/src" | sort -u | tr -d '"')
[ -n "$dlopened" ] || fail "no dlopen name of libansilove found in the source"
package=$(dpkg -S "*/$dlopened" 2>/dev/null | head -1 | cut -d: -f1)
[ -n "$package" ] || fail "no installed package provides $dlopened"
[ "$(field Recommends)" = "$package" ] || fail "Recommends: '$(field Recommends)', the package of $dlopened is $package"
pass

# The files, and the binary and the page as installed from the package.
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tintmill ./usr/share/man/man1/tintmill.1.gz ./usr/share/doc/tintmill/README.md \
            ./usr/share/doc/tintmill/copyright ./usr/share/doc/tintmill/changelog.Debian.gz \
            ./usr/share/lintian/overrides/tintmill; do
  grep -qE " $path\$" <<<"$contents" || fail "the package has no $path:"$'\n'"$contents"
  pass
done
for picture in "$src"/docs/pictures/*.png; do
  expect_in "$contents" "./usr/share/doc/tintmill/docs/pictures/$(basename "$picture")" "the package's files"
done
! grep -qE '\./usr/(include|lib)/|tintmill_tests|\.a$' <<<"$contents" || fail "the package holds build files:"$'\n'"$contents"
pass
dpkg-deb -x "$deb" "$scratch/root"
kind=$(file -b "$scratch/root/usr/bin/tintmill")
expect_in "$kind" "ELF" "file of the packaged program"
expect_in "$kind" ", stripped" "file of the packaged program"
[ -x "$scratch/root/usr/bin/tintmill" ] || fail "the packaged program is not executable"
pass
# lintian, pedantic: not one error or warning (informational tags may stay).
command -v lintian >/dev/null || fail "lintian is not installed (the test command's install step adds it)"
report=$(lintian --pedantic --fail-on error,warning "$deb" 2>&1) || fail "lintian --pedantic $deb:"$'\n'"$report"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian --pedantic $deb:"$'\n'"$report"
pass
page=$(MANWIDTH=80 man -l "$scratch/root/usr/share/man/man1/tintmill.1.gz" 2>&1) || fail "man -l of the packaged page failed"
expect_in "$page" "EXIT STATUS" "the packaged manual page"
out=$(TINTMILL_HOME=$scratch/home "$scratch/root/usr/bin/tintmill" --version) ||
  fail "the packaged tintmill --version ended with $?"
expect_in "$out" "1.00" "the packaged tintmill --version"

done_checks
