// How each code-page-437 byte of video memory is drawn on the terminal, for
// the charset of the user's locale. In UTF-8 each glyph is its own
// character. In another charset (ISO-8859-1, KOI8-R, CP866, ...) a glyph is
// that charset's character where it has it, else a character of the
// terminal's line-drawing set (terminfo's acsc: the VT100 lines, corners,
// shades and arrows, sent between smacs and rmacs), else its nearest ASCII
// character. No byte the charset lacks is ever drawn, and no byte from 0x80
// to 0x9F, which a terminal in an 8-bit mode takes as a C1 control (0x9B
// begins a control sequence, 0x90 a device control string that swallows
// what follows). The table is made once when the session starts, so the
// cell encoder only looks bytes up.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "screen/console_text.h"

namespace screen {

// The terminal's line-drawing set, as terminfo gives it; a set without acsc,
// smacs or rmacs draws nothing.
struct LineDrawingSet {
  // Pairs of a VT100 line-drawing character and the character the terminal
  // draws it with while the set is on.
  std::string acsc;
  std::string smacs, rmacs;  // turn the set on and off
};

struct GlyphTable {
  std::array<std::string, 256> bytes{};  // what is sent for each CP437 byte
  // Whether the byte's glyph is drawn from the line-drawing set (its bytes
  // then go out while smacs is in force).
  std::array<bool, 256> lineDrawing{};
};

// The VT100 line-drawing character that draws a CP437 byte's glyph, or its
// shape where the set lacks it (a double line as the single one of the same
// form, the three shades as the checker board); 0 when none is near.
char LineDrawingOf(uint8_t cp437);

// The glyph table for a charset on a terminal with the given line-drawing
// set. For UTF-8 a glyph the locale in force does not count one cell wide
// is '?' (it would shift the rest of the row).
GlyphTable MakeGlyphTable(const ConsoleCharset& charset, const LineDrawingSet& set);

}  // namespace screen
