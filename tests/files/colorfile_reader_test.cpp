// The colour file reader: each COLOR line as GoldED+ reads it, GoldED+'s
// own elements (their own values, a parent's line, READER QUOTE1, STYLECODE
// ALL, BACKGROUND BORDER), the colour words, IF/ELIF/ELSE/ENDIF and IGNORE, line ends and long lines, INCLUDE
// lines nested at most eight deep, and regular files only, run on texts and
// on files of a scratch directory; then the reading at start-up on the
// headless screen: the file's name in any letter case, the includes it
// cannot read noted, and the ERROR box when the file is missing.
#include "files/colorfile_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "dialogs/error_box.h"
#include "files/colorfile_writer.h"
#include "files/fatal_io.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/state.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::Repeat;
using testing::ScratchDir;

// Feeds colour lines, whole texts and files to the reader and compares the resulting colour set
// with the built-in defaults, entry by entry, so that a line which touches a wrong element is
// noticed too. The cases go from single lines through conditions, long lines and nested includes
// to the reading at start-up. One reader carries state from line to line, above all the latest
// paper, so a case gets a fresh set and its lines run in order. File cases live in a scratch
// directory of their own, and what could not be read is checked through the notes.
ColorSet Defaults() {
  ColorSet set;
  SetDefaultColors(set);
  return set;
}

