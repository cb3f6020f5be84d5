// Blocks of screen cells and texts placed on the screen: the data the
// mock-ups are painted from and the element editors recolour.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tintmill {

// Columns first..last of rows top..bottom (one row when top == bottom).
struct CellRun {
  int top, bottom, first, last;
};

constexpr CellRun Cells(int row, int first, int last) { return {row, row, first, last}; }
constexpr CellRun OneCell(int row, int col) { return {row, row, col, col}; }
constexpr CellRun Rows(int top, int bottom, int first, int last) { return {top, bottom, first, last}; }

// A text at (row, col), written in UTF-8 and shown in code page 437.
struct PlacedText {
  int row, col;
  std::string_view text;
};

// Gives every cell of the runs the attribute; the characters stay.
void ColorRuns(std::span<const CellRun> runs, uint8_t attr);
// Fills every cell of the runs with ch in attr.
void FillRuns(std::span<const CellRun> runs, uint8_t ch, uint8_t attr);
// Writes each text in attr.
void WriteTexts(std::span<const PlacedText> texts, uint8_t attr);

}  // namespace tintmill
