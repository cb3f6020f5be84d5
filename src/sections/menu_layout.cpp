// The "Mark What?" menu as data: its items, their hot letters and the
// cells of its selector.
#include "sections/menu_layout.h"

namespace tintmill::menu_layout {

namespace {

constexpr bool Fills(std::span<const PlacedText> items) {
  for (const PlacedText& t : items)
    if (t.text.size() != 25) return false;
  return true;
}

constexpr PlacedText kSelected[] = {{9, 2, "  Your personal mail     "}};

// clang-format off
constexpr PlacedText kOthers[] = {
    {10, 2, "  Header (From/To/Subj)  "}, {11, 2, "  Text and header        "},
    {12, 2, "  Reply thread           "}, {13, 2, "  New msgs      >current "},
    {14, 2, "  Old           <current "}, {15, 2, "  All msgs               "},
    {16, 2, "  Unmark all msgs        "}, {17, 2, "  Msg range (bookm-curr) "},
    {18, 2, "  Toggle all marks       "}, {19, 2, "  Quit             /ESC  "},
};
// clang-format on

static_assert(Fills(kSelected) && Fills(kOthers), "each item fills the menu's interior");

constexpr screen::Rect kSelector[] = {{9, 2, 9, 26}};

// The g of "Toggle": the T is taken by "Text and header".
constexpr screen::Rect kHot[] = {{10, 4, 17, 4}, {18, 6, 18, 6}, {19, 4, 19, 4}};

}  // namespace

const std::span<const PlacedText> kSelectedItem = kSelected;
const std::span<const PlacedText> kOtherItems = kOthers;
const std::span<const screen::Rect> kSelectorRun = kSelector;
const std::span<const screen::Rect> kHotLetters = kHot;

}  // namespace tintmill::menu_layout