// Each row gives the entry GoldED+ shows for the element: its reading
// everywhere, except the one row marked as the kinder reading.
TEST(ColorFileReader, Lines) {
  // An entry is ink, paper and blink, so WHITE ON BLUE BLINKING is {15, 1, 1}. The attribute words
  // are combined as bits: REVERSE is 0x70, and with BLUE as paper (0x10) the OR is still 0x70,
  // which gives ink 0 and paper 7. NORMAL ON NORMAL is 0x07 OR 0x70, so 7 and 7. A border type
  // keeps its number in the ink field, cut to 8 bits: 258 becomes 2 and -1 becomes 255.
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int element;
    ColorEntry expected;
    std::vector<int> alsoSet = {};  // elements the earlier lines set
  };
  // AREA WINDOW's default is LGREY ON BLACK (7, 0); AREA BTYPE's 0.
  const Case cases[] = {
      {"plain", {"COLOR AREA WINDOW      WHITE     ON BLUE"}, 1, {15, 1, 0}},
      {"lower case", {"color area window white on blue"}, 1, {15, 1, 0}},
      {"mixed case and long names", {"Color Area Window LightCyan on DarkGray"}, 1, {11, 8, 0}},
      {"tabs count as blanks", {"COLOR\tAREA\tWINDOW\tWHITE\tON\tBLUE"}, 1, {15, 1, 0}},
      {"tabs and blanks mixed, leading and trailing", {"\t COLOR AREA\t WINDOW WHITE \tON BLUE\t "}, 1, {15, 1, 0}},
      {"trailing comment", {"COLOR AREA WINDOW WHITE ON BLUE ; Logotype"}, 1, {15, 1, 0}},
      {"trailing comment without a blank", {"COLOR AREA WINDOW WHITE ON BLUE;comment"}, 1, {15, 1, 0}},
      {"comment right after the ink", {"COLOR AREA WINDOW WHITE; ON BLUE"}, 1, {15, 0, 0}},
      {"a trailing word is ignored", {"COLOR AREA WINDOW WHITE ON BLUE RED"}, 1, {15, 1, 0}},
      {"a ; inside double quotes is no comment", {"COLOR AREA WINDOW WHITE \"ON;\" BLUE"}, 1, {15, 1, 0}},
      {"the second word need not be ON", {"COLOR AREA WINDOW WHITE UPON BLUE"}, 1, {15, 1, 0}},
      {"without ON: the ink, the paper carried over (black)", {"COLOR AREA WINDOW WHITE BLUE"}, 1, {15, 0, 0}},
      {"without ON after a line with a paper",
       {"COLOR AREA BORDER RED ON CYAN", "COLOR AREA WINDOW WHITE BLUE"},
       1,
       {15, 3, 0},
       {2}},
      {"missing paper after a line with one",
       {"COLOR AREA BORDER RED ON GREEN", "COLOR AREA WINDOW YELLOW"},
       1,
       {14, 2, 0},
       {2}},
      {"ON without a paper", {"COLOR AREA BORDER RED ON GREEN", "COLOR AREA WINDOW YELLOW ON"}, 1, {14, 2, 0}, {2}},
      {"the paper of the latest line that had one",
       {"COLOR AREA BORDER RED ON GREEN", "COLOR AREA TITLE RED", "COLOR AREA HIGHLIGHT RED ON BROWN",
        "COLOR AREA SELECTOR WHITE", "COLOR AREA WINDOW YELLOW"},
       1,
       {14, 6, 0},
       {2, 3, 4, 5}},
      {"an element the editor lacks still passes its paper on",
       {"COLOR STYLE BOLD RED ON MAGENTA", "COLOR AREA WINDOW WHITE"},
       1,
       {15, 5, 0}},
      {"missing paper before any line with one", {"COLOR AREA WINDOW YELLOW"}, 1, {14, 0, 0}},
      {"missing ink", {"COLOR AREA WINDOW"}, 1, {0, 0, 0}},
      {"unknown ink is black", {"COLOR AREA WINDOW PURPLE ON BLUE"}, 1, {0, 1, 0}},
      {"unknown paper is black", {"COLOR AREA WINDOW WHITE ON PINK"}, 1, {15, 0, 0}},
      {"an unknown paper carries over as black",
       {"COLOR AREA BORDER RED ON PINK", "COLOR AREA WINDOW WHITE"},
       1,
       {15, 0, 0},
       {2}},
      {"bright paper", {"COLOR AREA WINDOW BLACK ON LIGHTRED"}, 1, {0, 12, 0}},
      {"white paper", {"COLOR AREA WINDOW YELLOW ON WHITE"}, 1, {14, 15, 0}},
      {"NORMAL ink", {"COLOR AREA WINDOW Normal ON BLACK"}, 1, {7, 0, 0}},
      {"HIGHLIGHT ink", {"COLOR AREA WINDOW Highlight ON BLACK"}, 1, {15, 0, 0}},
      {"REVERSE ink holds its own paper", {"COLOR AREA WINDOW Reverse ON BLACK"}, 1, {0, 7, 0}},
      {"UNDERLINE ink", {"COLOR AREA WINDOW underline ON BLACK"}, 1, {1, 0, 0}},
      {"REVERSE ink OR a blue paper", {"COLOR AREA WINDOW REVERSE ON BLUE"}, 1, {0, 7, 0}},
      {"REVERSE paper is cut to 8 bits", {"COLOR AREA WINDOW HIGHLIGHT ON REVERSE"}, 1, {15, 0, 0}},
      {"NORMAL on NORMAL", {"COLOR AREA WINDOW NORMAL ON NORMAL"}, 1, {7, 7, 0}},
      {"HIGHLIGHT paper", {"COLOR AREA WINDOW BLACK ON HIGHLIGHT"}, 1, {0, 15, 0}},
      {"UNDERLINE paper", {"COLOR AREA WINDOW BLACK ON UNDERLINE"}, 1, {0, 1, 0}},
      {"BLINKING after the paper", {"COLOR AREA WINDOW WHITE ON BLUE BLINKING"}, 1, {15, 1, 1}},
      // The one kinder reading: GoldED+ takes this BLINKING for the ink
      // (black on black); the DOS program wrote the form, so it is read as meant.
      {"kinder reading: BLINKING before the ink", {"COLOR AREA WINDOW BLINKING WHITE ON BLUE"}, 1, {15, 1, 1}},
      {"BLINKING between ink and ON", {"COLOR AREA WINDOW WHITE BLINKING ON BLUE"}, 1, {15, 1, 1}},
      {"blinking in lower case", {"color area window white on blue blinking"}, 1, {15, 1, 1}},
      {"BLINKING in the comment", {"COLOR AREA WINDOW WHITE ON BLUE ; BLINKING"}, 1, {15, 1, 0}},
      {"a line without BLINKING clears blink",
       {"COLOR AREA WINDOW WHITE ON BLUE BLINKING", "COLOR AREA WINDOW RED ON BLACK"},
       1,
       {4, 0, 0}},
      {"shadow", {"COLOR SHADOW LRED ON GREEN"}, 51, {12, 2, 0}},
      {"shadow blinking last", {"COLOR SHADOW LRED ON GREEN BLINKING"}, 51, {12, 2, 1}},
      {"shadow has no part word", {"COLOR SHADOW WINDOW DGRAY ON BLUE"}, 51, {0, 0, 0}},
      {"shadow without a paper", {"COLOR AREA BORDER RED ON CYAN", "COLOR SHADOW DGREY"}, 51, {8, 3, 0}, {2}},
      {"border type", {"COLOR AREA BTYPE 3"}, 6, {3, 0, 0}},
      {"border type in lower case", {"color area btype 1"}, 6, {1, 0, 0}},
      {"border type with a plus sign", {"COLOR AREA BTYPE +2"}, 6, {2, 0, 0}},
      {"border type with a minus sign, low 8 bits", {"COLOR AREA BTYPE -1"}, 6, {255, 0, 0}},
      {"border type and a comment", {"COLOR AREA BTYPE 3 ; double"}, 6, {3, 0, 0}},
      {"border type and a comment without a blank", {"COLOR AREA BTYPE 2;x"}, 6, {2, 0, 0}},
      {"border type after a tab", {"COLOR\tAREA\tBTYPE\t4"}, 6, {4, 0, 0}},
      {"border type: the leading integer", {"COLOR AREA BTYPE 4x"}, 6, {4, 0, 0}},
      {"border type out of range stays", {"COLOR AREA BTYPE 7"}, 6, {7, 0, 0}},
      {"border type low 8 bits", {"COLOR AREA BTYPE 258"}, 6, {2, 0, 0}},
      {"border type colour word", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE WHITE"}, 6, {0, 0, 0}},
      {"border type without number", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE"}, 6, {0, 0, 0}},
      {"border type: the number in the comment", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE ;3"}, 6, {0, 0, 0}},
      {"border type: a sign without digits", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE -"}, 6, {0, 0, 0}},
      {"unknown element", {"COLOR AREA WIDOW WHITE ON BLUE"}, 1, {7, 0, 0}},
      {"two words only", {"COLOR AREA"}, 1, {7, 0, 0}},
      {"COLOR alone", {"COLOR"}, 1, {7, 0, 0}},
      {"COLOR not the first word", {"X COLOR AREA WINDOW WHITE ON BLUE"}, 1, {7, 0, 0}},
      {"later line overrides", {"COLOR AREA WINDOW WHITE ON BLUE", "COLOR AREA WINDOW X ON RED"}, 1, {0, 4, 0}},
      {"comment and include lines", {"; COLOR AREA WINDOW WHITE ON BLUE", "INCLUDE x"}, 1, {7, 0, 0}},
      {"extra blanks", {"   COLOR   AREA   WINDOW   WHITE   ON   BLUE   "}, 1, {15, 1, 0}},
      {"background 8..15 from a file", {"COLOR AREA WINDOW WHITE ON YELLOW"}, 1, {15, 14, 0}},
  };
  for (const auto& c : cases) {
    ColorSet set = Defaults();
    // One reader takes all the lines of a case, because the paper a line leaves behind is kept in
    // the reader. With a new reader per line, the YELLOW line after RED ON GREEN would get paper 0
    // and not 2.
    ColorFileReader reader(set);
    for (const auto& line : c.lines) reader.ApplyLine(line);
    EXPECT_EQ(set[c.element], c.expected) << c.name;
    ColorSet untouched = Defaults();
    for (int i = 1; i <= kElementCount; ++i) {
      // The elements set on purpose are skipped; all others must still hold their default. A new
      // row whose earlier lines set another element has to list it in alsoSet, or it fails here.
      if (i == c.element || std::find(c.alsoSet.begin(), c.alsoSet.end(), i) != c.alsoSet.end()) continue;
      EXPECT_EQ(set[i], untouched[i]) << c.name << " touched element " << i;
    }
  }
}

// Every colour word, in both cases, as the ink and as the paper.
TEST(ColorFileReader, ColourWords) {
  // The value is the word's whole attribute byte, not just a colour number: REVERSE is 0x70, with
  // its bits in the paper half. The last words of the table are no colour words and count as 0,
  // "15" among them, so a number is not taken for a colour.
  struct Word {
    const char* word;
    int value;
  };
  const Word words[] = {
      {"BLACK", 0},        {"BLUE", 1},      {"GREEN", 2},     {"CYAN", 3},         {"RED", 4},
      {"MAGENTA", 5},      {"BROWN", 6},     {"LGRAY", 7},     {"LGREY", 7},        {"LIGHTGRAY", 7},
      {"LIGHTGREY", 7},    {"DGRAY", 8},     {"DGREY", 8},     {"DARKGRAY", 8},     {"DARKGREY", 8},
      {"LBLUE", 9},        {"LIGHTBLUE", 9}, {"LGREEN", 10},   {"LIGHTGREEN", 10},  {"LCYAN", 11},
      {"LIGHTCYAN", 11},   {"LRED", 12},     {"LIGHTRED", 12}, {"LMAGENTA", 13},    {"LIGHTMAGENTA", 13},
      {"YELLOW", 14},      {"WHITE", 15},    {"NORMAL", 0x07}, {"HIGHLIGHT", 0x0F}, {"REVERSE", 0x70},
      {"UNDERLINE", 0x01}, {"GRAY", 0},      {"LIGHT", 0},     {"ORANGE", 0},       {"15", 0},
  };
  for (const Word& w : words) {
    std::string lower = w.word;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and a plain char may be negative.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const std::string& word : {std::string(w.word), lower}) {
      ColorSet set = Defaults();
      ApplyColorLine("COLOR AREA WINDOW " + word + " ON BLACK", set);
      // As the ink, the low four bits give the ink and the high ones the paper: REVERSE, 0x70,
      // gives ink 0 and paper 7 even though the line says ON BLACK.
      EXPECT_EQ(set[1], (ColorEntry{static_cast<uint8_t>(w.value & 15), static_cast<uint8_t>(w.value >> 4), 0}))
          << word << " as the ink";
      ApplyColorLine("COLOR AREA WINDOW BLACK ON " + word, set);
      // As the paper, the value moves up four bits and is cut to a byte. HIGHLIGHT, 0x0F, becomes
      // 0xF0 and so paper 15, while REVERSE becomes 0x700, of which nothing is left, so paper 0.
      int attr = (w.value * 16) & 0xFF;
      EXPECT_EQ(set[1], (ColorEntry{0, static_cast<uint8_t>(attr >> 4), 0})) << word << " as the paper";
    }
  }
}

// GoldED+'s own elements (54..88) as GoldED+ reads their lines: each row
// gives the lines, the elements 54..88 that end with their own value (every
// other one is not set), the elements 1..53 that change, and how many
// elements the reading counts as set.
TEST(ColorFileReader, GoldedPlusElements) {
  using Values = std::vector<std::pair<int, ColorEntry>>;
  // The two lists are checked differently. An element in own must be set and hold that value, and
  // one missing from it must not be set at all. An element missing from changed must still have
  // its default.
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Values own;
    Values changed = {};  // of 1..53
    int elementsSet = 0;
  };
  const ColorEntry red{RED, BLACK, 0}, white{WHITE, BLACK, 0}, green{LGREEN, BLACK, 0};
  const ColorEntry yellowOnBlue{YELLOW, BLUE, 0};
  Values allStyles, allStylesButBi;
  // This relies on the style codes having consecutive ids from STYLECODE_B to STYLECODE_RBIU. The
  // elementsSet of 15 in the rows that use the lists is the number of ids in this range.
  for (int e = STYLECODE_B; e <= STYLECODE_RBIU; ++e) {
    allStyles.push_back({e, red});
    // STYLECODE BI is the odd one out here, for the row where a later line of its own replaces
    // what STYLECODE ALL gave it.
    allStylesButBi.push_back({e, e == STYLECODE_BI ? white : red});
  }
  const Case cases[] = {
      // A line of its own gives an element its own value.
      {"own value of a child", {"COLOR READER TAGLINE LGREEN ON BLACK"}, {{READER_TAGLINE, green}}, {}, 1},
      {"own value of one with GoldED+'s default",
       {"COLOR HEADER LOCATION YELLOW ON BLUE"},
       {{HEADER_LOCATION, yellowOnBlue}},
       {},
       1},
      {"in lower case, blinking",
       {"color stylecode rbiu white on red blinking"},
       {{STYLECODE_RBIU, {15, 4, 1}}},
       {},
       1},
      {"the paper carried over",
       {"COLOR AREA WINDOW WHITE ON BLUE", "COLOR MENU UNSENT LRED"},
       {{MENU_UNSENT, {LRED, BLUE, 0}}},
       {{AREA_WINDOW, {WHITE, BLUE, 0}}},
       2},
      {"a later line of its own wins",
       {"COLOR MENU PAGEBAR RED ON BLACK", "COLOR MENU PAGEBAR WHITE ON BLACK"},
       {{MENU_PAGEBAR, white}},
       {},
       1},
      // A parent's line makes its children follow it again.
      {"parent after child: the child is not set",
       {"COLOR READER TAGLINE LGREEN ON BLACK", "COLOR READER WINDOW YELLOW ON BLUE"},
       {},
       {{READER_WINDOW, yellowOnBlue}},
       1},
      {"parent before child: the child keeps its own",
       {"COLOR READER WINDOW YELLOW ON BLUE", "COLOR READER TAGLINE LGREEN ON BLACK"},
       {{READER_TAGLINE, green}},
       {{READER_WINDOW, yellowOnBlue}},
       2},
      {"a parent takes back only its own children",
       {"COLOR STYLECODE B RED ON BLACK", "COLOR HEADER FROM RED ON BLACK", "COLOR READER LOCATION RED",
        "COLOR HEADER LOCATION RED ON BLACK", "COLOR READER WINDOW WHITE ON BLACK"},
       {{HEADER_FROM, red}, {HEADER_LOCATION, red}},
       {{READER_WINDOW, white}},
       3},
      {"an element that is no parent takes back nothing",
       {"COLOR READER TAGLINE LGREEN ON BLACK", "COLOR READER QUOTE WHITE ON BLACK", "COLOR READER CURSOR RED"},
       {{READER_TAGLINE, green}},
       {{READER_QUOTE, white}, {READER_CURSOR, red}},
       3},
      {"READER KLUDHIDD takes back both kludge kinds",
       {"COLOR READER KLUDGE RED ON BLACK", "COLOR READER HIDDEN RED ON BLACK", "COLOR READER KLUDHIDD WHITE ON BLACK",
        "COLOR READER HIDDEN LGREEN ON BLACK"},
       {{READER_HIDDEN, green}},
       {{READER_KLUDHIDD, white}},
       2},
      // READER QUOTE1 sets READER QUOTE alone.
      {"QUOTE1, QUOTE2 not set: it keeps the colours it showed",
       {"COLOR READER QUOTE1 RED ON BLACK"},
       {{READER_QUOTE2, {YELLOW, BLACK, 0}}},
       {{READER_QUOTE, red}},
       1},
      {"QUOTE1 after a QUOTE line",
       {"COLOR READER QUOTE YELLOW ON BLUE", "COLOR READER QUOTE1 RED"},
       {{READER_QUOTE2, yellowOnBlue}},
       {{READER_QUOTE, {RED, BLUE, 0}}},
       1},
      {"QUOTE1, QUOTE2 already its own",
       {"COLOR READER QUOTE2 LGREEN ON BLACK", "COLOR READER QUOTE1 RED ON BLACK"},
       {{READER_QUOTE2, green}},
       {{READER_QUOTE, red}},
       2},
      {"QUOTE1 twice: QUOTE2 keeps the first one's QUOTE",
       {"COLOR READER QUOTE1 RED ON BLACK", "COLOR READER QUOTE1 WHITE ON BLACK"},
       {{READER_QUOTE2, {YELLOW, BLACK, 0}}},
       {{READER_QUOTE, white}},
       1},
      {"a QUOTE line after QUOTE1 takes QUOTE2 back",
       {"COLOR READER QUOTE1 RED ON BLACK", "COLOR READER QUOTE WHITE ON BLACK"},
       {},
       {{READER_QUOTE, white}},
       1},
      {"a QUOTE2 line after QUOTE1",
       {"COLOR READER QUOTE1 RED ON BLACK", "COLOR READER QUOTE2 LGREEN ON BLACK"},
       {{READER_QUOTE2, green}},
       {{READER_QUOTE, red}},
       2},
      {"QUOTE1 in lower case",
       {"color reader quote1 red on black"},
       {{READER_QUOTE2, {YELLOW, BLACK, 0}}},
       {{READER_QUOTE, red}},
       1},
      // STYLECODE ALL gives all fifteen style codes their own value.
      {"STYLECODE ALL", {"COLOR STYLECODE ALL RED ON BLACK"}, allStyles, {}, 15},
      {"STYLECODE ALL, then one of them",
       {"COLOR STYLECODE ALL RED ON BLACK", "COLOR STYLECODE BI WHITE ON BLACK"},
       allStylesButBi,
       {},
       15},
      {"one of them, then STYLECODE ALL",
       {"COLOR STYLECODE BI WHITE ON BLACK", "COLOR STYLECODE ALL RED ON BLACK"},
       allStyles,
       {},
       15},
      {"READER WINDOW after STYLECODE ALL takes them back",
       {"COLOR STYLECODE ALL RED ON BLACK", "COLOR READER TAGLINE RED ON BLACK", "COLOR READER WINDOW WHITE ON BLACK"},
       {},
       {{READER_WINDOW, white}},
       1},
      {"STYLECODE ALL leaves READER WINDOW's other children", {"COLOR STYLECODE all red on black"}, allStyles, {}, 15},
      // BACKGROUND BORDER and other words name nothing; their paper still carries over.
      {"BACKGROUND BORDER", {"COLOR BACKGROUND BORDER RED ON BLUE"}, {}, {}, 0},
      {"BACKGROUND BORDER passes its paper on",
       {"COLOR BACKGROUND BORDER RED ON BLUE", "COLOR HEADER FROM WHITE"},
       {{HEADER_FROM, {WHITE, BLUE, 0}}},
       {},
       1},
      {"no such style code or quote level",
       {"COLOR STYLECODE X RED ON BLACK", "COLOR READER QUOTE3 RED ON BLACK", "COLOR STYLECODE RED ON BLACK",
        "COLOR ALL STYLECODE RED ON BLACK"},
       {},
       {},
       0},
  };
  for (const Case& c : cases) {
    ColorSet set = Defaults();
    ColorFileReader reader(set);
    for (const std::string& line : c.lines) reader.ApplyLine(line);
    const ColorSet defaults = Defaults();
    for (int e = 1; e <= kAllElementCount; ++e) {
      // The loop runs over all elements and not just the listed ones, so a parent that took back a
      // child of another parent, or a line that set a neighbour, would fail.
      const Values& list = IsPlusElement(e) ? c.own : c.changed;
      auto found = std::find_if(list.begin(), list.end(), [e](const auto& v) { return v.first == e; });
      if (IsPlusElement(e)) {
        // Being set is checked before the value, and the value only where one is expected. An
        // element that is not set follows another one, so it has no value of its own to compare.
        EXPECT_EQ(set.IsSet(e), found != list.end()) << c.name << ": " << ElementKeyword(e);
        if (found != list.end()) {
          EXPECT_EQ(set[e], found->second) << c.name << ": " << ElementKeyword(e);
        }
      } else {
        EXPECT_EQ(set[e], found != list.end() ? found->second : defaults[e]) << c.name << ": " << ElementKeyword(e);
      }
    }
    // This counts elements and not lines. Two lines for MENU PAGEBAR count as 1, and a child taken
    // back by its parent no longer counts. READER QUOTE1 counts as 1 although READER QUOTE2 is
    // then set as well, since that only keeps the colours it showed.
    EXPECT_EQ(reader.ElementsSet(), c.elementsSet) << c.name;
    EXPECT_TRUE(reader.Notes().empty()) << c.name;
  }
}

// Every parent and every child of it: the parent's line after the child's
// takes the child back; before it, the child keeps its own value.
TEST(ColorFileReader, EveryParentTakesBackEachOfItsChildren) {
  int children = 0;
  for (const PlusElementRow& row : kPlusElementTable) {
    // A parent of 0 means that the element follows no other one, so there is no line that could
    // take it back.
    if (row.parent == 0) continue;
    ++children;
    std::string child = "COLOR " + std::string(row.keyword) + " LGREEN ON BLUE";
    std::string parent = "COLOR " + std::string(ElementKeyword(row.parent)) + " RED ON BLACK";
    // The two orders need two sets. In the first, the parent's line comes last and the child shows
    // RED ON BLACK through it; in the second, the child's line comes last and its LGREEN ON BLUE
    // stands beside the parent's colours.
    ColorSet after = Defaults();
    ApplyColorText(child + "\n" + parent + "\n", after);
    // Both checks are needed. IsSet alone would not tell what the child shows, and the shown
    // colours alone would not tell a child that follows from one holding a copy of its parent's
    // colours.
    EXPECT_FALSE(after.IsSet(row.id)) << row.keyword;
    EXPECT_EQ(ShownEntry(after, row.id), (ColorEntry{RED, BLACK, 0})) << row.keyword;
    ColorSet before = Defaults();
    ApplyColorText(parent + "\n" + child + "\n", before);
    EXPECT_TRUE(before.IsSet(row.id)) << row.keyword;
    EXPECT_EQ(ShownEntry(before, row.id), (ColorEntry{LGREEN, BLUE, 0})) << row.keyword;
    EXPECT_EQ(before[row.parent], (ColorEntry{RED, BLACK, 0})) << row.keyword;
  }
  // The loop would pass without testing anything if no row had a parent. The number has to change
  // along with the table when an element gains or loses one.
  EXPECT_EQ(children, 27);
}

// IF, ELIF, ELSE, ENDIF and IGNORE around the COLOR lines: AREA WINDOW after
// the text, whose lines are joined with LF.
TEST(ColorFileReader, ConditionsAndIgnore) {
  // The entry tells which COLOR line was the last one read. In the row on nesting, IF DOS is false
  // and the second IF opens no block of its own, so the single ENDIF ends the skipping and the red
  // line gives {15, 4, 0}. With nested blocks the red line would still be skipped and the default
  // {7, 0, 0} would remain.
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    ColorEntry expected;
  };
  // The three lines share the ink 15 and differ in the paper alone, 1, 4 and 2, so the paper names
  // the branch that was taken. No line read leaves the default {7, 0, 0}.
  const std::string blue = "COLOR AREA WINDOW WHITE ON BLUE";
  const std::string red = "COLOR AREA WINDOW WHITE ON RED";
  const std::string green = "COLOR AREA WINDOW WHITE ON GREEN";
  const Case cases[] = {
      {"true IF", {"IF LINUX", blue, "ENDIF"}, {15, 1, 0}},
      {"false IF", {"IF DOS", blue, "ENDIF"}, {7, 0, 0}},
      {"lines after ENDIF are read", {"IF DOS", blue, "ENDIF", red}, {15, 4, 0}},
      {"ELSE after a false IF", {"IF OS/2", blue, "ELSE", red, "ENDIF"}, {15, 4, 0}},
      {"ELSE after a true IF", {"IF UNIX", blue, "ELSE", red, "ENDIF"}, {15, 1, 0}},
      {"ELIF after a false IF", {"IF W32", blue, "ELIF PLUS", red, "ELSE", green, "ENDIF"}, {15, 4, 0}},
      {"only the first true branch", {"IF LINUX", blue, "ELIF UNIX", red, "ELSE", green, "ENDIF"}, {15, 1, 0}},
      {"no branch true: ELSE", {"IF NT", blue, "ELIF DPMI32", red, "ELSE", green, "ENDIF"}, {15, 2, 0}},
      {"keywords in any case", {"if linux", blue, "else", red, "endif"}, {15, 1, 0}},
      {"IF 1", {"IF 1", blue, "ENDIF"}, {15, 1, 0}},
      {"IF 0", {"IF 0", blue, "ENDIF"}, {7, 0, 0}},
      {"IF -3", {"IF -3", blue, "ENDIF"}, {15, 1, 0}},
      {"IF 0x10: the leading integer is 0", {"IF 0x10", blue, "ENDIF"}, {7, 0, 0}},
      {"IF 2nd: the leading integer is 2", {"IF 2nd", blue, "ENDIF"}, {15, 1, 0}},
      {"IF of an unknown word", {"IF FOO", blue, "ENDIF"}, {7, 0, 0}},
      {"IF without a word", {"IF", blue, "ENDIF"}, {7, 0, 0}},
      {"IF and a comment", {"IF DOS ; for the DOS build", blue, "ENDIF"}, {7, 0, 0}},
      {"IF blocks do not nest", {"IF DOS", "IF LINUX", blue, "ENDIF", red}, {15, 4, 0}},
      {"a false branch passes no paper on",
       {"IF DOS", "COLOR AREA BORDER RED ON GREEN", "ENDIF", "COLOR AREA WINDOW YELLOW"},
       {14, 0, 0}},
      {"IGNORE skips to the next IGNORE", {"IGNORE", blue, "IGNORE", red}, {15, 4, 0}},
      {"IGNORE skips to the end", {red, "ignore", blue}, {15, 4, 0}},
      {"no IF inside IGNORE", {"IGNORE", "IF LINUX", "IGNORE", blue}, {15, 1, 0}},
      {"no IGNORE inside a false branch", {"IF DOS", "IGNORE", "ENDIF", blue}, {15, 1, 0}},
      {"IGNORE inside a true branch", {"IF LINUX", "IGNORE", "ENDIF", blue, "IGNORE", red}, {15, 4, 0}},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const auto& line : c.lines) text += line + "\n";
    ColorSet set = Defaults();
    ApplyColorText(text, set);
    EXPECT_EQ(set[1], c.expected) << c.name;
  }
  // These words make IF true, and those of the next list make it false. Both lists hold a word in
  // another letter case, so the comparison must not depend on it.
  const char* yes[] = {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON", "on", "Linux"};
  const char* no[] = {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32", "dos", "Win32"};
  for (const char* word : yes) {
    ColorSet set = Defaults();
    ApplyColorText("IF " + std::string(word) + "\n" + blue + "\nENDIF\n", set);
    EXPECT_EQ(set[1], (ColorEntry{15, 1, 0})) << "IF " << word;
  }
  for (const char* word : no) {
    ColorSet set = Defaults();
    ApplyColorText("IF " + std::string(word) + "\n" + blue + "\nENDIF\n", set);
    EXPECT_EQ(set[1], (ColorEntry{7, 0, 0})) << "IF " << word;
  }
}

TEST(ColorFileReader, LineEndsAndLongLines) {
  for (const char* end : {"\r\n", "\n"}) {
    ColorSet set = Defaults();
    // With CR LF, a CR left on the last word would turn BLUE into an unknown word, and the paper
    // would be 0 instead of 1. The second line shows that reading goes on correctly after the
    // first line's end.
    ApplyColorText(std::string("COLOR AREA WINDOW WHITE ON BLUE") + end + "COLOR SHADOW RED ON CYAN" + end, set);
    EXPECT_EQ(set[1], (ColorEntry{15, 1, 0}));
    EXPECT_EQ(set[51], (ColorEntry{4, 3, 0}));
  }
  // A long line is read whole, as GoldED+ reads it.
  ColorSet set = Defaults();
  ApplyColorLine("COLOR AREA WINDOW WHITE ON " + std::string(240, ' ') + "BLUE", set);
  EXPECT_EQ(set[1], (ColorEntry{15, 1, 0}));

  // Words longer than any keyword or colour word are words all the same:
  // they count for their place and match nothing.
  struct Case {
    const char* name;
    std::string line;
    ColorEntry expected;
  };
  // The long word is put behind real words on purpose. "WHITE" with the tail still begins like a
  // colour word, so a comparison of just the beginning, or of a word cut to a fixed length, would
  // give ink 15 and not the wanted 0.
  const std::string longWord(100'000, 'W');
  const Case cases[] = {
      {"BLINKING after 100,000 words",
       "COLOR AREA WINDOW WHITE ON BLUE" + Repeat(" RED", 100'000) + " BLINKING",
       {15, 1, 1}},
      {"a long ink is black", "COLOR AREA WINDOW " + longWord + " ON BLUE", {0, 1, 0}},
      {"a colour word with a long tail is no colour word",
       "COLOR AREA WINDOW WHITE" + longWord + " ON BLUE",
       {0, 1, 0}},
      {"a long second word still takes the paper's place", "COLOR AREA WINDOW WHITE " + longWord + " BLUE", {15, 1, 0}},
      {"a long keyword is no keyword", "COLOR" + longWord + " AREA WINDOW WHITE ON BLUE", {7, 0, 0}},
      {"a long element word is no element", "COLOR AREA WINDOW" + longWord + " WHITE ON BLUE", {7, 0, 0}},
  };
  for (const Case& c : cases) {
    // The set goes back to the defaults for every line, since the rows that expect {7, 0, 0} would
    // otherwise see the colours of the row before.
    set = Defaults();
    ApplyColorLine(c.line, set);
    EXPECT_EQ(set[1], c.expected) << c.name;
  }
}

// A file is read in pieces, a long line's rest after its head: every
// statement reads as it does in one piece, wherever the pieces end (the
// head is 1,024 bytes, a piece 65,536).
TEST(ColorFileReader, ALongLineOfAFileReadsAsInOnePiece) {
  struct Case {
    const char* name;
    std::string top;
    ColorEntry areaWindow;
    std::optional<std::string> description = std::nullopt;
  };
  // 70,000 is more than a piece of 65,536 bytes and far more than the head of 1,024, so what
  // follows the blanks lies beyond both limits.
  const std::string blanks(70'000, ' ');
  // 1,030 tabs are a few more than the head holds, so the keyword itself begins after the head. A
  // reader that looked for the keyword in the head alone would miss the line.
  const std::string tabs(1'030, '\t');
  const Case cases[] = {
      {"the colours after the head and a piece", "COLOR AREA WINDOW" + blanks + "WHITE ON BLUE\n", {15, 1, 0}},
      {"BLINKING far out", "COLOR AREA WINDOW WHITE ON BLUE" + blanks + "BLINKING\r\n", {15, 1, 1}},
      {"a comment's ; far out", "COLOR AREA WINDOW WHITE ON" + blanks + "; BLUE\n", {15, 0, 0}},
      {"a ; in quotes is no comment", "COLOR AREA WINDOW WHITE ON BLUE \"x;" + blanks + "\" BLINKING\n", {15, 1, 1}},
      {"the keyword after many tabs", tabs + "COLOR" + tabs + "AREA WINDOW WHITE ON BLUE\n", {15, 1, 0}},
      {"an INCLUDE path after many blanks", "INCLUDE" + blanks + "inc.cfg\n", {15, 1, 0}},
      {"an INCLUDE path with many blanks after it", "INCLUDE inc.cfg" + blanks + "\n", {15, 1, 0}},
      {"a quoted INCLUDE path", "INCLUDE   \"inc.cfg\"" + blanks + "\r\n", {15, 1, 0}},
      {"the description after many blanks",
       ";" + blanks + "DESCRIPTION: Harbour\nINCLUDE inc.cfg\n",
       {15, 1, 0},
       "Harbour"},
      {"a long description", "; DESCRIPTION: " + std::string(70'000, 'd') + "\n", {7, 0, 0}, std::string(70'000, 'd')},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.Write("top.cfg", c.top);
    // The included file gives the colours that the INCLUDE rows expect. {15, 1, 0} can therefore
    // come about there only if the path was put together correctly from the pieces.
    dir.Write("inc.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
    ColorSet set = Defaults();
    ColorFileReading r = ReadColorFileAt(dir.Path() + "top.cfg", set);
    EXPECT_EQ(r.error, 0) << c.name;
    EXPECT_TRUE(r.notes.empty()) << c.name << ": " << (r.notes.empty() ? "" : r.notes[0]);
    EXPECT_EQ(set[AREA_WINDOW], c.areaWindow) << c.name;
    EXPECT_EQ(r.description, c.description) << c.name;
    // The same line read as a text in memory must give the same entry. The INCLUDE rows are left
    // out because a text without a directory follows no includes.
    if (c.top.starts_with("COLOR")) {
      ColorSet text = Defaults();
      ApplyColorText(c.top, text);
      EXPECT_EQ(text[AREA_WINDOW], c.areaWindow) << c.name << " (as a text)";
    }
  }
}

// A file already open is read from where it stands, as the file at the path
// given (its includes taken from there), and its description is not looked for.
TEST(ColorFileReader, AnOpenFileIsReadAsTheFileAtItsPath) {
  ScratchDir dir;
  // The included file lies in sub, beside the top file. It is found only if the directory is taken
  // from the path handed to ApplyOpenFile.
  dir.Write("sub/inc.cfg", "COLOR AREA BORDER YELLOW ON BLUE\n");
  std::string top =
      dir.Write("sub/top.cfg", "; DESCRIPTION: Harbour\nCOLOR AREA WINDOW WHITE ON BLUE\nINCLUDE inc.cfg\n");
  os::ReadOnlyFile file(top);
  ColorSet set = Defaults();
  ColorFileReader reader(set);
  ASSERT_EQ(reader.ApplyOpenFile(file, top), 0);
  EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0}));
  EXPECT_EQ(set[AREA_BORDER], (ColorEntry{14, 1, 0}));
  // One element comes from the file itself and one from the included file, so the count covers
  // both.
  EXPECT_EQ(reader.ElementsSet(), 2);
  EXPECT_FALSE(reader.Description());
  EXPECT_TRUE(reader.Notes().empty());

  // Opening a file that is not there is no error yet at this point. The failure comes out as the
  // result of ApplyOpenFile, which returns the errno value, while success is 0.
  os::ReadOnlyFile gone(dir.Path() + "gone.cfg");
  ColorFileReader again(set);
  EXPECT_EQ(again.ApplyOpenFile(gone, dir.Path() + "gone.cfg"), ENOENT);
}

// Without a directory to take them from, INCLUDE lines are not followed.
TEST(ColorFileReader, TextAloneFollowsNoInclude) {
  ScratchDir dir;
  // The file exists and the INCLUDE line gives its full path. The default entry therefore shows
  // that the line was passed over, not that the file could not be found.
  dir.Write("inc.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
  ColorSet set = Defaults();
  ApplyColorText("INCLUDE " + dir.Path() + "inc.cfg\n", set);
  EXPECT_EQ(set[1], (ColorEntry{7, 0, 0}));
}

// Sets an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is removed again instead of being set to an empty
    // string, since getenv tells the two apart.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would put the old value back a second time, at the end of its own life, and could undo
  // a change made in between.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, and the destructor uses it again, so the name must live as long as
  // the object. The string literals passed in this file do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ColorFileReader, NestedIncludes) {
  ScratchDir dir;
  // The variables are declared after the directory they point into. Objects are destroyed in
  // reverse order, so the environment is put back before the directory object goes.
  ScopedEnv home("HOME", dir.Path() + "home");
  ScopedEnv var("TINTMILL_TEST_SETS", dir.Path() + "sets");
  // A relative path is taken from the directory of the first file, also
  // inside an included file: b.cfg is the top file's neighbour, not sub/b.cfg.
  dir.Write("top.cfg",
            "COLOR AREA WINDOW WHITE ON BLUE\r\n"
            "include sub/a.cfg\r\n"
            "COLOR AREA TITLE YELLOW\r\n"  // the paper carried over from b.cfg
            "INCLUDE %TINTMILL_TEST_SETS%/c.cfg ; a comment\r\n"
            "INCLUDE ~/h.cfg\r\n"
            "INCLUDE \"with blank.cfg\"\r\n"
            "INCLUDE missing.cfg\r\n"
            "COLOR AREA HIGHLIGHT LRED ON RED\r\n");
  dir.Write("sub/a.cfg", "COLOR AREA BORDER LGREEN ON BLACK\nINCLUDE b.cfg\n");
  // A decoy: if the path were taken from the including file's directory, AREA SELECTOR would end
  // as {4, 4, 0} and not as {15, 3, 0}.
  dir.Write("sub/b.cfg", "COLOR AREA SELECTOR RED ON RED\n");
  // The second line names no element, but its paper still carries over. Back in top.cfg, AREA
  // TITLE YELLOW has no paper and takes MAGENTA, which gives {14, 5, 0}.
  dir.Write("b.cfg", "COLOR AREA SELECTOR WHITE ON CYAN\nCOLOR NOSUCH ELEMENT RED ON MAGENTA\n");
  dir.Write("sets/c.cfg", "COLOR MENU WINDOW BLACK ON GREEN\n");
  dir.Write("home/h.cfg", "COLOR MENU BORDER LCYAN ON BLUE\n");
  dir.Write("with blank.cfg", "COLOR MENU TITLE LBLUE ON BLACK\n");

  ColorSet set = Defaults();
  ColorFileReading r = ReadColorFileAt(dir.Path() + "top.cfg", set);
  ASSERT_EQ(r.error, 0);
  EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0}));
  EXPECT_EQ(set[AREA_BORDER], (ColorEntry{10, 0, 0}));
  EXPECT_EQ(set[AREA_SELECTOR], (ColorEntry{15, 3, 0}));
  EXPECT_EQ(set[AREA_TITLE], (ColorEntry{14, 5, 0}));
  EXPECT_EQ(set[MENU_WINDOW], (ColorEntry{0, 2, 0}));
  EXPECT_EQ(set[MENU_BORDER], (ColorEntry{11, 1, 0}));
  EXPECT_EQ(set[MENU_TITLE], (ColorEntry{9, 0, 0}));
  EXPECT_EQ(set[AREA_HIGHLIGHT], (ColorEntry{12, 4, 0}));
  // Four AREA elements from top.cfg and its neighbours, WINDOW, BORDER, SELECTOR and TITLE, the
  // three MENU ones and AREA HIGHLIGHT make 8. NOSUCH ELEMENT is not counted.
  EXPECT_EQ(r.elementsSet, 8);
  ASSERT_EQ(r.notes.size(), 1u);
  // The note gives the full path that was tried, not the word in the file. The missing file does
  // not stop the reading, as AREA HIGHLIGHT comes after it and is set.
  EXPECT_EQ(r.notes[0], "INCLUDE " + dir.Path() + "missing.cfg skipped: " + ReasonOf(ENOENT));
}

