// The colour file as written: the exact lines of the default set, the
// DESCRIPTION line, the blinking form, GoldED+'s own elements after the 58
// lines, and every kind of set read back by the reader to the set it was
// written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "files/colorfile_reader.h"
#include "files/colorfile_writer.h"
#include "model/colorset.h"

namespace tintmill {
namespace {

// The default set's 53 COLOR lines, from the table of element defaults.
const char* const kDefaultColorLines[] = {
    "COLOR AREA WINDOW             LGREY     ON BLACK",
    "COLOR AREA BORDER             LBLUE     ON BLACK",
    "COLOR AREA TITLE              YELLOW    ON BLACK",
    "COLOR AREA SELECTOR           WHITE     ON BLUE",
    "COLOR AREA HIGHLIGHT          WHITE     ON BLACK",
    "COLOR AREA BTYPE              0",
    "COLOR STATUS WINDOW           WHITE     ON BLUE",
    "COLOR BACKGROUND WINDOW       WHITE     ON BLACK",
    "COLOR BRAG WINDOW             WHITE     ON BLACK",
    "COLOR BRAG BORDER             YELLOW    ON BLACK",
    "COLOR BRAG TITLE              YELLOW    ON BLACK",
    "COLOR BRAG HIGHLIGHT          LRED      ON BLACK",
    "COLOR BRAG BLOCK              LBLUE     ON BLACK",
    "COLOR BRAG BTYPE              0",
    "COLOR HEADER EDIT             WHITE     ON BLACK",
    "COLOR HEADER WINDOW           LGREY     ON BLACK",
    "COLOR HEADER BORDER           LBLUE     ON BLACK",
    "COLOR HEADER TITLE            YELLOW    ON BLACK",
    "COLOR HEADER INPUT            WHITE     ON BLACK",
    "COLOR HEADER HIGHLIGHT        WHITE     ON BLACK",
    "COLOR HEADER BTYPE            0",
    "COLOR READER WINDOW           WHITE     ON BLACK",
    "COLOR READER BORDER           WHITE     ON BLACK",
    "COLOR READER QUOTE            YELLOW    ON BLACK",
    "COLOR READER CURSOR           WHITE     ON BLACK",
    "COLOR READER KLUDHIDD         DGREY     ON BLACK",
    "COLOR READER BTYPE            0",
    "COLOR READER TEARORIG         WHITE     ON BLACK",
    "COLOR READER BLOCK            WHITE     ON BLACK",
    "COLOR ASK WINDOW              LGREY     ON BLACK",
    "COLOR ASK BORDER              LRED      ON BLACK",
    "COLOR ASK TITLE               YELLOW    ON BLACK",
    "COLOR ASK SELECTOR            WHITE     ON BLUE",
    "COLOR ASK HIGHLIGHT           WHITE     ON BLACK",
    "COLOR ASK BTYPE               0",
    "COLOR ASK NOSELECT            WHITE     ON BLACK",
    "COLOR MENU WINDOW             LGREY     ON BLACK",
    "COLOR MENU BORDER             LRED      ON BLACK",
    "COLOR MENU TITLE              YELLOW    ON BLACK",
    "COLOR MENU SELECTOR           WHITE     ON BLUE",
    "COLOR MENU HIGHLIGHT          WHITE     ON BLACK",
    "COLOR MENU NOSELECT           WHITE     ON BLACK",
    "COLOR HELP WINDOW             LGREY     ON BLACK",
    "COLOR HELP BORDER             YELLOW    ON BLACK",
    "COLOR HELP SELECTOR           WHITE     ON BLACK",
    "COLOR HELP HIGHLIGHT          WHITE     ON BLACK",
    "COLOR HELP BTYPE              0",
    "COLOR INFO WINDOW             WHITE     ON BLACK",
    "COLOR INFO BORDER             LRED      ON BLACK",
    "COLOR INFO BTYPE              0",
    "COLOR SHADOW                  DGREY     ON BLACK",
    "COLOR MENU BTYPE              0",
    "COLOR INFO TITLE              YELLOW    ON BLACK",
};

// Cuts at CR LF pairs alone: a lone CR or LF stays inside its line, where the callers look for it.
// A text ending in CR LF gives no empty line at its end, because the loop stops once start reaches
// the size; an empty line in the middle does count. "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      // The unfinished tail counts like any other line, so the number of lines cannot show that
      // the last CR LF is missing; the tests of the whole text compare its last two characters for
      // that.
      lines.push_back(text.substr(start));  // a line without CR LF: caught below
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Built anew on each call, so a test may change its set without touching another test's or the
// program's working set.
ColorSet Defaults() {
  ColorSet set;
  SetDefaultColors(set);
  return set;
}

TEST(ColorFileWriter, DefaultSetIsExactlyTheFiftyEightLines) {
  std::string text = ColorFileText(Defaults(), "NONE");
  // An ASSERT, since size() - 2 wraps round on a shorter text and substr would throw.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Looks at the first LF alone. With no LF at all it fails too: npos on the left, npos + 1, which
  // is 0, on the right. Later stray ones stay inside the split lines and are found by the loop
  // below.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "every line ends in CR LF";
  std::vector<std::string> lines = SplitCrLf(text);
  // Four heading lines, 53 elements and the closing line; the indexes up to 57 below rely on this
  // count.
  ASSERT_EQ(lines.size(), 58u);
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);

