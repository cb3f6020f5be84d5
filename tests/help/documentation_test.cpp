// The built-in documentation as the viewer reads it, line by line: its
// empty lines, lengths and marks, the texts given word for word, the lines
// in this program's own words that keep their shapes, and nothing outside
// the text.
#include "help/documentation.h"

#include <gtest/gtest.h>

#include <set>

#include "screen/cp437.h"

namespace tintmill {
namespace {

std::string Line(int n) { return screen::Utf8(DocLine(n)); }
int Length(int n) { return static_cast<int>(DocLine(n).size()); }
// The number of blanks a text begins with.
int Indent(const std::string& text) { return static_cast<int>(text.find_first_not_of(' ')); }

TEST(Documentation, EmptyLinesAndLineNinetySix) {
  const std::set<int> empty{1,  5,  12, 16, 21, 25, 30, 32, 34,  36,  38,  47,  49,  51,  58,  61,
                            63, 67, 69, 72, 80, 85, 87, 92, 101, 104, 109, 117, 132, 137, 140, 142};
  ASSERT_EQ(DocLineCount, 143);
  for (int n = 1; n <= DocLineCount; ++n) {
    if (empty.count(n))
      EXPECT_EQ(DocLine(n), "") << n;
    else
      EXPECT_NE(DocLine(n), "") << n;
  }
  EXPECT_EQ(DocLine(96), " ");
}

TEST(Documentation, LengthsAndMarks) {
  const std::set<int> marked{2,  3,  4,  6,  7,  17, 18, 22, 23, 39,  40,  52,  53,  59,  60,  73,  74,  81,
                             82, 83, 84, 86, 88, 89, 93, 94, 95, 105, 106, 118, 119, 133, 134, 138, 139, 141};
  int longest = 0;
  for (int n = 1; n <= DocLineCount; ++n) {
    longest = std::max(longest, Length(n));
    EXPECT_EQ(!DocLine(n).empty() && DocLine(n)[0] == '@', marked.count(n) == 1) << n;
    EXPECT_NE(DocLine(n).substr(0, 1), ";") << n;
  }
  EXPECT_EQ(longest, 77);
  EXPECT_EQ(Length(143), 77);
  EXPECT_GT(Length(121), 73);  // wider than the viewer shows
  // Every heading's underline is as long as the heading, all ─.
  for (int n : {6, 17, 22, 39, 52, 59, 73, 88, 105, 118, 133}) {
    std::string underline = DocLine(n + 1);
    EXPECT_EQ(underline.size(), DocLine(n).size()) << n;
    EXPECT_EQ(underline.find_first_not_of('\xC4', 1), std::string::npos) << n;
  }
}

TEST(Documentation, GivenTexts) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {
      {2, "@        ┌────────────────────────────────────────────────────┐"},
      {4, "@        └────────────────────────────────────────────────────┘"},
      {17, "@OPERATION"},
      {20, "to here, pressing ESC from the Main Menu will end TINTMILL."},
      {29, "line will look like in TINTMILL.CFG"},
      {41, "From the Main Menu, choose Exit TINTMILL/Save Colors, if you choose YES "},
      {42, "to update TINTMILL a window will open,showing your previously saved"},
      {65, "INCLUDE [DRIVE:\\PATH\\]TINTMILL.CFG, hopefully the [DRIVE:\\PATH] will"},
      {93, "@                       TINTMILL.EXE"},
      {98, "find it, TINTMILL will look for GoldEd.Cfg in the current directory."},
      {102, "If TINTMILL.CFG is missing, TINTMILL will start with colors (nearly) "},
      {110, "Use a text editor to cut all lines in GoldEd.Cfg starting with the "},
      {115, "line in GoldEd.Cfg)  "},
      {121, "you can use TINTMILL to choose randomly between your color configurations."},
      {125, "configuration at random, and update GoldEd, so almost ( remember its "},
      {131, "Not valid: TINTMILL CHOOSE C:\\GOLDED"},
      {134, "@───────────────────────────"},
      {136, "TINTMILL does not support the GoldEd keyword INTENSECOLORS."},
      {141, "@If you discover any bugs, please let me know !"},
      {143, "-------------------------------THE END---------------------------------------"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(c.n), c.text) << c.n;
}

TEST(Documentation, OurOwnWordsKeepTheirShapes) {
  // The title box: 8 blanks, a side, 52 characters of title, a side, 3 blanks.
  std::string title = Line(3);
  EXPECT_EQ(title.substr(0, 12), "@        │");
  EXPECT_EQ(Length(3), 66);
  EXPECT_EQ(title.substr(title.size() - 6), "│   ");
  std::string inner = DocLine(3).substr(10, 52);
  EXPECT_NE(inner.find("TINTMILL"), std::string::npos);
  EXPECT_NE(inner.find("GoldED"), std::string::npos);
  EXPECT_NE(inner.find("Ver.1.00"), std::string::npos);
  int left = Indent(inner);
  int right = static_cast<int>(inner.size() - 1 - inner.find_last_not_of(' '));
  EXPECT_LE(std::abs(left - right), 1);
  // The first heading: 12 capital letters.
  EXPECT_EQ(Length(6), 13);
  for (char ch : DocLine(6).substr(1)) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << DocLine(6);
  // The question of what it costs: 23 characters after the @, ending " ?".
  EXPECT_EQ(Length(73), 24);
  EXPECT_EQ(DocLine(73).substr(22), " ?");
  for (int n : {75, 76, 78}) EXPECT_EQ(DocLine(n).back(), ' ') << n;
  for (int n : {77, 79}) EXPECT_NE(DocLine(n).back(), ' ') << n;
  for (int n = 81; n <= 84; ++n) {
    int indent = Indent(DocLine(n).substr(1));
    EXPECT_TRUE(indent >= 28 && indent <= 32) << n;
  }
  EXPECT_EQ(Indent(DocLine(86).substr(1)), 20);
  EXPECT_EQ(Length(138), 70);
  EXPECT_EQ(Length(139), 71);
}

TEST(Documentation, OutsideTheTextIsEmpty) {
  EXPECT_EQ(DocLine(0), "");
  EXPECT_EQ(DocLine(144), "");
}

}  // namespace
}  // namespace tintmill