TEST(ColorFileReader, IncludesNestAtMostEightDeep) {
  ScratchDir dir;
  // d0 includes d1, ..., d8 includes d9: d1 to d8 are read, d9 is not.
  for (int k = 0; k <= 9; ++k)
    dir.Write("d" + std::to_string(k),
              "COLOR AREA BTYPE " + std::to_string(k) + "\nINCLUDE d" + std::to_string(k + 1) + "\n");
  ColorSet set = Defaults();
  ColorFileReading r = ReadColorFileAt(dir.Path() + "d0", set);
  // Each file sets the border type to its own number before it includes the next, so the value
  // left at the end is the number of the deepest file read. 9 would mean one level too many.
  EXPECT_EQ(set[AREA_BTYPE].Foreground, 8);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find(dir.Path() + "d9 skipped"), std::string::npos) << r.notes[0];

  // A file that includes itself ends there too.
  dir.Write("loop", "COLOR AREA WINDOW WHITE ON BLUE\nINCLUDE loop\n");
  // The set and the reading are used again, so both are replaced here; AREA WINDOW can then come
  // from the loop file alone.
  set = Defaults();
  r = ReadColorFileAt(dir.Path() + "loop", set);
  EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0}));
  EXPECT_EQ(r.notes.size(), 1u);
}

