// Start-up, in the order the rest of the program relies on, and shut-down.
#include "frame/startup.h"

#include <cerrno>

#include "dialogs/error_box.h"
#include "files/colorfile_reader.h"
#include "files/fatal_io.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/random_choice.h"
#include "files/stored_configs.h"
#include "frame/main_menu.h"
#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "sections/startscreen_section.h"
#include "state/beeps.h"
#include "state/exit_codes.h"
#include "state/state.h"

namespace tintmill {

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
  screen::NormalCursor();
  if (!os::ChangeDir(p.SavedDir)) FatalIoError("chdir", p.SavedDir, errno);
  screen::EndProgram(kExitOk);
}

void RunTintmill(const std::vector<std::string>& params, const std::string& executableDir) {
  FindDirectories(params, executableDir);
  State& p = Program();
  p.MenuChoice = 1;
  screen::SetTextAttr(15);
  SetDefaultColors();
  RandomChoice();
  if (!ReadColorFile(kColorFileName)) ShowColorFileMissing();
  ReadStoredConfigs();
  if (screen::GetVideoMode() != 3) screen::SetVideoMode(3);
  screen::HideCursor();
  ShowStartScreen();
  while (!p.EndRequested) MainMenu();
  ShutDown();
}

}  // namespace tintmill
