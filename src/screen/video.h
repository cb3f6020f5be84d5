// The emulated 80x25 colour text screen. Every paint, window, frame and
// shadow operation works on this video memory; the backends only present it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace screen {

constexpr int kRows = 25;
constexpr int kCols = 80;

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
  int cursorRow = 1;  // 1-based, as every position in this program
  int cursorCol = 1;
  CursorShape cursorShape = CursorShape::Normal;

  Cell& at(int row, int col) { return cells[static_cast<size_t>((row - 1) * kCols + (col - 1))]; }
  const Cell& at(int row, int col) const {
    return cells[static_cast<size_t>((row - 1) * kCols + (col - 1))];
  }
  static bool Inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }
};

// Text dump: 25 UTF-8 lines of the glyphs.
std::string DumpText(const Video& video);
// The glyphs of one row, columns first..last, as UTF-8.
std::string RowText(const Video& video, int row, int first = 1, int last = kCols);

}  // namespace screen
