// The glyph table of the terminal backend.
#include "screen/terminal/glyph_table.h"

#include <cwchar>

#include "screen/cp437.h"

namespace screen {
namespace {

// Bytes a glyph may go out as in a charset other than UTF-8: printable
// ASCII and the upper half above the C1 range, one byte a cell.
bool DrawableByte(unsigned char b) { return (b >= 0x20 && b < 0x7F) || b >= 0xA0; }

// The character the terminal draws each VT100 line-drawing character with,
// from acsc; 0 where it names none or names one that is not printable ASCII.
std::array<char, 128> LineDrawingMap(const LineDrawingSet& set) {
  std::array<char, 128> map{};
  if (set.smacs.empty() || set.rmacs.empty()) return map;
  for (size_t i = 0; i + 1 < set.acsc.size(); i += 2) {
    auto vt100 = static_cast<unsigned char>(set.acsc[i]);
    auto drawn = static_cast<unsigned char>(set.acsc[i + 1]);
    if (vt100 < 0x80 && drawn > 0x20 && drawn < 0x7F) map[vt100] = static_cast<char>(drawn);
  }
  return map;
}

void Utf8Glyphs(GlyphTable& table) {
  for (int b = 0; b < 256; ++b) {
    char32_t g = GlyphOf(static_cast<uint8_t>(b));
    if (wcwidth(static_cast<wchar_t>(g)) != 1) g = U'?';
    AppendUtf8(table.bytes[static_cast<size_t>(b)], g);
  }
}

}  // namespace

char LineDrawingOf(uint8_t cp437) {
  // clang-format off
  switch (cp437) {
    case 0xC4: case 0xCD: return 'q';                        // ─ ═
    case 0xB3: case 0xBA: return 'x';                        // │ ║
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return 'l';  // ┌ ╔ ╒ ╓
    case 0xBF: case 0xBB: case 0xB8: case 0xB7: return 'k';  // ┐ ╗ ╕ ╖
    case 0xC0: case 0xC8: case 0xD4: case 0xD3: return 'm';  // └ ╚ ╘ ╙
    case 0xD9: case 0xBC: case 0xBE: case 0xBD: return 'j';  // ┘ ╝ ╛ ╜
    case 0xC3: case 0xCC: case 0xC6: case 0xC7: return 't';  // ├ ╠ ╞ ╟
    case 0xB4: case 0xB9: case 0xB5: case 0xB6: return 'u';  // ┤ ╣ ╡ ╢
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return 'w';  // ┬ ╦ ╤ ╥
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return 'v';  // ┴ ╩ ╧ ╨
    case 0xC5: case 0xCE: case 0xD8: case 0xD7: return 'n';  // ┼ ╬ ╪ ╫
    case 0xB0: case 0xB1: case 0xB2: return 'a';             // ░ ▒ ▓
    case 0xDB: return '0';                                   // █
    case 0x18: return '-';                                   // ↑
    case 0x19: return '.';                                   // ↓
    case 0x1A: return '+';                                   // →
    case 0x1B: return ',';                                   // ←
    case 0x04: return '`';                                   // ♦
    case 0xF8: return 'f';                                   // °
    case 0xF1: return 'g';                                   // ±
    case 0xF3: return 'y';                                   // ≤
    case 0xF2: return 'z';                                   // ≥
    case 0xE3: return '{';                                   // π
    case 0x9C: return '}';                                   // £
    case 0xFA: case 0xF9: return '~';                        // · ∙
    default: return 0;
  }
  // clang-format on
}

GlyphTable MakeGlyphTable(const ConsoleCharset& charset, const LineDrawingSet& set) {
  GlyphTable table;
  if (charset.IsUtf8()) {
    Utf8Glyphs(table);
    return table;
  }
  const std::array<char, 128> drawn = LineDrawingMap(set);
  for (int b = 0; b < 256; ++b) {
    auto i = static_cast<size_t>(b);
    char32_t g = GlyphOf(static_cast<uint8_t>(b));
    std::string& out = table.bytes[i];
    // A character the charset writes in more than one byte is left to the
    // fallbacks: the terminal may draw it two cells wide.
    if (charset.Append(g, out) && out.size() == 1 && DrawableByte(static_cast<unsigned char>(out[0]))) continue;
    out.clear();
    if (char vt100 = LineDrawingOf(static_cast<uint8_t>(b)); vt100 != 0 && drawn[static_cast<size_t>(vt100)] != 0) {
      out = drawn[static_cast<size_t>(vt100)];
      table.lineDrawing[i] = true;
    } else {
      out = NearestAscii(g);
    }
  }
  return table;
}

}  // namespace screen
