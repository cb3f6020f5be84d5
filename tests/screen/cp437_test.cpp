// Code page 437: the glyphs of the bytes (control bytes as their
// pictures), the named glyphs, every byte's round trip through UTF-8, the
// literals of the source, the byte of every character of Unicode, and
// bytes that are no UTF-8.
#include <gtest/gtest.h>

#include <map>

#include "screen/cp437.h"
#include "screen/glyphs.h"

namespace screen {
namespace {

TEST(Cp437, ControlBytesShowAsTheirPictures) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  } cases[] = {{0x00, U' '}, {0x01, U'☺'}, {0x10, U'►'}, {0x18, U'↑'}, {0x1B, U'←'},
               {0x7F, U'⌂'}, {0xB0, U'░'}, {0xB1, U'▒'}, {0xC4, U'─'}, {0xC5, U'┼'},
               {0xCD, U'═'}, {0xDB, U'█'}, {0xF0, U'≡'}, {0x82, U'é'}, {0xFF, U' '}};
  for (const auto& c : cases) EXPECT_EQ(GlyphOf(c.byte), c.glyph) << "byte " << int(c.byte);
}

// Every named glyph is the byte that shows the glyph its name promises.
TEST(Cp437, NamedGlyphsShowTheirGlyph) {
  using namespace glyphs;
  struct Case {
    uint8_t byte;
    char32_t glyph;
    const char* name;
  } cases[] = {
      {kLineH, U'─', "kLineH"},
      {kLineV, U'│', "kLineV"},
      {kCornerTL, U'┌', "kCornerTL"},
      {kCornerTR, U'┐', "kCornerTR"},
      {kCornerBL, U'└', "kCornerBL"},
      {kCornerBR, U'┘', "kCornerBR"},
      {kTeeDown, U'┬', "kTeeDown"},
      {kTeeUp, U'┴', "kTeeUp"},
      {kDoubleH, U'═', "kDoubleH"},
      {kDoubleV, U'║', "kDoubleV"},
      {kDoubleTL, U'╔', "kDoubleTL"},
      {kDoubleTR, U'╗', "kDoubleTR"},
      {kDoubleBL, U'╚', "kDoubleBL"},
      {kDoubleBR, U'╝', "kDoubleBR"},
      {kDoubleTeeDown, U'╦', "kDoubleTeeDown"},
      {kDoubleTeeUp, U'╩', "kDoubleTeeUp"},
      {kDoubleVSingleHTL, U'╓', "kDoubleVSingleHTL"},
      {kDoubleVSingleHTR, U'╖', "kDoubleVSingleHTR"},
      {kDoubleVSingleHBL, U'╙', "kDoubleVSingleHBL"},
      {kDoubleVSingleHBR, U'╜', "kDoubleVSingleHBR"},
      {kDoubleVSingleHTeeDown, U'╥', "kDoubleVSingleHTeeDown"},
      {kDoubleVSingleHTeeUp, U'╨', "kDoubleVSingleHTeeUp"},
      {kSingleVDoubleHTL, U'╒', "kSingleVDoubleHTL"},
      {kSingleVDoubleHTR, U'╕', "kSingleVDoubleHTR"},
      {kSingleVDoubleHBL, U'╘', "kSingleVDoubleHBL"},
      {kSingleVDoubleHBR, U'╛', "kSingleVDoubleHBR"},
      {kSingleVDoubleHTeeDown, U'╤', "kSingleVDoubleHTeeDown"},
      {kSingleVDoubleHTeeUp, U'╧', "kSingleVDoubleHTeeUp"},
      {kLightShade, U'░', "kLightShade"},
      {kShade, U'▒', "kShade"},
      {kFullBlock, U'█', "kFullBlock"},
      {kArrowUp, U'↑', "kArrowUp"},
      {kArrowDown, U'↓', "kArrowDown"},
      {kPointerRight, U'►', "kPointerRight"},
  };
  for (const auto& c : cases) EXPECT_EQ(GlyphOf(c.byte), c.glyph) << c.name;
}

TEST(Cp437, EveryByteRoundTripsThroughUtf8) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0xFF || b == 0x20) continue;
    std::string one(1, static_cast<char>(b));
    std::string utf8 = Utf8(one);
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(utf8, one);
      continue;
    }
    // A control byte's picture converts back to that byte.
    EXPECT_EQ(Cp437(utf8), one) << "byte " << b;
  }
}

// Every character of Unicode converts to the byte the chart gives it: the
// lowest byte that shows it (so ASCII stays ASCII and a picture of a control
// byte only where no other byte shows it), byte 0 and 0xFF never from the
// chart, the no-break space to 0xFF and the Greek look-alikes beta, micro
// and omega to the bytes of their glyphs; anything else has none.
TEST(Cp437, EveryCharacterHasTheChartsByteOrNone) {
  std::map<char32_t, int> expected;
  for (int b = 0xFE; b >= 1; --b) expected[GlyphOf(static_cast<uint8_t>(b))] = b;
  expected[U' '] = 0x20;
  expected[U'\u00A0'] = 0xFF;
  expected[U'\u00B5'] = 0xE6;  // MICRO SIGN
  expected[U'\u03B2'] = 0xE1;  // GREEK SMALL LETTER BETA, for the chart's sharp s
  expected[U'\u03A9'] = 0xEA;  // GREEK CAPITAL LETTER OMEGA
  for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
    auto it = expected.find(ch);
    ASSERT_EQ(Cp437Of(ch), it == expected.end() ? -1 : it->second) << "U+" << std::hex << static_cast<uint32_t>(ch);
  }
}

TEST(Cp437, SourceLiteralsConvert) {
  EXPECT_EQ(Cp437("─┼──"), std::string("\xC4\xC5\xC4\xC4"));
  EXPECT_EQ(Cp437("═►"), std::string("\xCD\x10"));
  EXPECT_EQ(Cp437("日"), "?");
  EXPECT_EQ(Cp437Of(U'日'), -1);
}

TEST(Cp437, BytesThatAreNotUtf8KeepTheTextAfterThem) {
  EXPECT_EQ(Cp437("j\xF6rg/x"), "j?rg/x");  // Latin-1 ö
  EXPECT_EQ(Cp437("a\xC3"), "a?");          // cut short at the end
  EXPECT_EQ(Cp437("\xE2\x94x"),
            "?"
            "?"
            "x");  // a lead byte without its continuation
  EXPECT_EQ(Cp437("\xFF\xFEok"), "??ok");
}

}  // namespace
}  // namespace screen