// However the files include themselves or each other, each is read a
// bounded number of times and every note is kept once.
TEST(ColorFileReader, ReadingsAreBounded) {
  struct Case {
    const char* name;
    // A text that begins with "-> " is not written as a file but makes a symbolic link to the name
    // after it. That covers a file which reaches itself under another name.
    std::vector<std::pair<std::string, std::string>> files;  // the first one is read
    std::vector<std::string> notes;                          // D/ stands for the directory
    std::vector<int> elements = {AREA_WINDOW};               // set to white on blue
  };
  const std::string blue = "COLOR AREA WINDOW WHITE ON BLUE\n";
  auto lines = [](const std::string& line, int n) { return Repeat(line + "\n", n); };
  const std::string again = " skipped: it is already being read";
  // The limit is on INCLUDE lines met in the whole reading, refused ones too: 1,000 lines that
  // name the file itself use it up although none of them is followed. The note names the first
  // file, even where the lines stand in an included one, as in the row with sub.cfg.
  const std::string capped = ": more than 256 INCLUDE lines; the rest are not followed";
  const Case cases[] = {
      {"a file that includes itself 5 times",
       {{"bomb.cfg", blue + lines("INCLUDE bomb.cfg", 5)}},
       {"INCLUDE D/bomb.cfg" + again}},
      {"a file that includes itself 1,000 times",
       {{"bomb.cfg", blue + lines("INCLUDE bomb.cfg", 1000)}},
       {"INCLUDE D/bomb.cfg" + again, "D/bomb.cfg" + capped}},
      {"itself as ./bomb.cfg",
       {{"bomb.cfg", blue + lines("INCLUDE ./bomb.cfg", 1000)}},
       {"INCLUDE D/./bomb.cfg" + again, "D/bomb.cfg" + capped}},
      {"itself through a link",
       {{"bomb.cfg", blue + lines("INCLUDE link.cfg", 5)}, {"link.cfg", "-> bomb.cfg"}},
       {"INCLUDE D/link.cfg" + again}},
      {"the link read first",
       {{"link.cfg", "-> bomb.cfg"}, {"bomb.cfg", blue + lines("INCLUDE bomb.cfg", 5)}},
       {"INCLUDE D/bomb.cfg" + again}},
      {"two files that include each other",
       {{"a.cfg", lines("INCLUDE b.cfg", 5)}, {"b.cfg", blue + lines("INCLUDE a.cfg", 5)}},
       {"INCLUDE D/a.cfg" + again}},
      {"two files that include each other 1,000 times",
       {{"a.cfg", lines("INCLUDE b.cfg", 1000)}, {"b.cfg", blue + lines("INCLUDE a.cfg", 1000)}},
       {"INCLUDE D/a.cfg" + again, "D/a.cfg" + capped}},
      {"the 256th INCLUDE line is followed",
       {{"top.cfg", lines("INCLUDE empty.cfg", 255) + "INCLUDE set.cfg\n"}, {"empty.cfg", ""}, {"set.cfg", blue}},
       {}},
      {"the 257th is not, and COLOR lines after it are still read",
       {{"top.cfg", lines("INCLUDE empty.cfg", 256) + "INCLUDE set.cfg\n" + "COLOR AREA BORDER WHITE ON BLUE\n"},
        {"empty.cfg", ""},
        {"set.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n"}},
       {"D/top.cfg" + capped},
       {AREA_BORDER}},
      {"the INCLUDE lines of included files count too",
       {{"top.cfg", "INCLUDE sub.cfg\n" + blue}, {"sub.cfg", lines("INCLUDE empty.cfg", 300)}, {"empty.cfg", ""}},
       {"D/top.cfg" + capped}},
      {"INCLUDE lines in a false branch do not count",
       {{"top.cfg", "IF DOS\n" + lines("INCLUDE empty.cfg", 300) + "ENDIF\nINCLUDE set.cfg\n"},
        {"empty.cfg", ""},
        {"set.cfg", blue}},
       {}},
      {"the same missing file noted once",
       {{"top.cfg", blue + lines("INCLUDE gone.cfg", 3)}},
       {"INCLUDE D/gone.cfg skipped: " + ReasonOf(ENOENT)}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    for (const auto& [name, text] : c.files) {
      // The three characters "-> " are cut off. The rest is a relative target, which the system
      // resolves from the link's own directory, so it finds the file beside it.
      if (text.starts_with("-> "))
        std::filesystem::create_symlink(text.substr(3), dir.Path() + name);
      else
        dir.Write(name, text);
    }
    ColorSet set = Defaults();
    ColorFileReading r = ReadColorFileAt(dir.Path() + c.files[0].first, set);
    ASSERT_EQ(r.error, 0) << c.name;
    std::vector<std::string> notes;
    // The note is taken by value because the placeholder is replaced in it, while the table is
    // const. "D/" stands for the path with its slash at the end, as dir.Path() gives it.
    for (std::string note : c.notes) {
      // The scratch directory's own name may hold "D/": look on after each one put in.
      for (size_t at = 0; (at = note.find("D/", at)) != std::string::npos; at += dir.Path().size())
        note.replace(at, 2, dir.Path());
      notes.push_back(note);
    }
    // The whole list is compared, so the order counts as well, and a note repeated for the same
    // file would fail the case.
    EXPECT_EQ(r.notes, notes) << c.name;
    ColorSet want = Defaults();
    for (int e : c.elements) want[e] = ColorEntry{15, 1, 0};
    // The check over elements 1 to kElementCount also shows what was not read. In the row with the
    // 257th INCLUDE line, AREA WINDOW must keep its default while AREA BORDER after it is set.
    for (int i = 1; i <= kElementCount; ++i) EXPECT_EQ(set[i], want[i]) << c.name << ": " << ElementKeyword(i);
  }
}

// At most 20 notes are shown, then how many more there were.
TEST(ColorFileReader, NotesAreCappedAtTwenty) {
  // 20 notes are kept and one more line sums up the rest, so the list has at most 21 entries. With
  // 25 missing files the rest is 5. With 1,000, the first 256 lines give a note each and the limit
  // on INCLUDE lines adds one, 257 in all, which leaves 237.
  struct Case {
    int missing;       // INCLUDE lines of files that are not there, each another
    std::string last;  // the last note
    size_t count;      // how many there are
  };
  const Case cases[] = {
      {20, "INCLUDE D/m20.cfg skipped: ", 20}, {21, "and 1 more note", 21},      {25, "and 5 more notes", 21},
      {256, "and 236 more notes", 21},         {1000, "and 237 more notes", 21},  // the cap note among them
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    std::string text;
    for (int k = 1; k <= c.missing; ++k) text += "INCLUDE m" + std::to_string(k) + ".cfg\n";
    dir.Write("top.cfg", text + "COLOR AREA WINDOW WHITE ON BLUE\n");
    ColorSet set = Defaults();
    ColorFileReading r = ReadColorFileAt(dir.Path() + "top.cfg", set);
    // This must stop the test on failure, because back() and notes[0] below are undefined on an
    // empty list.
    ASSERT_EQ(r.notes.size(), c.count) << c.missing;
    std::string last = c.last;
    // "INCLUDE D/" is 10 characters long, and what follows is kept. Only the row with 20 files
    // ends in an ordinary note, so it alone needs the directory and the reason filled in.
    if (last.starts_with("INCLUDE D/")) last = "INCLUDE " + dir.Path() + last.substr(10) + ReasonOf(ENOENT);
    EXPECT_EQ(r.notes.back(), last) << c.missing;
    EXPECT_EQ(r.notes[0], "INCLUDE " + dir.Path() + "m1.cfg skipped: " + ReasonOf(ENOENT));
    // The COLOR line stands after all the INCLUDE lines, also after those beyond the limit, so
    // neither many failures nor the limit ends the reading of the file.
    EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0})) << c.missing;
  }
}

