// Code page 437: the character set of every screen cell, every file this program
// reads or writes and every text in its tables. Texts are std::string holding
// CP437 bytes; source literals are written in UTF-8 and converted with Cp437().
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace screen {

// The Unicode glyph shown for a CP437 byte; byte 0 shows as a blank and the
// control bytes show as their pictures (0x01 ☺, 0x10 ►, ...), never as controls.
char32_t GlyphOf(uint8_t byte);

// The CP437 byte for a Unicode character, or -1 when code page 437 has none.
int Cp437Of(char32_t ch);

// The nearest ASCII character of a glyph (a box line '-', '|' or '+', a block
// '#', a letter without its marks), '?' when none is near.
char NearestAscii(char32_t ch);

// The number of characters of UTF-8 text, for checks on source literals.
constexpr int Utf8Length(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Converts UTF-8 text to CP437; characters CP437 lacks become '?'.
std::string Cp437(std::string_view utf8);

// Converts CP437 bytes to UTF-8, every byte as its glyph.
std::string Utf8(std::string_view cp437);

// Appends the UTF-8 encoding of one character.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace screen
