// The fixed layout of the main menu: its eleven item rows with their hot
// marks and what each runs, and the notice under them. UTF-8 source,
// converted when painted. A colour section, the load dialog or the start
// screen joins the menu by its row here.
#pragma once
#include <array>
#include <string_view>

#include "frame/exit_flow.h"
#include "help/help_menu.h"
#include "screen/cp437.h"
#include "screen/pos.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"

namespace tintmill {

// The menu's window; the selection bar spans its interior.
inline constexpr screen::Rect kMainMenuWindow{5, 25, 23, 55};

struct MainMenuRow {
  int row;
  int col;
  std::string_view text;
  std::string_view hotMark;
  int hotCol;
  char hotKey;       // the upper-case letter that chooses the item; 0 for none
  void (*action)();  // what the item runs, once the menu is closed
};

// "Load Configurations": the load dialog, then GoldED's start-screen mock-up
// in the colours now in force.
void LoadConfigurations();
// "Exit TINTMILL, Dont Save": asks, and on YES ends the program's loop.
void AskEndWithoutSaving();

// Item n (1..11) stands on row n + 6.
// clang-format off
inline constexpr std::array<MainMenuRow, 11> kMainMenuRows{{
    {7, 30, "Help/Secondary Menu", "F1", 27, 0, HelpMenu},
    {8, 27, "Change Startscreen Colors", "S", 34, 'S', EditStartscreenColors},
    {9, 27, "Change Area Colors", "A", 34, 'A', EditAreaColors},
    {10, 27, "Change Editor Colors", "E", 34, 'E', EditEditorColors},
    {11, 27, "Change Menu Colors", "M", 34, 'M', EditMenuColors},
    {12, 27, "Change Help Colors", "H", 34, 'H', EditHelpColors},
    {13, 27, "Change Info Colors", "I", 34, 'I', EditInfoColors},
    {14, 27, "Change Browser Colors", "B", 34, 'B', EditBrowserColors},
    {15, 27, "Load Configurations", "L", 27, 'L', LoadConfigurations},
    {16, 27, "Exit TINTMILL, Save Colors", "C", 47, 'C', ExitSaveColors},
    {17, 27, "Exit TINTMILL, Dont Save", "D", 42, 'D', AskEndWithoutSaving},
}};
// clang-format on

// Rows 19 to 22 from column 26, 29 characters each.
inline constexpr int kNoticeRow = 19;
inline constexpr int kNoticeCol = 26;
inline constexpr std::array<std::string_view, 4> kNoticeLines{{
    "  ═► THIS PROGRAM IS FREE ◄═ ",
    "  Using it? Send the author  ",
    "  a netmail or a letter!     ",
    "   Press F1 for information  ",
}};
static_assert([] {
  for (std::string_view line : kNoticeLines)
    if (screen::Utf8Length(line) != 29) return false;
  return true;
}());

}  // namespace tintmill