// An INCLUDE argument too long to name a file is noted by its beginning.
TEST(ColorFileReader, AnIncludeTooLongToBeAPath) {
  ScratchDir dir;
  // 10,000 characters are more than the system takes for a path, so opening fails with
  // ENAMETOOLONG. The note keeps 80 of them, after the directory, followed by three dots.
  std::string name(10'000, 'n');
  dir.Write("top.cfg", "INCLUDE " + name + "\nCOLOR AREA WINDOW WHITE ON BLUE\n");
  ColorSet set = Defaults();
  ColorFileReading r = ReadColorFileAt(dir.Path() + "top.cfg", set);
  EXPECT_EQ(r.notes, (std::vector<std::string>{"INCLUDE " + dir.Path() + std::string(80, 'n') +
                                               "... skipped: " + ReasonOf(ENAMETOOLONG)}));
  EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0}));
}

// The description is the first file's own, found in the same reading.
TEST(ColorFileReader, TheDescriptionOfTheFileRead) {
  struct Case {
    const char* name;
    std::string top;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"none", "COLOR AREA WINDOW WHITE ON BLUE\n", std::nullopt},
      {"after the COLOR lines", "COLOR AREA WINDOW WHITE ON BLUE\r\n; DESCRIPTION: Harbour\r\n", "Harbour"},
      {"blanks after the ;", ";   DESCRIPTION: Night sky\n", "Night sky"},
      {"the first of two", "; DESCRIPTION: One\n; DESCRIPTION: Two\n", "One"},
      {"not an included file's", "INCLUDE inc.cfg\n", std::nullopt},
      {"its own, after the include", "INCLUDE inc.cfg\n; DESCRIPTION: Mine\n", "Mine"},
      {"no label without the colon and blank", "; DESCRIPTION:x\n", std::nullopt},
      {"a last line without its end", "; DESCRIPTION: End", "End"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.Write("top.cfg", c.top);
    // The included file has a description of its own, so a reader that took the first one it met
    // in any file would give "Included" in the two INCLUDE rows.
    dir.Write("inc.cfg", "; DESCRIPTION: Included\n");
    ColorSet set = Defaults();
    EXPECT_EQ(ReadColorFileAt(dir.Path() + "top.cfg", set).description, c.expected) << c.name;
    // The search in a text alone must agree with the one made while the file is read. It sees just
    // the top file's text, so included files play no part.
    EXPECT_EQ(ColorFileDescription(c.top), c.expected) << c.name;
  }
}

