// The ERROR box of a missing colour file.
#include "dialogs/error_box.h"

#include "screen/kit.h"
#include "state/beeps.h"
#include "state/popup_style.h"
#include "state/state.h"

namespace tintmill {

namespace {

constexpr screen::Rect kErrorBox{8, 10, 15, 70};

}  // namespace

void ShowColorFileMissing() {
  // The kit's window options are still off here: no shadow, no exploding.
  if (!screen::OpenWindow(PopupWindow(kErrorBox, "ERROR"))) return;
  screen::HideCursor();
  uint8_t attr = EntryAttr(MENU_WINDOW);
  screen::WriteText({9, 12}, "TINTMILL could not find the file TINTMILL.CFG", attr);
  screen::WriteText({10, 12}, "TINTMILL will start with a very boring colorset ", attr);
  screen::WriteText({11, 12}, "You will probably still be able to load a configuration ", attr);
  screen::WriteText({13, 12}, "If not, well then you have a lot of work to do :-) ", attr);
  screen::WriteText({15, 34}, "Press any key", attr);
  FallingBeep();
  while (!screen::IdleForKey()) {
  }
  screen::EraseTopWindow();
}

}  // namespace tintmill
