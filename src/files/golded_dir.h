// Where GoldED's configuration lives, and the first steps of start-up that
// find it: GoldED's directory, its configuration file, the program's own
// directory.
#pragma once
#include <string>
#include <vector>

namespace tintmill {

// The first steps of start-up: the program-wide state reset, the data
// directory ProgramDir found (files/data_dir.h), GoldED's directory found and
// its configuration checked (the abort when it is not there), the current
// directory changed to ProgramDir. executableDir is the program's own
// directory with a trailing '/'.
void FindDirectories(const std::vector<std::string>& params, const std::string& executableDir);
// The same steps without GoldED: for the commands that need only ProgramDir.
void FindDataDirOnly(const std::string& executableDir);

// Where GoldED's configuration lives.
struct GoldedLocation {
  std::string dir;          // as found (absolute), without a trailing '/' added
  std::string cfgName;      // the configuration file's name when a file was named, else empty
  bool explicitly = false;  // given on the command line or in GOLDED
};
// The command line's first parameter (not CHOOSE), else GOLDED, else GED and
// GoldED+'s own places; empty dir when none applies.
GoldedLocation FindGoldedDir(const std::vector<std::string>& params);
// The configuration file's name in dir: golded.conf when there is one, else
// Golded.Cfg matched without regard to case; empty when neither exists.
std::string FindGoldedCfgName(const std::string& dir);

[[noreturn]] void AbortNoGoldedCfg();
}  // namespace tintmill
