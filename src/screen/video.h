// The emulated 80x25 colour text screen. Every paint, window, frame and
// shadow operation works on this video memory; the backends only present it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "screen/pos.h"

namespace screen {

// One text-mode cell: a code page 437 character and a PC attribute byte
// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape : uint8_t { Hidden, Normal };

struct Video {
  std::array<Cell, kRows * kCols> cells{};
  Pos cursor;
  CursorShape cursorShape = CursorShape::Normal;

  static size_t Index(Pos p) {
    ZeroPos z = ZeroBased(p);
    return static_cast<size_t>(z.row * kCols + z.col);
  }
  Cell& at(Pos p) { return cells[Index(p)]; }
  const Cell& at(Pos p) const { return cells[Index(p)]; }
};

// Text dump: 25 UTF-8 lines of the glyphs.
std::string DumpText(const Video& video);
// The glyphs of one row, columns first..last, as UTF-8.
std::string RowText(const Video& video, int row, int first = 1, int last = kCols);

}  // namespace screen
