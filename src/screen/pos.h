// Positions on the screen. Every position the program names is 1-based, as
// on the DOS screen: row 1 is the top line, column 1 the left edge. Rows come
// before columns everywhere. The change to the 0-based cell index of the video
// memory and the terminal's cursor addressing happens only in ZeroBased() and
// OneBased() below.
#pragma once

namespace screen {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Pos {
  int row = 1, col = 1;
  friend bool operator==(const Pos&, const Pos&) = default;
};

// The cells from (top, left) to (bottom, right), both corners included.
struct Rect {
  int top, left, bottom, right;
  friend bool operator==(const Rect&, const Rect&) = default;
  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
  constexpr bool Contains(Pos p) const { return p.row >= top && p.row <= bottom && p.col >= left && p.col <= right; }
};

// A position counted from 0: the video memory's row-major index and the
// terminal's cursor addressing.
struct ZeroPos {
  int row, col;
};
constexpr ZeroPos ZeroBased(Pos p) { return {p.row - 1, p.col - 1}; }
constexpr Pos OneBased(int row0, int col0) { return {row0 + 1, col0 + 1}; }

// True when the position lies on the 80x25 screen.
constexpr bool Inside(Pos p) { return p.row >= 1 && p.row <= kRows && p.col >= 1 && p.col <= kCols; }

}  // namespace screen
