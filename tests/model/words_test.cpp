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

}  // namespace
}  // namespace tintmill
