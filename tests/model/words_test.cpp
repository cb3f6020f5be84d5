// The upper-casing rule of configuration lines, keys and file names: a-z
// and the listed code page 437 letters, nothing else.
#include "model/words.h"

#include <gtest/gtest.h>

#include "screen/cp437.h"

namespace tintmill {
namespace {

using screen::Cp437;

TEST(UpperCase, AsciiAndTheListedCodePageLetters) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"ü", "Ü"},
      {"é", "É"},
      {"âàáª", "AAAA"},
      {"ä", "Ä"},
      {"å", "Å"},
      {"ç", "Ç"},
      {"êëè", "EEE"},
      {"ïîìí", "IIII"},
      {"æ", "Æ"},
      {"ôòóº", "OOOO"},
      {"ö", "Ö"},
      {"ûùú", "UUU"},
      {"ÿ", "Y"},
      {"ñ", "Ñ"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperCase(Cp437(c.from)), Cp437(c.to)) << c.from;
}

TEST(UpperCase, EveryOtherCharacterStays) {
  const std::string unlisted = Cp437("ÇÜÉÄÅÆÖÑßα¿½░─");
  EXPECT_EQ(UpperCase(unlisted), unlisted);
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string lower = Cp437("abcdefghijklmnopqrstuvwxyzüéâàáªäåçêëèïîìíæôòóºöûùúÿñ");
  const std::string upper = UpperCase(all);
  int changed = 0;
  for (int b = 0; b < 256; ++b)
    if (upper[static_cast<size_t>(b)] != all[static_cast<size_t>(b)]) {
      ++changed;
      EXPECT_NE(lower.find(static_cast<char>(b)), std::string::npos) << "byte " << b << " changed";
    }
  EXPECT_EQ(changed, static_cast<int>(lower.size()));
}

// The leading integer, as the border type and IF read it: an optional sign,
// then digits; however long the word, only whether it is 0 and its low 8
// bits count.
TEST(LeadingInteger, SignDigitsAndLowBits) {
  struct Case {
    std::string word;
    bool nonZero;
    int low8;
  };
  const Case cases[] = {
      {"", false, 0},
      {"3", true, 3},
      {"+2", true, 2},
      {"-1", true, 255},
      {"258", true, 2},
      {"256", true, 0},
      {"4x5", true, 4},
      {"-", false, 0},
      {"+-3", false, 0},
      {"x3", false, 0},
      {"007", true, 7},
      {std::string(100'000, '0') + "3", true, 3},
      {std::string(100'000, '0'), false, 0},
      {"-" + std::string(50'000, '9'), true, 1},  // 10^50000 - 1 is 255 mod 256, its negative 1
  };
  for (const Case& c : cases) {
    LeadingInteger n = LeadingIntegerOf(c.word);
    EXPECT_EQ(n.nonZero, c.nonZero) << c.word.substr(0, 20);
    EXPECT_EQ(n.low8, c.low8) << c.word.substr(0, 20);
  }
}

}  // namespace
}  // namespace tintmill
