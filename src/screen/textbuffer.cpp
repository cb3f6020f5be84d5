// The off-screen text buffer.
#include "screen/textbuffer.h"

#include "screen/kit.h"

namespace screen {

// Holds text cells off screen: Write clips a string to one row, and CopyTo moves a window of cells
// to video memory, skipping any without a source.
TextBuffer::TextBuffer(int rows, uint8_t attr)
    : rows_(rows), cells_(static_cast<size_t>(rows) * kCols, Cell{' ', attr}) {}

void TextBuffer::Write(Pos at, std::string_view text, uint8_t attr) {
  if (at.row < 1 || at.row > rows_) return;
  for (char ch : text) {
    if (at.col > kCols) break;
    // Columns left of 1 are skipped but counted: from column -1, the third character lands in
    // column 1.
    if (at.col >= 1) cells_[Video::Index(at)] = Cell{static_cast<uint8_t>(ch), attr};
    ++at.col;
  }
}

void TextBuffer::CopyTo(Pos from, const Rect& to) const {
  Video& video = VideoMemory();
  for (int r = to.top; r <= to.bottom; ++r) {
    int bufRow = from.row + (r - to.top);
    if (bufRow < 1 || bufRow > rows_) continue;
    for (int c = to.left; c <= to.right; ++c) {
      int bufCol = from.col + (c - to.left);
      // Column 81 would otherwise index the next row's first cell.
      if (bufCol < 1 || bufCol > kCols || !Inside({r, c})) continue;
      video.at({r, c}) = At({bufRow, bufCol});
    }
  }
}

}  // namespace screen