  // 27 dashes, 26 characters of title and 22 dashes make 76 with the semicolon, the width the
  // closing line has too: 1 + 27 + 8 + 40.
  EXPECT_EQ(lines[0], ";" + std::string(27, '-') + "GOLDED COLOR CONFIGURATION" + std::string(22, '-'));
  EXPECT_EQ(lines[1], ";" + std::string(32, ' ') + "DESCRIPTION: NONE");
  // The credit line: its wording is ours, its shape is fixed.
  EXPECT_EQ(lines[2].size(), 62u);
  // The text starts in column 20, counted from 0, and a blank holds the last of the 62 places.
  EXPECT_EQ(lines[2].substr(0, 20), ";" + std::string(19, ' '));
  EXPECT_NE(lines[2][20], ' ');
  EXPECT_EQ(lines[2].back(), ' ');
  EXPECT_NE(lines[2].find("TINTMILL"), std::string::npos);
  EXPECT_NE(lines[2].find("1.00"), std::string::npos);
  EXPECT_EQ(lines[3], ";" + std::string(75, '-'));
  // Element n stands on lines[n + 3], in the order of the element numbers and not of the groups:
  // MENU BTYPE and INFO TITLE, elements 52 and 53, come after SHADOW.
  for (int i = 0; i < 53; ++i) EXPECT_EQ(lines[4 + i], kDefaultColorLines[i]) << "element " << i + 1;
  EXPECT_EQ(lines[57], ";" + std::string(27, '-') + "THATS IT" + std::string(40, '-'));
  EXPECT_EQ(lines[0].size(), 76u);
  EXPECT_EQ(lines[57].size(), 76u);
}

// The value starts in column 30 whatever the keyword's length (17 + 13, 16 + 14, 12 + 18), and the
// foreground name is padded to 10 places, which puts ON in column 40.
TEST(ColorFileWriter, TheThreeExampleLines) {
  ColorSet set = Defaults();
  EXPECT_EQ(ColorLine(set, AREA_WINDOW),
            "COLOR AREA WINDOW" + std::string(13, ' ') + "LGREY" + std::string(5, ' ') + "ON BLACK");
  EXPECT_EQ(ColorLine(set, AREA_BTYPE), "COLOR AREA BTYPE" + std::string(14, ' ') + "0");
  EXPECT_EQ(ColorLine(set, SHADOW), "COLOR SHADOW" + std::string(18, ' ') + "DGREY" + std::string(5, ' ') + "ON BLACK");
  // 30 for the keyword, 10 for the foreground and 8 for ON BLACK; a border type of one digit ends
  // the line at 31, with no padding behind it.
  EXPECT_EQ(ColorLine(set, AREA_WINDOW).size(), 48u);
  EXPECT_EQ(ColorLine(set, AREA_BTYPE).size(), 31u);
}

// A border type lies in Foreground and is written as a decimal number, without a colour name or
// ON. MENU_BTYPE has the number 52, apart from the other MENU elements, and must still be known as
// a border type.
TEST(ColorFileWriter, BorderTypesAreNumbersMenuBtypeIncluded) {
  ColorSet set = Defaults();
  set[MENU_BTYPE].Foreground = 3;
  // Beyond the 16 colours, yet it goes out as it is: neither cut to 0..15 nor refused.
  set[INFO_BTYPE].Foreground = 200;  // as a colour file may bring it in
  EXPECT_EQ(ColorLine(set, MENU_BTYPE), "COLOR MENU BTYPE" + std::string(14, ' ') + "3");
  EXPECT_EQ(ColorLine(set, INFO_BTYPE), "COLOR INFO BTYPE" + std::string(14, ' ') + "200");
}

TEST(ColorFileWriter, BlinkingGoesAfterTheBackground) {
  ColorSet set = Defaults();
  set[BACKGROUND_WINDOW] = ColorEntry{15, 0, 1};
  // Foreground, background, blinking. Colour 12 as a background is written as LRED, and the
  // blinking is told by the word at the end alone.
  set[READER_TEARORIG] = ColorEntry{14, 12, 1};
  EXPECT_EQ(ColorLine(set, BACKGROUND_WINDOW),
            "COLOR BACKGROUND WINDOW" + std::string(7, ' ') + "WHITE     ON BLACK BLINKING");
  EXPECT_EQ(ColorLine(set, READER_TEARORIG),
            "COLOR READER TEARORIG" + std::string(9, ' ') + "YELLOW    ON LRED BLINKING");
}

// L is the 13 characters of "DESCRIPTION: " plus the text, and the blanks are (81 - L) / 2 rounded
// down, not below 0. NONE gives L = 17 and 64 / 2 = 32; 66 characters give L = 79 and one blank;
// 67 give L = 80 and none. A text that is too long is not cut.
TEST(ColorFileWriter, DescriptionLineIsCentred) {
  struct Case {
    std::string description;
    size_t blanks;
  } cases[] = {
      {"NONE", 32},               // L = 17
      {"", 34},                   // L = 13
      {std::string(65, 'x'), 1},  // L = 78
      {std::string(66, 'x'), 1},  // L = 79
      {std::string(67, 'x'), 0},  // L = 80
      {std::string(80, 'x'), 0},
      {"Blue Monday (TINTMILL Configuration #3)", 14},  // L = 52
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescriptionLine(c.description), ";" + std::string(c.blanks, ' ') + "DESCRIPTION: " + c.description)
        << c.description.size() << " characters";
  }
}