TEST(ColorFileReader, OnlyRegularFilesAreRead) {
  ScratchDir dir;
  // Opening a FIFO for reading normally blocks until a writer comes, and none comes here. A reader
  // that simply opened it would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((dir.Path() + "fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(dir.Path() + "subdir");
  dir.Write("top.cfg", "INCLUDE fifo\nINCLUDE subdir\nCOLOR AREA WINDOW WHITE ON BLUE\n");
  ColorSet set = Defaults();
  ColorFileReading r = ReadColorFileAt(dir.Path() + "top.cfg", set);
  // The COLOR line comes after both refused files, so its colours show that the reading went on
  // past them.
  EXPECT_EQ(set[AREA_WINDOW], (ColorEntry{15, 1, 0}));
  EXPECT_EQ(r.notes, (std::vector<std::string>{"INCLUDE " + dir.Path() + "fifo skipped: not a regular file",
                                               "INCLUDE " + dir.Path() + "subdir skipped: not a regular file"}));
  EXPECT_TRUE(r.opened);
  for (const char* name : {"fifo", "subdir"}) {
    r = ReadColorFileAt(dir.Path() + name, set);
    EXPECT_TRUE(r.notRegular) << name;
    // The kind of file is told by notRegular; error only has to be other than 0, so that a caller
    // who looks at nothing else still sees a failure.
    EXPECT_NE(r.error, 0) << name;
    EXPECT_FALSE(r.opened) << name;
  }
  r = ReadColorFileAt(dir.Path() + "missing", set);
  EXPECT_FALSE(r.notRegular);
  EXPECT_EQ(r.error, ENOENT);
  EXPECT_FALSE(r.opened);
  // The path goes through a regular file as if it were a directory, which gives ENOTDIR and not
  // ENOENT. The reason of the failure must be passed on as it is.
  r = ReadColorFileAt(dir.Path() + "top.cfg/x", set);
  EXPECT_EQ(r.error, ENOTDIR);
  EXPECT_FALSE(r.opened);
}

