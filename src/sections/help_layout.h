// The fixed layout of the help window mock-up: the window and its text,
// GoldED's help on the area list keys. Each key line is a blank, the key
// padded to 14 characters and the description padded to the window's inner
// width of 62.
#pragma once
#include <array>
#include <string_view>

#include "screen/pos.h"

namespace tintmill::help_layout {

inline constexpr screen::Rect kHelpWindow{4, 8, 21, 71};
inline constexpr int kTextCol = kHelpWindow.left + 1;
inline constexpr int kWidth = kHelpWindow.Width() - 2;
static_assert(kWidth == 62);
inline constexpr int kKeyWidth = 14;

inline constexpr std::string_view kHeading = " Area Keys                                        GoldED Help ";
static_assert(kHeading.size() == kWidth);

struct KeyLine {
  std::string_view key, description;
};

// Rows 8 to 20, under the heading, its rule and a blank line.
inline constexpr std::array<KeyLine, 13> kKeyLines{{
    {"Home", "Move selection bar to first area"},
    {"End", "Move selection bar to last area"},
    {"Right", "Move selection bar to next area"},
    {"Left", "Move selection bar to previous area"},
    {"Enter", "Enter the reader for the selected area"},
    {"Ins, Alt-T", "Toggle mark on the selected area"},
    {"Alt-J", "Move selection bar to next marked area"},
    {"Alt-S", "Scan areas - all or marked"},
    {"Alt-A", "Abort the area selection"},
    {"Alt-B", "Toggle sequential areas or QBBS board numbers"},
    {"Alt-O", "Shell to DOS"},
    {"Alt-X", "Exit GoldED, prompt for final decision"},
    {"Ctrl-Q", "Exit immediately, no questions asked"},
}};
static_assert([] {
  for (const KeyLine& l : kKeyLines)
    if (l.key.size() > kKeyWidth || 1 + kKeyWidth + l.description.size() > kWidth) return false;
  return true;
}());

}  // namespace tintmill::help_layout
