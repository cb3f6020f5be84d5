// The off-screen text buffer: R rows of 80 cells, laid out once and shown a
// slice at a time by the scrolling viewers.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/video.h"

namespace screen {

class TextBuffer {
 public:
  // Makes a buffer of rows x 80 cells filled with blanks in attr.
  TextBuffer(int rows, uint8_t attr);
  int Rows() const { return rows_; }
  // Writes text at (row, col) in attr, cut at column 80.
  void Write(int row, int col, std::string_view text, uint8_t attr);
  const Cell& At(int row, int col) const {
    return cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))];
  }
  // Copies buffer rows from firstRow on, columns firstCol.. into the screen
  // rectangle (left, top)-(right, bottom); screen rows past the buffer's end
  // keep what they show.
  void CopyTo(int firstRow, int firstCol, int left, int top, int right, int bottom) const;

 private:
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace screen
