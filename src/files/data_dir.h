// The program's data directory, ProgramDir: where Tintmill.Cfg and
// Tintmill.Res live. $TINTMILL_HOME when set; else the executable's own
// directory when it already holds one of the files (a portable install);
// else the user's configuration directory, $XDG_CONFIG_HOME/tintmill/ or
// ~/.config/tintmill/. So an installed program in a directory its user
// cannot write still saves, and each user keeps their own sets.
#pragma once
#include <string>

namespace tintmill {

// Which rule chose the directory.
enum class DataDirRule { TintmillHome, Portable, UserConfig };

struct DataDirChoice {
  std::string dir;  // absolute, with a trailing '/'
  DataDirRule rule = DataDirRule::UserConfig;
  std::string configBase;  // for UserConfig: the directory that holds tintmill/
};

// Picks the data directory from the environment and executableDir (with a
// trailing '/'); touches nothing. An empty dir means no home directory is
// known for the user's configuration directory.
DataDirChoice ChooseDataDir(const std::string& executableDir);

// The data directory for this run: chosen as above, and the user's
// configuration directory made when it is missing (mode 0755: ~/.config and
// its tintmill/, never the home directory itself). Ends the program with a
// message when it cannot be had.
std::string FindDataDir(const std::string& executableDir);

}  // namespace tintmill
