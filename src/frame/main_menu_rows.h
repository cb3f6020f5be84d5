// The fixed layout of the main menu: its eleven item rows with their hot
// marks and the notice under them. UTF-8 source, converted when painted.
#pragma once
#include <array>
#include <string_view>

#include "screen/cp437.h"
#include "screen/pos.h"

namespace tintmill {

// The menu's window; the selection bar spans its interior.
constexpr screen::Rect kMainMenuWindow{5, 25, 23, 55};

struct MainMenuRow {
  int row;
  int col;
  std::string_view text;
  std::string_view hotMark;
  int hotCol;
  char hotKey;  // the upper-case letter that chooses the item; 0 for none
};

// Item n (1..11) stands on row n + 6.
constexpr std::array<MainMenuRow, 11> kMainMenuRows{{
    {7, 30, "Help/Secondary Menu", "F1", 27, 0},
    {8, 27, "Change Startscreen Colors", "S", 34, 'S'},
    {9, 27, "Change Area Colors", "A", 34, 'A'},
    {10, 27, "Change Editor Colors", "E", 34, 'E'},
    {11, 27, "Change Menu Colors", "M", 34, 'M'},
    {12, 27, "Change Help Colors", "H", 34, 'H'},
    {13, 27, "Change Info Colors", "I", 34, 'I'},
    {14, 27, "Change Browser Colors", "B", 34, 'B'},
    {15, 27, "Load Configurations", "L", 27, 'L'},
    {16, 27, "Exit TINTMILL, Save Colors", "C", 47, 'C'},
    {17, 27, "Exit TINTMILL, Dont Save", "D", 42, 'D'},
}};

// Rows 19 to 22 from column 26, 29 characters each.
constexpr int kNoticeRow = 19;
constexpr int kNoticeCol = 26;
constexpr std::array<std::string_view, 4> kNoticeLines{{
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
