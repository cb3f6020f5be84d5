// Choosing and making the program's data directory.
#include "files/data_dir.h"

#include <cstdio>

#include "files/fatal_io.h"
#include "os/files.h"
#include "os/process.h"
#include "program/exit_codes.h"
#include "screen/kit.h"

namespace tintmill {

namespace {

// An empty dir becomes "/" here, so an unknown home must be caught before this is called.
std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

bool HoldsProgramFiles(const std::string& dir) {
  return os::FindNoCase(dir, "Tintmill.Cfg") || os::FindNoCase(dir, "Tintmill.Res");
}

}  // namespace

DataDirChoice ChooseDataDir(const std::string& executableDir) {
  DataDirChoice choice;
  // The variable wins without a check that the directory exists, and FindDataDir does not make it.
  // It is made absolute because start-up may change directory before entering ProgramDir, which
  // would send a relative path elsewhere.
  if (auto home = os::GetEnv("TINTMILL_HOME")) {
    choice.rule = DataDirRule::TintmillHome;
    choice.dir = WithSlash(os::Absolute(*home));
    return choice;
  }
  if (HoldsProgramFiles(executableDir)) {
    choice.rule = DataDirRule::Portable;
    choice.dir = WithSlash(executableDir);
    return choice;
  }
  choice.rule = DataDirRule::UserConfig;
  auto xdg = os::GetEnv("XDG_CONFIG_HOME");
  // A relative value is passed over, and ~/.config is used instead.
  if (xdg && xdg->front() == '/') {
    choice.configBase = *xdg;
  } else {
    std::string home = os::HomeDir();
    // dir stays empty here, which FindDataDir must test before it makes a directory.
    if (home.empty()) return choice;
    choice.configBase = WithSlash(os::Absolute(home)) + ".config";
  }
  while (choice.configBase.size() > 1 && choice.configBase.back() == '/') choice.configBase.pop_back();
  // With /home/u/cfg// the base is now /home/u/cfg and dir is /home/u/cfg/tintmill/; a base of /
  // alone gives /tintmill/.
  choice.dir = WithSlash(choice.configBase) + "tintmill/";
  return choice;
}

std::string FindDataDir(const std::string& executableDir) {
  DataDirChoice choice = ChooseDataDir(executableDir);
  if (choice.dir.empty()) {
    std::fputs("TINTMILL: no home directory is known for the data directory; set TINTMILL_HOME\n", stderr);
    screen::EndProgram(kExitPathNotFound);
  }
  if (choice.rule == DataDirRule::UserConfig) {
    // Only the configuration directory and its tintmill/ are made; a
    // missing home (or a missing parent of $XDG_CONFIG_HOME) is an error.
    if (int err = os::MakeDir(choice.configBase, 0755)) FatalIoError("mkdir", choice.configBase, err);
    // The base is made first, since tintmill/ goes inside it.
    std::string dir = choice.dir.substr(0, choice.dir.size() - 1);
    if (int err = os::MakeDir(dir, 0755)) FatalIoError("mkdir", dir, err);
  }
  return choice.dir;
}

}  // namespace tintmill
