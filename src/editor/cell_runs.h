// Blocks of screen cells and texts placed on the screen: the data the
// mock-ups are painted from and the element editors recolour. A run of
// cells is a screen::Rect, one row high or more.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "screen/cp437.h"
#include "screen/pos.h"

namespace tintmill {

// A text at (row, col), written in UTF-8 and shown in code page 437.
struct PlacedText {
  int row, col;
  std::string_view text;
};

// True when each run is one row that one of the texts fills exactly: a layout
// check that texts written over a painted run leave none of its cells.
constexpr bool TextsFillRuns(std::span<const PlacedText> texts, std::span<const screen::Rect> runs) {
  for (const screen::Rect& run : runs) {
    bool filled = false;
    for (const PlacedText& t : texts)
      filled = filled || (run.top == run.bottom && t.row == run.top && t.col == run.left &&
                          screen::Utf8Length(t.text) == run.Width());
    if (!filled) return false;
  }
  return true;
}

// True when every cell of area lies in exactly one run of the groups and no
// run reaches outside it: a page's elements share no cell and leave none out.
constexpr bool RunsTile(std::initializer_list<std::span<const screen::Rect>> groups, screen::Rect area) {
  std::array<int, screen::kRows * screen::kCols> count{};
  for (std::span<const screen::Rect> runs : groups)
    for (const screen::Rect& run : runs) {
      if (run.top > run.bottom || run.left > run.right || !area.Contains({run.top, run.left}) ||
          !area.Contains({run.bottom, run.right}))
        return false;
      for (int row = run.top; row <= run.bottom; ++row)
        for (int col = run.left; col <= run.right; ++col)
          ++count[static_cast<size_t>((row - 1) * screen::kCols + col - 1)];
    }
  for (int row = area.top; row <= area.bottom; ++row)
    for (int col = area.left; col <= area.right; ++col)
      if (count[static_cast<size_t>((row - 1) * screen::kCols + col - 1)] != 1) return false;
  return true;
}

// Gives every cell of the runs the attribute; the characters stay.
void ColorRuns(std::span<const screen::Rect> runs, uint8_t attr);
// Fills every cell of the runs with ch in attr.
void FillRuns(std::span<const screen::Rect> runs, uint8_t ch, uint8_t attr);
// Writes each text in attr.
void WriteTexts(std::span<const PlacedText> texts, uint8_t attr);
// Writes only the characters of each text; the cells keep their attributes.
void WriteTextChars(std::span<const PlacedText> texts);

// Puts text into a line that stands on the screen from column lineCol, at column col.
void PlaceText(std::string& line, int lineCol, int col, std::string_view text);
// Puts a number into such a line, right-aligned so that its last digit stands in column end.
void PlaceNumber(std::string& line, int lineCol, int end, int n);

}  // namespace tintmill
