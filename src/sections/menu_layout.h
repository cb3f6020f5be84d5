// The fixed layout of the "Mark What?" menu mock-up that the menu colours
// section edits; the data is in menu_layout.cpp.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/kit.h"

namespace tintmill::menu_layout {

constexpr screen::Rect kFrame{8, 1, 20, 27};
constexpr std::string_view kTitle = "Mark What?";

extern const std::span<const PlacedText> kSelectedItem;  // row 9, under the bar
extern const std::span<const PlacedText> kOtherItems;    // rows 10 to 19
extern const std::span<const screen::Rect> kSelectorRun;
extern const std::span<const screen::Rect> kHotLetters;

}  // namespace tintmill::menu_layout
