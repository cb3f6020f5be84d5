// The fixed layout of the "Mark What?" menu mock-up that the menu colours
// section edits: its frame, its items, their hot letters and the cells of its
// selector.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/pos.h"

namespace tintmill::menu_layout {

inline constexpr screen::Rect kFrame{8, 1, 20, 27};
inline constexpr std::string_view kTitle = "Mark What?";

// True when each item fills the menu's interior.
constexpr bool FillsTheMenu(std::span<const PlacedText> items) {
  for (const PlacedText& t : items)
    if (static_cast<int>(t.text.size()) != kFrame.Width() - 2) return false;
  return true;
}

// Row 9, under the bar.
inline constexpr PlacedText kSelectedItem[] = {{9, 2, "  Your personal mail     "}};

// Rows 10 to 19.
// clang-format off
inline constexpr PlacedText kOtherItems[] = {
    {10, 2, "  Header (From/To/Subj)  "}, {11, 2, "  Text and header        "},
    {12, 2, "  Reply thread           "}, {13, 2, "  New msgs      >current "},
    {14, 2, "  Old           <current "}, {15, 2, "  All msgs               "},
    {16, 2, "  Unmark all msgs        "}, {17, 2, "  Msg range (bookm-curr) "},
    {18, 2, "  Toggle all marks       "}, {19, 2, "  Quit             /ESC  "},
};
// clang-format on

static_assert(FillsTheMenu(kSelectedItem) && FillsTheMenu(kOtherItems), "each item fills the menu's interior");

inline constexpr screen::Rect kSelectorRun[] = {{9, 2, 9, 26}};

// The g of "Toggle": the T is taken by "Text and header".
inline constexpr screen::Rect kHotLetters[] = {{10, 4, 17, 4}, {18, 6, 18, 6}, {19, 4, 19, 4}};

}  // namespace tintmill::menu_layout
