#include <gtest/gtest.h>

#include "screen/cp437.h"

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

TEST(Cp437, SourceLiteralsConvert) {
  EXPECT_EQ(Cp437("─┼──"), std::string("\xC4\xC5\xC4\xC4"));
  EXPECT_EQ(Cp437("═►"), std::string("\xCD\x10"));
  EXPECT_EQ(Cp437("日"), "?");
  EXPECT_EQ(Cp437Of(U'日'), -1);
}

TEST(Cp437, BytesThatAreNotUtf8KeepTheTextAfterThem) {
  EXPECT_EQ(Cp437("j\xF6rg/x"), "j?rg/x");      // Latin-1 ö
  EXPECT_EQ(Cp437("a\xC3"), "a?");             // cut short at the end
  EXPECT_EQ(Cp437("\xE2\x94x"), "?" "?" "x");  // a lead byte without its continuation
  EXPECT_EQ(Cp437("\xFF\xFEok"), "??ok");
}

}  // namespace
}  // namespace screen