// The line of the modes without a screen, for a colour file they cannot read.
TEST(ColorFileReader, UnreadableLine) {
  // os::kNotRegular takes the place of an errno value and gets a sentence of its own. A real errno
  // value, as in the next case, is written as the path, a colon and the system's reason.
  EXPECT_EQ(ColorFileUnreadableLine("/d/Tintmill.Cfg", os::kNotRegular),
            "TINTMILL: /d/Tintmill.Cfg is not a regular file; using the built-in colours");
  EXPECT_EQ(ColorFileUnreadableLine("/d/Tintmill.Cfg", EACCES),
            "TINTMILL: /d/Tintmill.Cfg: " + ReasonOf(EACCES) + "; using the built-in colours");
}

class ReadColorFileTest : public HeadlessTest {};

TEST_F(ReadColorFileTest, ReadsTheFileWhateverItsLetterCase) {
  ScratchDir dir;
  // The name on disk is in capitals and the call below asks for "Tintmill.Cfg". On a file system
  // that tells the cases apart, an open by the exact name would fail.
  dir.Write("TINTMILL.CFG", "COLOR AREA WINDOW WHITE ON BLUE\r\n");
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  ReadColorFile("Tintmill.Cfg");
  EXPECT_EQ(Program().Colors[1], (ColorEntry{15, 1, 0}));
  EXPECT_TRUE(Backend().Tones().empty());
  // A successful reading needs no screen, so neither a bell nor a screen session may have been
  // started by it.
  EXPECT_FALSE(Backend().InSession());
}

