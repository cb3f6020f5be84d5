// The help menu: its window, the bar over the three entries and the key
// loop. Keys are taken as they come, without upper-casing: an extended key's
// 0 matches nothing and its scan code acts as a character, so Down is P,
// Up is H and F1, F2, F3 are ; < =.
#include "help/help_menu.h"

#include "files/file_names.h"
#include "help/help_menu_rows.h"
#include "help/viewers.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/dos_keys.h"
#include "screen/glyphs.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

constexpr int kBarCol = kHelpMenuWindow.left + 1;
constexpr int kBarWidth = kHelpMenuWindow.Width() - 2;

// The key labels of rows up to lastRow.
void WriteLabels(int lastRow) {
  for (const HelpMenuRow& r : kHelpMenuRows)
    if (r.row <= lastRow) screen::WriteText({r.row, kHelpTextCol}, screen::Cp437(r.label), EntryAttr(MENU_HIGHLIGHT));
}

void PaintHelpMenu() {
  for (const HelpMenuRow& r : kHelpMenuRows) screen::WriteChars({r.row, kHelpTextCol}, r.text);
  WriteLabels(screen::kRows);
  screen::FillCells({11, 22}, 37, screen::glyphs::kLineH, EntryAttr(MENU_HIGHLIGHT));
  screen::WriteText({12, 34}, "Global Keys:", EntryAttr(MENU_TITLE));
  screen::WriteText({21, kHelpTextCol}, "       Press F1 for more help ",
                    static_cast<uint8_t>(EntryAttr(MENU_TITLE) ^ 0x80));
}

void MoveBar(int& row, int step) {
  screen::SetAttrs({row, kBarCol}, kBarWidth, EntryAttr(MENU_WINDOW));
  row += step;
  if (row > kHelpLastEntry) row = kHelpFirstEntry;
  if (row < kHelpFirstEntry) row = kHelpLastEntry;
  WriteLabels(kHelpLastEntry);
  screen::SetAttrs({row, kBarCol}, kBarWidth, EntryAttr(MENU_SELECTOR));
}

void ShowColorFile() { ShowTextFile(os::PathNoCase(Program().ProgramDir, kColorFileName)); }

// The entry on bar row 8, 9 or 10.
void OpenEntry(int row) {
  if (row == 8) ShowDocumentation("HELP");
  if (row == 9) ShowTextFile(GoldedCfgPath());
  if (row == 10) ShowColorFile();
}

}  // namespace

void HelpMenu() {
  namespace keys = screen::keys;
  SetPopupStyle();
  if (!screen::OpenWindow(PopupWindow(kHelpMenuWindow, "HELP"))) return;
  PaintHelpMenu();
  // A click on an entry opens it, as its function key does.
  for (int row = kHelpFirstEntry; row <= kHelpLastEntry; ++row)
    screen::AddClickTarget({row, kBarCol, row, kBarCol + kBarWidth - 1},
                           {screen::Key{keys::kExtended, static_cast<uint8_t>(keys::kF1 + row - kHelpFirstEntry)}});
  int bar = kHelpFirstEntry;
  screen::SetAttrs({bar, kBarCol}, kBarWidth, EntryAttr(MENU_SELECTOR));
  for (;;) {
    switch (ReadKeyWithClock()) {
      case keys::kDown: MoveBar(bar, 1); break;
      case keys::kUp: MoveBar(bar, -1); break;
      case keys::kEnter: OpenEntry(bar); break;
      case keys::kF1: OpenEntry(8); break;
      case keys::kF2: OpenEntry(9); break;
      case keys::kF3: OpenEntry(10); break;
      case keys::kEsc: screen::EraseTopWindow(); return;
      default: break;
    }
  }
}

}  // namespace tintmill
