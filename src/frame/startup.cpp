// Start-up, in the order the rest of the program relies on, and shut-down.
#include "frame/startup.h"

#include <cerrno>

#include "dialogs/error_box.h"
#include "files/colorfile_reader.h"
#include "files/fatal_io.h"
#include "files/file_names.h"
#include "files/golded_colors.h"
#include "files/golded_dir.h"
#include "files/random_choice.h"
#include "files/stored_configs.h"
#include "frame/main_menu.h"
#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "program/beeps.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "sections/startscreen_section.h"

namespace tintmill {

namespace {

// "(slot 6)", "(slots 2, 6)": the slots saved in the stored sets.
std::string SlotsSaved(const std::vector<int>& slots) {
  std::string text = slots.size() == 1 ? " (slot " : " (slots ";
  for (size_t i = 0; i < slots.size(); ++i) text += (i ? ", " : "") + std::to_string(slots[i]);
  return text + ")";
}

// One line for each file the session wrote, its path as it is on disk.
void ReportWritten() {
  for (const WrittenFile& file : Program().Written) {
    if (!file.backup.empty()) {
      screen::ConsoleWrite("  ");
      screen::ConsoleWriteHost(file.path);
      screen::ConsoleWrite(" now includes it (the old one is ");
      screen::ConsoleWriteHost(file.backup);
      screen::ConsoleWriteLn(")");
      continue;
    }
    screen::ConsoleWrite("  Wrote ");
    screen::ConsoleWriteHost(file.path);
    screen::ConsoleWriteLn(file.slots.empty() ? "" : SlotsSaved(file.slots));
  }
}

}  // namespace

void ShutDown() {
  State& p = Program();
  screen::ClearScreen(screen::TextAttr());
  if (screen::GetVideoMode() != p.StartVideoMode) screen::SetVideoMode(p.StartVideoMode);
  screen::ConsoleClear();
  screen::ConsoleGoto({5, 1});
  screen::ConsoleFlexWrite({2, 3}, kFlexName, p.BannerAttrs);
  screen::ConsoleGoto({2, 11});
  screen::ConsoleWrite(" Ver.1.00", 15);
  screen::ConsoleGoto({3, 2});
  screen::ConsoleWrite(" Sigrid Holmvik 94", 15);
  screen::ConsoleGoto({4, 3});
  screen::ConsoleWrite(screen::Cp437("─┼──"), 0x4F);
  screen::ConsoleGoto({5, 1});
  screen::SetTextAttr(0x07);
  ReportWritten();
  screen::NormalCursor();
  // The notes of the first reading come after the banner and the report,
  // the session being over.
  if (!p.ExitNotes.empty()) {
    screen::FlushConsole();
    PrintColorFileNotes(p.ExitNotes);
  }
  if (!os::ChangeDir(p.SavedDir)) FatalIoError("chdir", p.SavedDir, errno);
  screen::EndProgram(kExitOk);
}

void RunTintmill(const std::vector<std::string>& params, const std::string& executableDir) {
  std::unique_ptr<os::ReadOnlyFile> goldedCfg = FindDirectories(params, executableDir);
  State& p = Program();
  p.MenuChoice = 1;
  screen::SetTextAttr(15);
  SetDefaultColors();
  RandomChoice();
  // Without a colour file of its own the session starts from GoldED's colours.
  if (!ReadColorFile(kColorFileName) && !StartFromGoldedColors(*goldedCfg)) ShowColorFileMissing();
  goldedCfg.reset();
  ReadStoredConfigs();
  if (screen::GetVideoMode() != 3) screen::SetVideoMode(3);
  screen::HideCursor();
  ShowStartScreen();
  while (!p.EndRequested) MainMenu();
  ShutDown();
}

}  // namespace tintmill
