// The off-screen text buffer.
#include "screen/textbuffer.h"

#include "screen/kit.h"

namespace screen {

TextBuffer::TextBuffer(int rows, uint8_t attr)
    : rows_(rows), cells_(static_cast<size_t>(rows) * kCols, Cell{' ', attr}) {}

void TextBuffer::Write(int row, int col, std::string_view text, uint8_t attr) {
  if (row < 1 || row > rows_) return;
  for (char ch : text) {
    if (col > kCols) break;
    if (col >= 1) cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))] = Cell{static_cast<uint8_t>(ch), attr};
    ++col;
  }
}

void TextBuffer::CopyTo(int firstRow, int firstCol, int left, int top, int right, int bottom) const {
  Video& video = VideoMemory();
  for (int r = top; r <= bottom; ++r) {
    int bufRow = firstRow + (r - top);
    if (bufRow < 1 || bufRow > rows_) continue;
    for (int c = left; c <= right; ++c) {
      int bufCol = firstCol + (c - left);
      if (bufCol < 1 || bufCol > kCols || !Video::Inside(r, c)) continue;
      video.at(r, c) = At(bufRow, bufCol);
    }
  }
}

}  // namespace screen
