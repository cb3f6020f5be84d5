// The BIN and ANSI art forms of the screen and the SAUCE record that names
// an ANSI picture.
#include "pictures/picture.h"

namespace screen {
namespace {

constexpr uint8_t kBlinkBit = 0x80;
constexpr char kEndOfFile = 0x1A;

// ANSI numbers the eight colours red first, the PC blue first: bits 0 and 2 swap.
int AnsiColor(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

std::string Sgr(uint8_t attr) {
  std::string s = "\x1b[0;";
  if (attr & 0x08) s += "1;";
  if (attr & kBlinkBit) s += "5;";
  s += "3" + std::to_string(AnsiColor(attr & 7));
  s += ";4" + std::to_string(AnsiColor((attr >> 4) & 7)) + "m";
  return s;
}

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A fixed-width SAUCE text field: cut, padded with blanks, no control bytes.
std::string Field(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  for (char& c : out)
    if (static_cast<uint8_t>(c) < 32) c = ' ';
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::string BinOf(const Video& video) {
  std::string bin;
  bin.reserve(video.cells.size() * 2);
  for (const Cell& cell : video.cells) {
    bin += static_cast<char>(cell.ch);
    bin += static_cast<char>(cell.attr & ~kBlinkBit);
  }
  return bin;
}

bool IsAnsiControl(uint8_t byte) {
  return byte == 0 || byte == '\t' || byte == '\n' || byte == '\r' || byte == 0x1A || byte == 0x1B;
}

std::string AnsiArtOf(const Video& video, std::string_view title) {
  std::string art;
  int current = -1;
  for (const Cell& cell : video.cells) {
    if (cell.attr != current) {
      art += Sgr(cell.attr);
      current = cell.attr;
    }
    art += IsAnsiControl(cell.ch) ? ' ' : static_cast<char>(cell.ch);
  }
  art += "\x1b[0m";
  size_t size = art.size();
  art += kEndOfFile;
  art += SauceRecord(title, size);
  return art;
}

std::string SauceRecord(std::string_view title, size_t fileSize) {
  std::string r = "SAUCE00";
  r += Field(title, 35);
  r += Field(kSauceAuthor, 20);
  r += Field("", 20);  // group
  r += kSauceDate;
  AppendLittleEndian(r, static_cast<uint32_t>(fileSize), 4);
  r += '\x01';  // data type: character
  r += '\x01';  // file type: ANSi
  AppendLittleEndian(r, kCols, 2);
  AppendLittleEndian(r, kRows, 2);
  AppendLittleEndian(r, 0, 4);  // TInfo3, TInfo4
  r += '\0';                    // no comment block
  r += '\x04';                  // flags: 9-dot letter spacing
  std::string font = "IBM VGA";
  font.resize(22, '\0');
  r += font;
  return r;
}

}  // namespace screen