TEST(ColorFileWriter, ControlCharactersInTheDescriptionShowAsBlanks) {
  // A crafted name must not split the line and smuggle in a statement.
  std::string crafted = "x\r\nINCLUDE /tmp/evil\x01\x1f\x7f";
  std::string line = DescriptionLine(crafted);
  // CR, LF, 0x01 and 0x1F become one blank each, so the length and with it the centring stay the
  // same; 0x7F goes through unchanged.
  EXPECT_EQ(line, DescriptionLine(std::string("x  INCLUDE /tmp/evil  \x7f")));
  std::string text = ColorFileText(Defaults(), crafted);
  // A CR LF let through would make 59 lines; a lone CR or LF would leave the count at 58 and be
  // found by the loop.
  EXPECT_EQ(SplitCrLf(text).size(), 58u);
  for (const std::string& l : SplitCrLf(text)) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
}

// Without an own value among 54..88 the file is the 58 lines, byte for byte,
// whatever the entries of the not-set elements hold.
TEST(ColorFileWriter, NoOwnValuesWriteTheFiftyEightLinesAlone) {
  const std::string plain = ColorFileText(Defaults(), "NONE");
  ColorSet set = Defaults();
  // Assigning through [] stores the entry but does not mark it as an own value, which SetOwn does.
  set[READER_TAGLINE] = {RED, BLUE, 1};  // an entry without its own value means nothing
  set[HEADER_LOCATION] = {YELLOW, RED, 0};
  EXPECT_EQ(ColorFileText(set, "NONE"), plain);
  // Unset must take the mark back: one left behind would add the GoldED+ heading and a line.
  set.SetOwn(MENU_UNREAD, {GREEN, BLACK, 0});
  set.Unset(MENU_UNREAD);
  EXPECT_EQ(ColorFileText(set, "NONE"), plain);
  EXPECT_EQ(SplitCrLf(plain).size(), 58u);
}

