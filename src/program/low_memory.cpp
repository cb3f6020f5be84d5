// The low-memory shutdown: every window closed, the session left, the
// message on standard error; a failure, so it ends with the DOS number for
// insufficient memory.
#include "program/low_memory.h"

#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/kit.h"

namespace tintmill {

void AbortLowMemory() {
  while (screen::OpenWindowCount() > 0) screen::EraseTopWindow();
  screen::ClearScreen();
  if (screen::GetVideoMode() != Program().StartVideoMode) screen::SetVideoMode(Program().StartVideoMode);
  screen::ConsoleClear();
  screen::ConsoleToErrors();
  screen::ConsoleWriteLn("There was an error, wich caused TINTMILL to shut down");
  screen::ConsoleWriteLn("This is probably because you dont have enough free ram ");
  screen::ConsoleWriteLn("TINTMILL needs 150 Kb free ram to run");
  screen::EndProgram(kExitLowMemory);
}

}  // namespace tintmill
