// The main menu: its window, the selection bar and the key loop. The rows,
// with what each item runs, and the notice are the table in main_menu_rows.h.
#include "frame/main_menu.h"

#include "program/low_memory.h"

#include "dialogs/question_box.h"
#include "frame/main_menu_rows.h"
#include "model/colorset.h"
#include "model/words.h"
#include "program/clock.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/dos_keys.h"
#include "screen/glyphs.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

namespace keys = screen::keys;

constexpr int kItems = 11;
constexpr int kBarCol = kMainMenuWindow.left + 1;
constexpr int kBarWidth = kMainMenuWindow.Width() - 2;

int BarRow(int choice) { return choice + 6; }

void WriteHotMarks() {
  for (const MainMenuRow& r : kMainMenuRows)
    screen::WriteText({r.row, r.hotCol}, r.hotMark, EntryAttrNoBlink(MENU_HIGHLIGHT));
}

void PaintMenu() {
  for (const MainMenuRow& r : kMainMenuRows) screen::WriteChars({r.row, r.col}, r.text);
  screen::WriteChars({18, kBarCol}, std::string(kBarWidth, static_cast<char>(screen::glyphs::kLineH)));
  for (int i = 0; i < static_cast<int>(kNoticeLines.size()); ++i)
    screen::WriteText({kNoticeRow + i, kNoticeCol}, screen::Cp437(kNoticeLines[static_cast<size_t>(i)]),
                      EntryAttr(MENU_HIGHLIGHT));
  WriteHotMarks();
}

// A click on an item's row chooses it, as its hot key does (F1 for the first).
void AddItemClicks() {
  for (int i = 0; i < kItems; ++i) {
    const MainMenuRow& r = kMainMenuRows[static_cast<size_t>(i)];
    screen::Key key =
        r.hotKey != 0 ? screen::Key{static_cast<uint8_t>(r.hotKey), 0} : screen::Key{keys::kExtended, keys::kF1};
    screen::AddClickTarget({BarRow(i + 1), kBarCol, BarRow(i + 1), kBarCol + kBarWidth - 1}, {key});
  }
}

void ShowBar(int choice) { screen::SetAttrs({BarRow(choice), kBarCol}, kBarWidth, EntryAttr(MENU_SELECTOR)); }

void MoveBar(int& choice, int step) {
  screen::SetAttrs({BarRow(choice), kBarCol}, kBarWidth, EntryAttr(MENU_WINDOW));
  choice = (choice - 1 + step + kItems) % kItems + 1;
  WriteHotMarks();
  ShowBar(choice);
}

// The item a plain key chooses, or 0.
int ItemOfKey(uint8_t ch, int current) {
  if (ch == keys::kEnter) return current;
  if (ch == keys::kEsc) return kItems;
  char upper = UpperChar(static_cast<char>(ch));
  for (int i = 0; i < kItems; ++i) {
    const MainMenuRow& r = kMainMenuRows[static_cast<size_t>(i)];
    if (r.hotKey != 0 && r.hotKey == upper) return i + 1;
  }
  return 0;
}

// Waits for the choice; typed-ahead keys are thrown away before every wait,
// so a held key moves the bar one item per pass.
int SelectItem(int choice) {
  for (;;) {
    screen::FlushKeyboard();
    uint8_t ch = ReadKeyWithClock();
    if (ch == keys::kExtended) {
      uint8_t scan = screen::ReadKey();
      if (scan == keys::kF1) return 1;
      if (scan == keys::kDown) MoveBar(choice, 1);
      if (scan == keys::kUp) MoveBar(choice, -1);
      continue;
    }
    if (int item = ItemOfKey(ch, choice)) return item;
  }
}

}  // namespace

int ChooseMenuItem() {
  State& p = Program();
  SetPopupStyle();
  // Without its window the menu cannot go on, and the loop around it would spin.
  if (!screen::OpenWindow(PopupWindow(kMainMenuWindow, "MENU"))) AbortLowMemory();
  PaintMenu();
  AddItemClicks();
  ShowBar(p.MenuChoice);
  p.MenuChoice = SelectItem(p.MenuChoice);
  screen::EraseTopWindow();
  return p.MenuChoice;
}

void PaintMainMenu() {
  SetPopupStyle();
  screen::PaintWindow(PopupWindow(kMainMenuWindow, "MENU"));
  PaintMenu();
  ShowBar(Program().MenuChoice);
}

void MainMenu() { RunMenuItem(ChooseMenuItem()); }

}  // namespace tintmill