// With own values: the 58 lines as without them, then "; GoldED+ colours"
// and one COLOR line per own-valued element in element order, in the same
// form as the others.
TEST(ColorFileWriter, OwnValuesFollowTheFiftyEightLinesInElementOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, ColorEntry>> own;  // in the order they are given
    std::vector<std::string> block;               // the lines after "; GoldED+ colours"
  };
  const Case cases[] = {
      {"one", {{READER_TAGLINE, {LGREEN, BLACK, 0}}}, {"COLOR READER TAGLINE          LGREEN    ON BLACK"}},
      {"given backwards, written in element order",
       {{MENU_PAGEBAR, {WHITE, RED, 1}}, {STYLECODE_B, {YELLOW, BLACK, 0}}, {AREA_PAGEBAR, {LBLUE, BLUE, 0}}},
       {"COLOR AREA PAGEBAR            LBLUE     ON BLUE", "COLOR STYLECODE B             YELLOW    ON BLACK",
        "COLOR MENU PAGEBAR            WHITE     ON RED BLINKING"}},
      {"a GoldED+ default and a long keyword",
       {{STYLECODE_RBIU, {BLACK, LGREY, 0}}, {HEADER_LOCATION, {LGREY, BLACK, 0}}},
       {"COLOR HEADER LOCATION         LGREY     ON BLACK", "COLOR STYLECODE RBIU          BLACK     ON LGREY"}},
  };
  for (const Case& c : cases) {
    ColorSet set = Defaults();
    set[READER_WINDOW] = {CYAN, BLUE, 0};
    // Taken from the same set before SetOwn, with a changed READER_WINDOW and another description,
    // so the comparison below covers a set other than the default.
    const std::vector<std::string> fiftyEight = SplitCrLf(ColorFileText(set, "Harbour"));
    for (const auto& [element, entry] : c.own) set.SetOwn(element, entry);
    const std::string text = ColorFileText(set, "Harbour");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << c.name;
    std::vector<std::string> lines = SplitCrLf(text);
    // The 58 lines, the heading and the block. An ASSERT, since lines[58] and begin() + 59 are
    // read below, and std::equal takes 58 lines without looking for the end.
    ASSERT_EQ(lines.size(), 58 + 1 + c.block.size()) << c.name;
    EXPECT_TRUE(std::equal(fiftyEight.begin(), fiftyEight.end(), lines.begin())) << c.name;
    EXPECT_EQ(lines[58], "; GoldED+ colours") << c.name;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 59, lines.end()), c.block) << c.name;
  }
}

// Reads text into a cleared set, as a file that is the only source would be.
ColorSet ReadBack(const std::string& text) {
  ColorSet set;
  // Without this, an entry present from the start could stand in for a line the reader passed
  // over.
  set.Clear();
  ApplyColorText(text, set);
  return set;
}

