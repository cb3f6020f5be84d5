#!/usr/bin/env bash
# With -DBUILD_TESTING=OFF the program configures and builds on a machine
# without GoogleTest or libpng; with the tests on, the same configure asks
# for GoogleTest, which shows it is the switch that keeps them out.
# Usage: test_build_without_tests.sh SOURCE-DIR SCRATCH-DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
src=$1
scratch=$2
fresh_scratch "$scratch"
unfindable=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DGTest_DIR=/nonexistent
            -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

# No optimisation: the build is checked, not the program's speed.
cmake -S "$src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE= -DBUILD_TESTING=OFF "${unfindable[@]}" \
  >"$scratch/configure.log" 2>&1 || fail "configure with BUILD_TESTING=OFF failed:"$'\n'"$(cat "$scratch/configure.log")"
pass
targets=$(ninja -C "$scratch/build" -t targets all)
! grep -q 'tintmill_tests' <<<"$targets" || fail "BUILD_TESTING=OFF still has the test program"
pass
ninja -C "$scratch/build" -j2 tintmill >"$scratch/build.log" 2>&1 ||
  fail "building tintmill failed:"$'\n'"$(tail -40 "$scratch/build.log")"
[ -x "$scratch/build/tintmill" ] || fail "no program $scratch/build/tintmill"
pass
out=$(TINTMILL_HOME=$scratch/home "$scratch/build/tintmill" --version) || fail "tintmill --version ended with $?"
expect_in "$out" "1.00" "tintmill --version"

if cmake -S "$src" -B "$scratch/with-tests" -G Ninja -DBUILD_TESTING=ON "${unfindable[@]}" \
     >"$scratch/with-tests.log" 2>&1; then
  fail "with BUILD_TESTING=ON and GTest unfindable the configure succeeded"
fi
expect_in "$(cat "$scratch/with-tests.log")" "GTest" "the configure with the tests on"

done_checks
