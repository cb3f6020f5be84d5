// The ERROR boxes.
#include "dialogs/error_box.h"

#include "program/beeps.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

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

void ShowErrorLine(std::string_view text) {
  // Frame, a blank row, the text, a blank row, frame; two blanks either side.
  const int width = static_cast<int>(text.size()) + 6;
  const int left = 1 + (screen::kCols - width) / 2;
  const screen::Rect area{10, left, 14, left + width - 1};
  if (!screen::OpenWindow(PopupWindow(area, "ERROR"))) return;
  screen::Video& video = screen::VideoMemory();
  const screen::CursorShape cursor = video.cursorShape;
  screen::HideCursor();
  uint8_t attr = EntryAttr(MENU_WINDOW);
  screen::WriteText({12, left + 3}, text, attr);
  constexpr std::string_view kPressAnyKey = "Press any key";
  screen::WriteText({14, left + (width - static_cast<int>(kPressAnyKey.size())) / 2}, kPressAnyKey, attr);
  FallingBeep();
  if (ReadKeyWithClock() == screen::keys::kExtended) screen::ReadKey();  // the scan code too
  screen::EraseTopWindow();
  video.cursorShape = cursor;
}

}  // namespace tintmill