// Any set of own values reads back to the set it was written from: every
// element's entry, and which of 54..88 have their own value.
TEST(ColorFileWriter, OwnValuesReadBackToThemselves) {
  // The seed is fixed and the standard lays down the generator's sequence, so set n is the same in
  // each run; the braces below are evaluated from left to right.
  std::mt19937 random(2024);
  for (int n = 0; n < 300; ++n) {
    ColorSet set = Defaults();
    // Border types keep their defaults: their lines carry a number alone, so a random background
    // or blinking could not come back.
    for (int e = 1; e <= kElementCount; ++e)
      if (!IsBorderTypeElement(e))
        set[e] = ColorEntry{static_cast<uint8_t>(random() % 16), static_cast<uint8_t>(random() % 16),
                            static_cast<uint8_t>(random() % 2)};
    // Set 0 gives an own value to each of these elements, later sets to about one in three, which
    // mixes elements with and without.
    for (int e = kFirstPlusElement; e <= kAllElementCount; ++e)
      if (n == 0 || random() % 3 == 0)
        set.SetOwn(e, ColorEntry{static_cast<uint8_t>(random() % 16), static_cast<uint8_t>(random() % 16),
                                 static_cast<uint8_t>(random() % 2)});
    ColorSet back = ReadBack(ColorFileText(set, "Some set"));
    EXPECT_TRUE(back == set) << "set " << n;
    for (int e = kFirstPlusElement; e <= kAllElementCount; ++e)
      ASSERT_EQ(ShownEntry(back, e), ShownEntry(set, e)) << "set " << n << ", " << ElementKeyword(e);
  }
}

TEST(ColorFileWriter, EverySetReadsBackToItself) {
  std::vector<ColorSet> sets;
  sets.push_back(Defaults());
  // Every colour as foreground and as background, with and without blink.
  for (int blink = 0; blink <= 1; ++blink) {
    // As shift runs through 0..15, element i gets each foreground once and each background once.
    // Element 1 has 1 and 3 at shift 0, and 0 and 2 at shift 15. Blinking alternates between
    // neighbours, and the second pass swaps it.
    for (int shift = 0; shift < 16; ++shift) {
      ColorSet set;
      for (int i = 1; i <= kElementCount; ++i) {
        if (IsBorderTypeElement(i)) {
          // The mask keeps the sum in a byte: at shift 0 element 6 gets 6 * 37 = 222, and in the
          // blink pass 222 + 128 = 350, masked to 94.
          set[i] = ColorEntry{static_cast<uint8_t>((i * 37 + shift * 16 + blink * 128) & 0xFF), 0, 0};
        } else {
          set[i] = ColorEntry{static_cast<uint8_t>((i + shift) % 16), static_cast<uint8_t>((i * 3 + shift) % 16),
                              static_cast<uint8_t>((i + blink) % 2)};
        }
      }
      sets.push_back(set);
    }
  }
  std::mt19937 random(1994);
  for (int n = 0; n < 200; ++n) {
    ColorSet set;
    for (int i = 1; i <= kElementCount; ++i) {
      if (IsBorderTypeElement(i)) {
        // The whole range of a byte, three-digit numbers included.
        set[i] = ColorEntry{static_cast<uint8_t>(random() % 256), 0, 0};
      } else {
        set[i] = ColorEntry{static_cast<uint8_t>(random() % 16), static_cast<uint8_t>(random() % 16),
                            static_cast<uint8_t>(random() % 2)};
      }
    }
    sets.push_back(set);
  }
  // 1 + 32 + 200 = 233 sets. Comparing entry by entry names each element that differs, together
  // with its line; elements 54..88 belong to the test before this one.
  for (size_t s = 0; s < sets.size(); ++s) {
    ColorSet back = ReadBack(ColorFileText(sets[s], "Some set"));
    for (int i = 1; i <= kElementCount; ++i) {
      EXPECT_EQ(back[i], sets[s][i]) << "set " << s << ", element " << i << ": " << ColorLine(sets[s], i);
    }
  }
}

}  // namespace
}  // namespace tintmill
