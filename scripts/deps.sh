# The Debian packages each script needs, installed when missing. Sourced by
# scripts/run, scripts/test, scripts/bench and scripts/fuzz.

# What building and running the program needs: the compiler and build tools,
# ncursesw (the terminal), and libansilove's header (its run-time library,
# which --pictures loads, comes with it).
TINTMILL_RUN_DEPS=(cmake ninja-build g++ libncurses-dev libansilove-dev)
# What the tests add: GoogleTest, libpng (the tests decode the pictures),
# tmux and util-linux (end-to-end tests, setpriv), time (a run's peak memory),
# clang (the fuzz targets), clang-format (the layout of the sources), dpkg-dev,
# file, man-db, groff and lintian (the package and the manual page and their
# checks),
# and chromium with python3 (the gallery page opened in a headless browser,
# driven over its DevTools pipe).
TINTMILL_TEST_DEPS=(libgtest-dev libgmock-dev libpng-dev tmux util-linux time clang libclang-rt-dev clang-format
                    dpkg-dev file man-db groff lintian chromium python3)
# What the benchmarks add: Google Benchmark, tmux and util-linux.
TINTMILL_BENCH_DEPS=(libbenchmark-dev tmux util-linux)
# What the fuzz targets add: clang and its libFuzzer run time.
TINTMILL_FUZZ_DEPS=(clang libclang-rt-dev)

# tintmill_deps PACKAGE...: installs those of the packages that are missing.
tintmill_deps() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
