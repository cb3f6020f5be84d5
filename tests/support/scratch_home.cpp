// Every test process, and every program a test starts, finds its user
// configuration directory in a scratch directory of its own: start-up makes
// $XDG_CONFIG_HOME/tintmill when no other data directory applies, and a test
// must never make or change the developer's own ~/.config/tintmill. A
// TINTMILL_HOME of the developer's shell is not seen either.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct ScratchConfigHome {
  std::string dir;
  ScratchConfigHome() {
    char name[] = "/tmp/tintmill-test-config-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    dir = name;
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    ::unsetenv("TINTMILL_HOME");
  }
  ~ScratchConfigHome() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

const ScratchConfigHome g_scratchConfigHome;

}  // namespace
