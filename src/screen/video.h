// The emulated 80x25 colour text screen. Every paint, window, frame and
// shadow operation works on this video memory; the backends only present it.
// Beside the cells it keeps, for each cell, the owner it was painted for
// (see the kit's PaintOwner), which is never shown.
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

// The owner of a cell painted for nobody in particular.
inline constexpr int16_t kNoOwner = -1;

struct Video {
  std::array<Cell, kRows * kCols> cells{};
  // Who each cell's attribute was last written for; kNoOwner for none.
  std::array<int16_t, kRows* kCols> owners = [] {
    std::array<int16_t, kRows * kCols> none{};
    none.fill(kNoOwner);
    return none;
  }();
  Pos cursor;
  CursorShape cursorShape = CursorShape::Normal;

  static size_t Index(Pos p) {
    ZeroPos z = ZeroBased(p);
    return static_cast<size_t>(z.row * kCols + z.col);
  }
  Cell& at(Pos p) { return cells[Index(p)]; }
  const Cell& at(Pos p) const { return cells[Index(p)]; }
  int16_t& owner(Pos p) { return owners[Index(p)]; }
  int16_t owner(Pos p) const { return owners[Index(p)]; }
};

// Text dump: 25 UTF-8 lines of the glyphs.
std::string DumpText(const Video& video);
// The glyphs of one row, columns first..last, as UTF-8.
std::string RowText(const Video& video, int row, int first = 1, int last = kCols);

}  // namespace screen
