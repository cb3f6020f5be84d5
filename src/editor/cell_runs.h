// Blocks of screen cells and texts placed on the screen: the data the
// mock-ups are painted from and the element editors recolour. A run of
// cells is a screen::Rect, one row high or more.
#pragma once
#include <cstdint>
#include <span>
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

// Gives every cell of the runs the attribute; the characters stay.
void ColorRuns(std::span<const screen::Rect> runs, uint8_t attr);
// Fills every cell of the runs with ch in attr.
void FillRuns(std::span<const screen::Rect> runs, uint8_t ch, uint8_t attr);
// Writes each text in attr.
void WriteTexts(std::span<const PlacedText> texts, uint8_t attr);

}  // namespace tintmill
