// The picture readers of the tests: libpng decodes a PNG into RGB pixels,
// and a small parser plays ANSI art back into screen cells.
#include "support/picture_readers.h"

#include <png.h>

namespace tintmill::testing {

// Turns picture files back into data that tests can compare. PNG bytes become a row-by-row list of
// pixels, from which the colours of one text cell can be collected; ANSI art becomes screen cells,
// as its colour codes update a running state that is stamped on every character. The palette is
// indexed by PC colour number, the numbering the ANSI side converts to as well.
const std::array<Rgb, 16> kVga{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The result is filled in only after both libpng steps succeed, so a failed call leaves png as it
// was.
bool DecodePng(const std::string& bytes, DecodedPng& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGB;
  // The size macro depends on the format, so the format has to be chosen before this line. A
  // picture of 2 x 1 pixels needs 6 bytes.
  std::vector<uint8_t> raw(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr)) return false;
  png.width = static_cast<int>(image.width);
  png.height = static_cast<int>(image.height);
  png.pixels.clear();
  for (size_t i = 0; i + 2 < raw.size(); i += 3) png.pixels.push_back({raw[i], raw[i + 1], raw[i + 2]});
  return true;
}

// Cell (1, 2) covers x 9 to 17 and y 0 to 15. The picture must reach at least col * 9 by row * 16
// dots, as the index is not checked.
std::set<Rgb> CellColors(const DecodedPng& png, int row, int col) {
  std::set<Rgb> colors;
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (col - 1) * 9; x < col * 9; ++x) colors.insert(png.pixels[static_cast<size_t>(y * png.width + x)]);
  return colors;
}

namespace {

// ANSI numbers the colours red first; the PC numbers them blue first.
int PcColor(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

// An empty word counts as 0, so both "" and the end of "1;" reset everything; the loop's <= lets
// that last empty word through. "1;31" sets bold and then foreground 4, the PC's red.
void ApplySgr(const std::string& params, int& fore, int& back, bool& bold, bool& blink) {
  size_t start = 0;
  while (start <= params.size()) {
    size_t semi = params.find(';', start);
    std::string word = params.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    int code = word.empty() ? 0 : std::stoi(word);
    if (code == 0)
      fore = 7, back = 0, bold = false, blink = false;
    else if (code == 1)
      bold = true;
    else if (code == 5)
      blink = true;
    else if (code >= 30 && code <= 37)
      fore = PcColor(code - 30);
    else if (code >= 40 && code <= 47)
      back = PcColor(code - 40);
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
}

}  // namespace

// Position is one running count, so the wrap needs no code: count 80 is row 2, column 1. Only
// colour sequences have an effect; the others are skipped without moving the position.
ParsedAnsi ParseAnsi(const std::string& bytes) {
  ParsedAnsi out;
  int fore = 7, back = 0;
  bool bold = false, blink = false;
  int pos = 0;
  size_t i = 0;
  for (; i < bytes.size(); ++i) {
    uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b == 0x1A) break;
    if (b == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      size_t end = bytes.find_first_of("ABCDHJKfmsu", i + 2);
      if (end == std::string::npos) break;
      if (bytes[end] == 'm') ApplySgr(bytes.substr(i + 2, end - i - 2), fore, back, bold, blink);
      i = end;
      continue;
    }
    if (pos < screen::kRows * screen::kCols) {
      // Bold is kept apart from the colour and joined only here, so a later colour code does not
      // lose it. Foreground 4 with bold, background 1 and blink gives 0x9C.
      int attr = (bold ? fore | 8 : fore) | back << 4 | (blink ? 0x80 : 0);
      out.video.cells[static_cast<size_t>(pos)] = screen::Cell{b, static_cast<uint8_t>(attr)};
    }
    // Counts on past the last screen cell, so cellsWritten shows when the art is too long.
    ++pos;
  }
  out.cellsWritten = pos;
  out.dataSize = i;
  if (i < bytes.size()) out.sauce = bytes.substr(i + 1);
  return out;
}

}  // namespace tintmill::testing
