// Where GoldED's configuration lives, and the first steps of start-up that
// find it: GoldED's directory, its configuration file, the program's own
// directory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "os/files.h"

namespace tintmill {

// The first steps of start-up: the program-wide state reset, the data
// directory ProgramDir found (files/data_dir.h), GoldED's directory found and
// its configuration checked (the abort when it is not there), the current
// directory changed to ProgramDir. executableDir is the program's own
// directory with a trailing '/'. Gives the configuration file as the check
// opened it, kept open for the reading of its colours.
std::unique_ptr<os::ReadOnlyFile> FindDirectories(const std::vector<std::string>& params,
                                                  const std::string& executableDir);
// The same steps without GoldED: for the commands that need only ProgramDir.
void FindDataDirOnly(const std::string& executableDir);

// Where GoldED's configuration lives.
struct GoldedLocation {
  std::string dir;          // as found (absolute), without a trailing '/' added
  std::string cfgName;      // the configuration file's name when a file was named, else empty
  bool explicitly = false;  // given on the command line or in GOLDED
  bool searched = false;    // the data directory, after nothing was found where GoldED+ is kept
};
// A place looked in for GoldED's configuration when neither the command line
// nor GOLDED names one: its path (empty when it names none), and how the
// message that nothing was found names it.
struct SearchPlace {
  std::string path;
  std::string shown;
};
// GED, start (the directory the program was started from), then
// ~/fido/etc, ~/ftn/etc and ~/.golded (when HOME is known), in that order.
std::vector<SearchPlace> SearchPlaces(const std::string& start);
// The command line's first parameter (not CHOOSE), else GOLDED, else the
// first of the search places that holds a configuration file; empty dir
// when none applies.
GoldedLocation FindGoldedDir(const std::vector<std::string>& params);
// The configuration file's name in dir: golded.conf when there is one, else
// Golded.Cfg matched without regard to case; empty when neither exists.
std::string FindGoldedCfgName(const std::string& dir);

// The line after the abort's DOS lines: where the program looked (the one
// place given, or every search place and then the data directory), and how
// to name GoldED's directory.
std::string LookedInLine(const GoldedLocation& loc);
// "Could not find GoldEd.Cfg" and the lines after it on standard error, the
// bell; the program ends with 1.
[[noreturn]] void AbortNoGoldedCfg(const GoldedLocation& loc);
}  // namespace tintmill
