// Readers of the picture files for the tests: a PNG decoded to RGB pixels
// (libpng), and ANSI art read back into screen cells by a small parser that
// knows the SGR codes, the 80-column wrap and the SAUCE record.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "screen/video.h"

namespace tintmill::testing {

using Rgb = std::array<uint8_t, 3>;

// The standard VGA text-mode palette, PC colour numbers 0..15.
extern const std::array<Rgb, 16> kVga;

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row
};
// False when the bytes are no PNG libpng can read.
bool DecodePng(const std::string& bytes, DecodedPng& png);
// The colours of the 9x16 dots of one text cell (row, col from 1).
std::set<Rgb> CellColors(const DecodedPng& png, int row, int col);

struct ParsedAnsi {
  screen::Video video;   // the cells the art paints, from a blank screen in attribute 7
  int cellsWritten = 0;  // characters before the end-of-file byte
  std::string sauce;     // the 128 bytes after the end-of-file byte, when present
  size_t dataSize = 0;   // bytes before the end-of-file byte
};
ParsedAnsi ParseAnsi(const std::string& bytes);

}  // namespace tintmill::testing
