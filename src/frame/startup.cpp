// Start-up, in the order the rest of the program relies on, and shut-down.
#include "frame/startup.h"

#include <cerrno>

#include "colors/colorfile_reader.h"
#include "colors/random_choice.h"
#include "colors/stored_configs.h"
#include "colors/words.h"
#include "frame/beeps.h"
#include "frame/main_menu.h"
#include "frame/state.h"
#include "sections/start_screens.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/dos.h"
#include "screen/kit.h"

namespace tintmill {

const char kFlexName[] = "T\x01I\x02N\x03T\x01M\x02I\x03L\x01L";

namespace {

bool IsChoose(const std::string& word) { return UpperCase(word) == "CHOOSE"; }

// A named file means its directory, and that file is the configuration.
GoldedLocation Locate(const std::string& given, bool explicitly) {
  GoldedLocation loc;
  loc.explicitly = explicitly;
  loc.dir = screen::Absolute(given);
  if (screen::KindOf(loc.dir) == screen::PathKind::File) {
    auto slash = loc.dir.rfind('/');
    loc.cfgName = loc.dir.substr(slash + 1);
    loc.dir = slash == 0 ? "/" : loc.dir.substr(0, slash);
  }
  return loc;
}

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool HoldsConfig(const GoldedLocation& loc) {
  if (!loc.cfgName.empty()) return true;
  return !FindGoldedCfgName(WithSlash(loc.dir)).empty();
}

}  // namespace

std::string DirectoryPart(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FindGoldedCfgName(const std::string& dir) {
  std::string base = dir.empty() ? "./" : dir;
  if (screen::KindOf(base + "golded.conf") == screen::PathKind::File) return "golded.conf";
  if (auto name = screen::FindNoCase(base, "Golded.Cfg")) return *name;
  return "";
}

GoldedLocation FindGoldedDir(const std::vector<std::string>& params) {
  if (!params.empty() && !IsChoose(params[0])) return Locate(params[0], true);
  if (auto golded = screen::GetEnv("GOLDED")) return Locate(*golded, true);
  std::vector<std::string> places;
  if (auto ged = screen::GetEnv("GED")) places.push_back(*ged);
  if (auto home = screen::GetEnv("HOME")) {
    for (const char* sub : {"/fido/etc", "/ftn/etc", "/.golded"}) places.push_back(*home + sub);
  }
  for (const std::string& place : places) {
    GoldedLocation loc = Locate(place, false);
    if (screen::KindOf(loc.dir) == screen::PathKind::Directory && HoldsConfig(loc)) return loc;
  }
  return GoldedLocation{};
}

void AbortNoGoldedCfg() {
  State& p = Program();
  screen::ConsoleClear();
  screen::ConsoleWriteLn();
  // The console shows code page 437; the path is the file system's UTF-8.
  screen::ConsoleWriteLn("           Could not find GoldEd.Cfg in " + screen::Cp437(p.GoldedDir));
  screen::ConsoleFlexWrite(2, 3, kFlexName, p.BannerAttrs);
  screen::ConsoleWriteLn("  You have to specify path to your GoldEd directory");
  screen::ConsoleWriteLn("  For example TINTMILL C:\\GOLDED.");
  screen::ConsoleWriteLn("  Or you could set an environment variable in your Autoexec.bat,");
  screen::ConsoleWriteLn("  for example SET GOLDED=C:\\GOLDED");
  screen::ConsoleWriteLn("  Program aborted");
  FallingBeep();
  screen::EndProgram(1);
}

void ShutDown() {
  State& p = Program();
  screen::ClearScreen(screen::TextAttr());
  if (screen::GetVideoMode() != p.StartVideoMode) screen::SetVideoMode(p.StartVideoMode);
  screen::ConsoleClear();
  screen::ConsoleGoto(5, 1);
  screen::ConsoleFlexWrite(2, 3, kFlexName, p.BannerAttrs);
  screen::ConsoleGoto(2, 11);
  screen::ConsoleWrite(" Ver.1.00", 15);
  screen::ConsoleGoto(3, 2);
  screen::ConsoleWrite(" Sigrid Holmvik 94", 15);
  screen::ConsoleGoto(4, 3);
  screen::ConsoleWrite(screen::Cp437("─┼──"), 0x4F);
  screen::ConsoleGoto(5, 1);
  screen::SetTextAttr(0x07);
  screen::NormalCursor();
  if (!screen::ChangeDir(p.SavedDir)) screen::FatalIoError("chdir", p.SavedDir, errno);
  screen::EndProgram(0);
}

void FindDirectories(const std::vector<std::string>& params, const std::string& programDir) {
  ResetProgramState();
  State& p = Program();
  p.Params = params;
  p.StartVideoMode = screen::GetVideoMode();
  screen::Options().explodeDelayMs = 10;
  p.SavedDir = screen::CurrentDir();

  GoldedLocation loc = FindGoldedDir(params);
  p.ProgramDir = programDir;
  if (loc.dir.empty()) loc = Locate(p.ProgramDir, false);
  p.GoldedDir = loc.dir;

  // The directory must be reachable, then it must hold GoldED's configuration.
  std::string part = DirectoryPart(p.GoldedDir);
  if (!part.empty() && !screen::ChangeDir(part)) AbortNoGoldedCfg();
  if (!screen::ChangeDir(p.ProgramDir)) screen::FatalIoError("chdir", p.ProgramDir, errno);
  p.ProgramDir = WithSlash(p.ProgramDir);
  p.GoldedDir = WithSlash(p.GoldedDir);
  p.GoldedCfgName = loc.cfgName.empty() ? FindGoldedCfgName(p.GoldedDir) : loc.cfgName;
  if (p.GoldedCfgName.empty() || !screen::CanOpenForReading(GoldedCfgPath())) AbortNoGoldedCfg();
}

void RunTintmill(const std::vector<std::string>& params, const std::string& programDir) {
  FindDirectories(params, programDir);
  State& p = Program();
  p.MenuChoice = 1;
  screen::SetTextAttr(15);
  SetDefaultColors();
  RandomChoice();
  ReadColorFile("Tintmill.Cfg");
  ReadStoredConfigs();
  if (screen::GetVideoMode() != 3) screen::SetVideoMode(3);
  screen::HideCursor();
  ShowStartScreen();
  while (!p.EndRequested) MainMenu();
  ShutDown();
}

}  // namespace tintmill
