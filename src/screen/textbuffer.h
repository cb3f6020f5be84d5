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
  // Writes text at `at` in attr, cut at column 80.
  void Write(Pos at, std::string_view text, uint8_t attr);
  const Cell& At(Pos at) const { return cells_[Video::Index(at)]; }
  // Copies the buffer from `from` on into the screen rectangle `to`; screen
  // rows past the buffer's end keep what they show.
  void CopyTo(Pos from, const Rect& to) const;

 private:
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace screen
