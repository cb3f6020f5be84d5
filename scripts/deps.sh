# Installs the Debian packages the build and the tests need, when missing.
# Sourced by scripts/run and scripts/test.
tintmill_deps() {
  local wanted=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libgmock-dev
                libbenchmark-dev tmux clang libclang-rt-dev util-linux libansilove-dev
                libpng-dev)
  local missing=() p
  for p in "${wanted[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