// The file this program writes, read at start-up: the GoldED+ block gives
// the working set those elements' own values, the others stay not set, and
// a not-set one left over from before the reading (the built-in set has
// none) is taken back by its parent's line.
TEST_F(ReadColorFileTest, TheWorkingSetTakesGoldedPlusOwnValues) {
  ScratchDir dir;
  ColorSet written;
  SetDefaultColors(written);
  written[READER_WINDOW] = {LGREY, BLUE, 0};
  // A GoldED+ element is given its value through SetOwn, which marks it as set. The comparison at
  // the end covers that mark together with the colours.
  written.SetOwn(READER_TAGLINE, {YELLOW, BLUE, 1});
  written.SetOwn(MENU_UNSENTHIGH, {LRED, BLACK, 0});
  dir.Write("Tintmill.Cfg", ColorFileText(written, "Harbour"));
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  // An own value left in the working set before the reading. STYLECODE U follows READER WINDOW, so
  // the READER WINDOW line of the file has to take it back; if it stayed, the sets would differ at
  // the end.
  Program().Colors.SetOwn(STYLECODE_U, {RED, RED, 0});
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadColorFile("Tintmill.Cfg"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(Program().Colors == written);
}

TEST_F(ReadColorFileTest, FollowsIncludesAndNotesThoseItCannotRead) {
  ScratchDir dir;
  // AREA BORDER has no paper of its own. It takes the blue one from more.cfg, and the failed
  // INCLUDE in between must not reset it, so {15, 1, 0} is expected.
  dir.Write("Tintmill.Cfg", "INCLUDE more.cfg\r\nINCLUDE gone.cfg\r\nCOLOR AREA BORDER WHITE\r\n");
  dir.Write("more.cfg", "COLOR AREA WINDOW WHITE ON BLUE\r\n");
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadColorFile("Tintmill.Cfg"));
  // The note goes to standard error with the program's name in front, and ReadColorFile still
  // returns true, since only the included file was missing.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "TINTMILL: INCLUDE " + dir.Path() + "gone.cfg skipped: " + ReasonOf(ENOENT) + "\n");
  EXPECT_EQ(Program().Colors[AREA_WINDOW], (ColorEntry{15, 1, 0}));
  EXPECT_EQ(Program().Colors[AREA_BORDER], (ColorEntry{15, 1, 0}));  // the paper of the included line
}

TEST_F(ReadColorFileTest, NotARegularFileCountsAsMissing) {
  ScratchDir dir;
  // The name is right but it belongs to a FIFO. The call has to return false without waiting for a
  // writer.
  ASSERT_EQ(::mkfifo((dir.Path() + "Tintmill.Cfg").c_str(), 0644), 0);
  Program().ProgramDir = dir.Path();
  EXPECT_FALSE(ReadColorFile("Tintmill.Cfg"));
}

// Looks at the screen the first time the program waits for a key.
struct PeekingBackend : screen::HeadlessBackend {
  using HeadlessBackend::HeadlessBackend;
  // Holds a whole copy of the screen. It is empty until the first wait for a key, which lets the
  // test tell that no wait took place from a blank screen.
  std::optional<screen::Video> seen;
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    // Just the first wait is kept. By the time the test can look, the box has been closed and the
    // screen restored, so a later copy could show the wrong state.
    if (!seen) seen = screen::VideoMemory();
    return HeadlessBackend::WaitKey(timeoutMs);
  }
};

TEST_F(ReadColorFileTest, MissingFileShowsTheErrorBoxAndLeavesTheKey) {
  // The key comes after a wait of 2 seconds, so the box has to stay open and wait for it. The
  // backend is a local object handed over by address and must live as long as the screen uses it.
  PeekingBackend peek("<wait 2000ms>x");
  screen::UseBackend(&peek);
  ScratchDir dir;
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  // Text in row 12, inside the area the box covers, with an attribute of its own. It shows later
  // that characters and colours both come back.
  screen::WriteText({12, 30}, "beneath", 0x1E);
  EXPECT_FALSE(ReadColorFile("Tintmill.Cfg"));
  ShowColorFileMissing();

  // This stops the test if no key was waited for, because the next line would otherwise read an
  // empty optional.
  ASSERT_TRUE(peek.seen);
  const screen::Video& box = *peek.seen;
  // The lengths follow from the frame, columns 10 to 70. Between the corners lie 59 cells: 27 + 5
  // + 27 with "ERROR", and 23 + 13 + 23 with "Press any key".
  std::string rule27, rule23;
  for (int i = 0; i < 27; ++i) rule27 += "═";
  for (int i = 0; i < 23; ++i) rule23 += "═";
  EXPECT_EQ(screen::RowText(box, 8, 10, 70), "╒" + rule27 + "ERROR" + rule27 + "╕");
  EXPECT_EQ(screen::RowText(box, 9, 11, 57), " TINTMILL could not find the file TINTMILL.CFG ");
  EXPECT_EQ(screen::RowText(box, 10, 12, 59), "TINTMILL will start with a very boring colorset ");
  EXPECT_EQ(screen::RowText(box, 11, 12, 67), "You will probably still be able to load a configuration ");
  EXPECT_EQ(screen::RowText(box, 12, 11, 69), std::string(59, ' '));
  EXPECT_EQ(screen::RowText(box, 13, 12, 62), "If not, well then you have a lot of work to do :-) ");
  EXPECT_EQ(screen::RowText(box, 15, 10, 70), "╘" + rule23 + "Press any key" + rule23 + "╛");
  EXPECT_EQ(box.at({8, 10}).attr, 0x0C);  // MENU BORDER
  // The left corner is in column 10 and 27 rule cells follow, so the header begins in column 38
  // and its five letters end in 42. Column 43 has the border's colour again.
  EXPECT_EQ(box.at({8, 38}).attr, 0x0E);  // the header in MENU TITLE, columns 38 to 42
  EXPECT_EQ(box.at({8, 42}).attr, 0x0E);
  EXPECT_EQ(box.at({8, 43}).attr, 0x0C);
  EXPECT_EQ(box.at({9, 12}).attr, 0x07);   // MENU WINDOW
  EXPECT_EQ(box.at({15, 34}).attr, 0x07);  // "Press any key" in the window colour
  EXPECT_EQ(box.at({16, 12}).attr, 0x07);  // no shadow
  EXPECT_EQ(box.cursorShape, screen::CursorShape::Hidden);

  // The bell is four tones, falling from 2000 to 500 in steps of 500, with the same length of 50.
  // The order is part of the check.
  EXPECT_EQ(peek.Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
  // The box is on the screen when its bell rings, not after it.
  ASSERT_EQ(peek.ShownAtTones().size(), 1u);
  // The four tones have one stored screen between them, and it must already hold the message.
  // Ringing before the box is drawn would fail here.
  EXPECT_NE(peek.ShownAtTones()[0].find("TINTMILL could not find the file TINTMILL.CFG"), std::string::npos)
      << peek.ShownAtTones()[0];
  EXPECT_TRUE(peek.Delays().empty()) << "the box opens without the exploding effect";
  EXPECT_EQ(peek.SessionStarts(), 1);
  // The box is gone, what lay beneath is back, and the key is still there.
  EXPECT_EQ(Row(12, 30, 36), "beneath");
  EXPECT_EQ(Cell(12, 30).attr, 0x1E);
  // The top left corner of the frame stood in these cells, so blanks show that the frame is gone
  // as well as the text.
  EXPECT_EQ(Row(8, 10, 12), "   ");
  // The box waits for the key without taking it. The caller can still read the 'x', so a key
  // pressed at the box also counts for what comes next.
  ASSERT_TRUE(screen::KeyPressed());
  EXPECT_EQ(screen::ReadKey(), 'x');
}

}  // namespace
}  // namespace tintmill
