// Finding GoldED's directory and its configuration file, the first steps of
// start-up, and the abort when there is none.
#include "files/golded_dir.h"

#include <cerrno>
#include <cstdio>

#include "files/data_dir.h"

#include "files/fatal_io.h"
#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "program/beeps.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/console_text.h"
#include "screen/kit.h"

namespace tintmill {

namespace {

bool IsChoose(const std::string& word) { return UpperCase(word) == "CHOOSE"; }

// A named file means its directory, and that file is the configuration.
GoldedLocation Locate(const std::string& given, bool explicitly) {
  // Given /ftn/etc/my.cfg, an existing file, cfgName becomes my.cfg and dir becomes /ftn/etc. A
  // path that is not a file, even one that does not exist, is left as the directory, and the
  // callers do the checking.
  GoldedLocation loc;
  loc.explicitly = explicitly;
  loc.dir = os::Absolute(given);
  if (os::KindOf(loc.dir) == os::PathKind::File) {
    std::string dir = os::DirName(loc.dir);
    loc.cfgName = loc.dir.substr(dir.size());
    loc.dir = dir.size() > 1 ? dir.substr(0, dir.size() - 1) : dir;  // "/" stays
  }
  return loc;
}

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool HoldsConfig(const GoldedLocation& loc) {
  // Locate sets cfgName only after seeing that the file exists, so no lookup is needed.
  if (!loc.cfgName.empty()) return true;
  return !FindGoldedCfgName(WithSlash(loc.dir)).empty();
}

}  // namespace

std::string FindGoldedCfgName(const std::string& dir) {
  std::string base = dir.empty() ? "./" : dir;
  // This name is matched in exactly this case and must be a file, so a directory called
  // golded.conf falls through to Golded.Cfg.
  if (os::KindOf(base + "golded.conf") == os::PathKind::File) return "golded.conf";
  if (auto name = os::FindNoCase(base, "Golded.Cfg")) return *name;
  return "";
}

std::vector<SearchPlace> SearchPlaces(const std::string& start) {
  std::vector<SearchPlace> places;
  auto ged = os::GetEnv("GED");
  // GED gets an entry even when unset, so that the message can show it as unset; FindGoldedDir
  // skips its empty path.
  places.push_back({ged.value_or(""), "$GED (" + (ged ? screen::Quoted(*ged) : std::string("unset")) + ")"});
  if (!start.empty() && start[0] == '/') places.push_back({start, screen::Quoted(start)});
  if (auto home = os::GetEnv("HOME")) {
    for (const char* sub : {"/fido/etc", "/ftn/etc", "/.golded"})
      places.push_back({*home + sub, std::string("~") + sub});
  }
  return places;
}

GoldedLocation FindGoldedDir(const std::vector<std::string>& params) {
  // A named place is returned without a check and ends the search: when it holds no configuration,
  // start-up aborts rather than quietly using another one. CHOOSE in any letter case is not a
  // place, so GOLDED is tried next.
  if (!params.empty() && !IsChoose(params[0])) return Locate(params[0], true);
  if (auto golded = os::GetEnv("GOLDED")) return Locate(*golded, true);
  for (const SearchPlace& place : SearchPlaces(os::CurrentDir())) {
    if (place.path.empty()) continue;
    GoldedLocation loc = Locate(place.path, false);
    if (os::KindOf(loc.dir) == os::PathKind::Directory && HoldsConfig(loc)) return loc;
  }
  return GoldedLocation{};
}

std::string LookedInLine(const GoldedLocation& loc) {
  std::string places;
  if (loc.searched) {
    // SavedDir stands for the start directory, because start-up may have changed the current
    // directory by now; the list is then built from the same start as the one searched.
    for (const SearchPlace& place : SearchPlaces(Program().SavedDir)) places += place.shown + ", ";
  }
  std::string dir = loc.dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  places += screen::Quoted(dir);
  return "tintmill: looked in " + places + "; name GoldED's directory: tintmill DIR, or GOLDED=DIR\n";
}

void AbortNoGoldedCfg(const GoldedLocation& loc) {
  State& p = Program();
  screen::ConsoleClear();
  screen::ConsoleToErrors();
  screen::ConsoleWriteLn();
  screen::ConsoleWrite("           Could not find GoldEd.Cfg in ");
  screen::ConsoleWriteHost(p.GoldedDir);
  screen::ConsoleWriteLn();
  screen::ConsoleFlexWrite({2, 3}, kFlexName, p.BannerAttrs);
  screen::ConsoleWriteLn("  You have to specify path to your GoldEd directory");
  screen::ConsoleWriteLn("  For example TINTMILL C:\\GOLDED.");
  screen::ConsoleWriteLn("  Or you could set an environment variable in your Autoexec.bat,");
  screen::ConsoleWriteLn("  for example SET GOLDED=C:\\GOLDED");
  screen::ConsoleWriteLn("  Program aborted");
  // No session runs at start-up: the lines are written before the bell rings.
  if (screen::GetVideoMode() != 3) {
    // The next line goes to stderr directly, so the console's text is flushed first to keep the
    // lines in order.
    screen::FlushConsole();
    std::fputs(LookedInLine(loc).c_str(), stderr);
  }
  FallingBeep();
  screen::EndProgram(kExitNoGoldedCfg);
}

namespace {

// The program-wide state reset and ProgramDir found (and made when it is the
// user's configuration directory); nothing is changed into yet.
void StartState(const std::vector<std::string>& params, const std::string& executableDir) {
  // The reset comes first, or it would wipe the fields filled in below; SavedDir is taken before
  // start-up changes directory.
  ResetProgramState();
  State& p = Program();
  p.Params = params;
  p.StartVideoMode = screen::GetVideoMode();
  screen::Options().explodeDelayMs = 10;
  p.SavedDir = os::CurrentDir();
  p.ProgramDir = FindDataDir(executableDir);
}

void EnterProgramDir() {
  State& p = Program();
  if (!os::ChangeDir(p.ProgramDir)) FatalIoError("chdir", p.ProgramDir, errno);
}

}  // namespace

std::unique_ptr<os::ReadOnlyFile> FindDirectories(const std::vector<std::string>& params,
                                                  const std::string& executableDir) {
  StartState(params, executableDir);
  State& p = Program();
  GoldedLocation loc = FindGoldedDir(params);
  if (loc.dir.empty()) {
    loc = Locate(p.ProgramDir, false);
    loc.searched = true;
  }
  // This is set before the first possible abort below, since AbortNoGoldedCfg prints it.
  p.GoldedDir = loc.dir;

  // The directory must be reachable, then it must hold GoldED's configuration.
  std::string part = os::DirName(p.GoldedDir);
  // For a GoldedDir of /home/u/golded, part is /home/u/, so the directory entered is the parent.
  // EnterProgramDir then leaves it again, so a successful start ends in ProgramDir.
  if (!part.empty() && !os::ChangeDir(part)) AbortNoGoldedCfg(loc);
  EnterProgramDir();
  p.GoldedDir = WithSlash(p.GoldedDir);
  p.GoldedCfgName = loc.cfgName.empty() ? FindGoldedCfgName(p.GoldedDir) : loc.cfgName;
  if (p.GoldedCfgName.empty()) AbortNoGoldedCfg(loc);
  auto cfg = std::make_unique<os::ReadOnlyFile>(GoldedCfgPath());
  // kNotRegular is itself a non-zero error, so it is tested first to get its own message; any
  // other failure to open is reported as no configuration found.
  if (cfg->Error() == os::kNotRegular) FatalNotRegular(GoldedCfgPath());
  if (cfg->Error()) AbortNoGoldedCfg(loc);
  return cfg;
}

// No GoldED search runs here, so GoldedDir and GoldedCfgName are left as the reset gave them.
void FindDataDirOnly(const std::string& executableDir) {
  StartState({}, executableDir);
  EnterProgramDir();
}

}  // namespace tintmill
