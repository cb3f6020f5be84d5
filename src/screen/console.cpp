// Console output, kept as a grid of lines until it is written out.
#include "screen/console.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "screen/console_text.h"
#include "screen/cp437.h"
#include "screen/flex.h"
#include "screen/standard_output.h"
#include "screen/video.h"

namespace screen {
namespace {

// A character of the console: a glyph (of code page 437, or of a host string) and its colour.
struct ConsoleCell {
  char32_t ch;
  uint8_t attr;
};

// The cursor is 1-based and may stand past the stored lines: moving it stores nothing, and lines
// grow only when something is written.
struct ConsoleState {
  std::vector<std::vector<ConsoleCell>> lines;  // line 1 is lines[0]
  int row = 1;
  int col = 1;
  uint8_t attr = 0x07;
  // Stays set through ConsoleClear; only ResetConsole, which FlushConsole ends with, drops it.
  bool errors = false;
};

ConsoleState& C() {
  static ConsoleState state;
  return state;
}

void Put(Pos at, char32_t ch, uint8_t attr) {
  auto& lines = C().lines;
  // Must come before the casts to size_t below, where a negative row or column would become a huge
  // size.
  if (at.row < 1 || at.col < 1) return;
  ZeroPos z = ZeroBased(at);
  if (lines.size() < static_cast<size_t>(at.row)) lines.resize(static_cast<size_t>(at.row));
  auto& line = lines[static_cast<size_t>(z.row)];
  // Fills the gap up to the column with grey blanks: a first write at column 5 leaves four of them
  // before it.
  if (line.size() < static_cast<size_t>(at.col)) line.resize(static_cast<size_t>(at.col), ConsoleCell{U' ', 0x07});
  line[static_cast<size_t>(z.col)] = ConsoleCell{ch, attr};
}

// Writes well-formed UTF-8 text at the console cursor, one character to a cell.
void PutUtf8(std::string_view utf8, uint8_t attr) {
  std::u32string chars;
  for (char byte : utf8) {
    auto c = static_cast<char32_t>(static_cast<unsigned char>(byte));
    // A continuation byte adds six bits to the character begun by its lead byte: C3 A9 gives 0x03,
    // then 0x03 << 6 | 0x29 = 0xE9, é. Nothing is validated here, so callers pass well-formed
    // text.
    if ((c & 0xC0) == 0x80 && !chars.empty())
      chars.back() = (chars.back() << 6) | (c & 0x3F);
    else
      chars += c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
  }
  for (char32_t ch : chars) Put({C().row, C().col++}, ch, attr);
}

// PC colour number to ANSI colour number: the bits for red and blue swap.
int Ansi(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

// Attribute 0x1E (yellow on blue) gives "0;93;44": foreground 14 is bright 6, swapped to 3, and
// background 1 becomes 4. The leading 0 ends a blink left on by the attribute before.
std::string Sgr(uint8_t attr) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  std::string s = "\x1b[0;";
  s += std::to_string(fg >= 8 ? 90 + Ansi(fg - 8) : 30 + Ansi(fg));
  s += ';';
  s += std::to_string(40 + Ansi(bg));
  if (attr & 0x80) s += ";5";
  s += 'm';
  return s;
}

}  // namespace

void ResetConsole() { C() = ConsoleState{}; }
void SetTextAttr(uint8_t attr) { C().attr = attr; }
uint8_t TextAttr() { return C().attr; }

// The text colour and the choice of standard error survive.
void ConsoleClear() {
  C().lines.clear();
  C().row = 1;
  C().col = 1;
}

void ConsoleToErrors() { C().errors = true; }
bool ConsoleIsErrors() { return C().errors; }

void ConsoleGoto(Pos at) {
  C().row = at.row;
  C().col = at.col;
}
int ConsoleRow() { return C().row; }

void ConsoleWrite(std::string_view text, uint8_t attr) {
  // Control bytes are stored as their pictures, so a line feed in text starts no new line;
  // ConsoleWriteLn does that.
  for (char ch : text) Put({C().row, C().col++}, GlyphOf(static_cast<uint8_t>(ch)), attr);
}
void ConsoleWrite(std::string_view text) { ConsoleWrite(text, C().attr); }

void ConsoleWriteHost(std::string_view host) { PutUtf8(QuotedHost(host, TheConsoleCharset()), C().attr); }
void ConsoleWriteName(std::string_view cp437, uint8_t attr) { PutUtf8(ShownNameUtf8(cp437), attr); }

void ConsoleWriteLn(std::string_view text) {
  ConsoleWrite(text);
  // Even an empty line exists in the output.
  if (C().lines.size() < static_cast<size_t>(C().row)) C().lines.resize(static_cast<size_t>(C().row));
  ++C().row;
  C().col = 1;
}

// Moves its own copy of the position; the console cursor stays where it was.
void ConsoleFlexWrite(Pos at, std::string_view text, const std::array<uint8_t, 4>& attrs) {
  ForEachFlexChar(text, attrs, [&](uint8_t ch, uint8_t attr) {
    Put(at, GlyphOf(ch), attr);
    ++at.col;
  });
}

std::string RenderConsole(bool colour) {
  std::string out;
  size_t count = C().lines.size();
  // Blank lines the cursor has moved past count too: at row 5, column 1, four lines are complete;
  // further right, row 5 counts as well.
  if (C().col == 1 && static_cast<size_t>(C().row - 1) > count) count = static_cast<size_t>(C().row - 1);
  if (C().col > 1 && static_cast<size_t>(C().row) > count) count = static_cast<size_t>(C().row);
  for (size_t i = 0; i < count; ++i) {
    if (i < C().lines.size()) {
      // No attribute equals -1, so the first cell of each line sets its colour.
      int last = -1;
      for (const ConsoleCell& cell : C().lines[i]) {
        if (colour && cell.attr != last) {
          out += Sgr(cell.attr);
          last = cell.attr;
        }
        AppendUtf8(out, cell.ch);
      }
      // Resets before the line end, so that a background colour cannot run on into the next line.
      if (colour && last >= 0) out += "\x1b[0m";
    }
    out += '\n';
  }
  return out;
}

void FlushConsole() {
  const char* noColor = std::getenv("NO_COLOR");
  FILE* out = C().errors ? stderr : stdout;
  // An empty NO_COLOR counts as unset.
  bool colour = isatty(fileno(out)) && !(noColor && *noColor);
  std::string text = ConsoleText(RenderConsole(colour));
  if (out == stdout) {
    WriteStandardOutput(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
  }
  // Also returns later output to standard output and the default colour.
  ResetConsole();
}

}  // namespace screen
