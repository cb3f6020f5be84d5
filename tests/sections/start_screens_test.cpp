// The two start screens cell by cell against their geometry, the countdown
// of the own screen on the test clock, and the box letters of its logo.
#include "sections/start_screens.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/colorset.h"
#include "screen/kit.h"
#include "state/clock.h"
#include "state/state.h"
#include "support/start_picture.h"

namespace tintmill {
namespace {

using testing::Picture;

// Checks the two start screens by the cells they leave on a headless screen of 25 rows and 80
// columns. Apart from the late-clock test, each test sets a key script and the start colours,
// changes single colours if it needs to, and only then paints, so that the painter sees the
// change. Whole screens are compared with a Picture built from the box geometry. The countdown is
// judged by its digit, the clock text and the milliseconds that passed on the backend. The frame
// characters are shared screen state, which is why one test plants its own before painting.
class StartScreensTest : public testing::EditorTest {
 protected:
  void BeginWithColors(const std::string& script) {
    Begin(script);
    testing::UseStartColors();
  }
  // Compares every cell with the picture; `skip` cells are checked by the caller.
  void ExpectPicture(const Picture& want, const testing::CellSet& skip = {}) {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) {
        if (skip.count({r, c})) continue;
        const screen::Cell& got = Cell(r, c);
        // An empty glyph or a negative attribute in the picture leaves that half of the cell
        // unchecked, so a picture can fix a cell's colour and leave its text open.
        if (!want.GlyphAt(r, c).empty()) {
          EXPECT_EQ(testing::GlyphOf(got), want.GlyphAt(r, c)) << "(" << r << "," << c << ")";
        }
        if (want.AttrAt(r, c) >= 0) {
          EXPECT_EQ(got.attr, want.AttrAt(r, c)) << "(" << r << "," << c << ")";
        }
      }
  }
};

using testing::GoldedPicture;

TEST_F(StartScreensTest, GoldedMockupWithEachBorderType) {
  for (int type = 0; type <= 3; ++type) {
    BeginWithColors("");
    screen::FillCells({1, 1}, 80, 'x', 0x4F);
    Program().Colors[BRAG_BTYPE].Foreground = static_cast<uint8_t>(type);
    PaintGoldedStartScreen();
    SCOPED_TRACE("border type " + std::to_string(type));
    ExpectPicture(GoldedPicture(type));
    // The order is top-left, top-right, bottom-left, bottom-right, horizontal, vertical, read back
    // from the brag box. A paint must leave its border type's characters selected, as later frames
    // are drawn with them.
    EXPECT_EQ(screen::CurrentFrameChars(), (screen::FrameChars{Cell(3, 49).ch, Cell(3, 77).ch, Cell(9, 49).ch,
                                                               Cell(9, 77).ch, Cell(3, 50).ch, Cell(4, 49).ch}));
  }
}

TEST_F(StartScreensTest, BorderTypeOutsideTheTableKeepsTheLastFrameCharacters) {
  for (int type : {4, 9, 255}) {
    BeginWithColors("");
    Program().Colors[BRAG_BTYPE].Foreground = static_cast<uint8_t>(type);
    // Six different digits, so that a character used in the wrong position shows up.
    screen::SetFrameChars({'1', '2', '3', '4', '5', '6'});
    PaintGoldedStartScreen();
    SCOPED_TRACE("border type " + std::to_string(type));
    Picture p = GoldedPicture(0);
    for (const testing::Box& b : {testing::kBragBox, testing::kNoticeBox}) {
      // The brag box spans columns 49 to 77, so its top row is 1, then 77 - 49 - 1 = 27 fives,
      // then 2. Only the frames of the type 0 picture are overwritten; the rest must still match.
      p.Put(b.top, b.left, "1" + std::string(static_cast<size_t>(b.right - b.left - 1), '5') + "2",
            testing::kBorderAttr);
      p.Put(b.bottom, b.left, "3" + std::string(static_cast<size_t>(b.right - b.left - 1), '5') + "4",
            testing::kBorderAttr);
      for (int r = b.top + 1; r < b.bottom; ++r) {
        p.Put(r, b.left, "6", testing::kBorderAttr);
        p.Put(r, b.right, "6", testing::kBorderAttr);
      }
    }
    ExpectPicture(p);
  }
}

TEST_F(StartScreensTest, BackgroundOutsideTheBoxesAndShadowsIsExactlyTheShadeInItsColour) {
  BeginWithColors("");
  PaintGoldedStartScreen();
  testing::CellSet covered;
  for (const testing::Box& b : {testing::kLogoBox, testing::kBragBox, testing::kNoticeBox}) {
    covered.merge(testing::BoxCells(b));
    covered.merge(testing::ShadowCells(b));
  }
  int background = 0;
  for (int r = 2; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) {
      bool inBoxes = covered.count({r, c}) > 0;
      bool shade = Cell(r, c).ch == 0xB1 && Cell(r, c).attr == testing::kBackgroundAttr;
      EXPECT_EQ(shade, !inBoxes) << "(" << r << "," << c << ")";
      background += shade;
    }
  // Rows 2 to 24 hold 23 * 80 = 1840 cells. Cells shared by a box and a shadow are in the set
  // once, so the subtraction holds.
  EXPECT_EQ(background, 23 * 80 - static_cast<int>(covered.size()));
}

TEST_F(StartScreensTest, BlinkingElementsPaintWithTheBlinkBit) {
  BeginWithColors("");
  Program().Colors[BACKGROUND_WINDOW].Blink = 1;
  Program().Colors[BRAG_TITLE].Blink = 1;
  PaintGoldedStartScreen();
  EXPECT_EQ(Cell(2, 1).attr, testing::kBackgroundAttr | 0x80);
  EXPECT_EQ(Cell(24, 80).attr, testing::kBackgroundAttr | 0x80);
  EXPECT_EQ(Cell(5, 12).attr, testing::kTitleAttr | 0x80);
  EXPECT_EQ(Cell(5, 3).attr, testing::kBlockAttr);
}

// The own screen: the same picture with its own texts; the title layer is
// checked against the rules of the box letters.
TEST_F(StartScreensTest, OwnStartScreenWithItsLogo) {
  BeginWithColors("x");
  Program().Colors[BRAG_BTYPE].Foreground = 1;
  ShowStartScreen();
  Picture p = testing::StartPicture(testing::FrameGlyphs(1));
  // These 17 characters end at column 18, the four cells from 19 have no fixed text, and the
  // string at 23 puts its 9 at column 44, where the countdown tests read the digit.
  p.Put(25, 2, "TINTMILL 1.00  │ ", testing::kStatusAttr);
  p.Any(25, 19, 4, testing::kStatusAttr);
  p.Put(25, 23, " - Press key or wait 9 seconds", testing::kStatusAttr);
  p.Put(25, 72, "12:34:56", testing::kStatusAttr);
  EXPECT_EQ(Row(25, 44, 44), "9");
  testing::CellSet title;
  for (auto cell : testing::BoxCells(testing::kLogoBox))
    if (Cell(cell.first, cell.second).attr == testing::kTitleAttr) title.insert(cell);
  ExpectPicture(p, title);
  ASSERT_FALSE(title.empty());

  const std::set<std::string> allowed = {"╓", "╖", "╙", "╜", "║", "╟", "╢", "╨", "─", " "};
  std::map<int, int> firstColumn;
  for (auto [r, c] : title) {
    std::string glyph = testing::GlyphOf(Cell(r, c));
    EXPECT_TRUE(allowed.count(glyph)) << glyph << " at (" << r << "," << c << ")";
    EXPECT_TRUE(r >= 4 && r <= 8) << r;
    EXPECT_TRUE(c >= 10 && c <= 26) << c;
    if (r == 4) {
      EXPECT_EQ(glyph, "╓") << "ascender tops only on row 4, column " << c;
    }
    // The first cell met in a row is its leftmost only because the set is walked by row and then
    // by column.
    if (!firstColumn.count(r)) firstColumn[r] = c;
  }
  for (int r = 5; r <= 7; ++r) EXPECT_EQ(firstColumn[r], 11) << "letter row " << r;
}

TEST_F(StartScreensTest, BothScreensLeaveRow1Blank) {
  for (bool own : {false, true}) {
    BeginWithColors("x");
    screen::FillCells({1, 1}, 80, 'x', 0x4F);
    own ? ShowStartScreen() : PaintGoldedStartScreen();
    EXPECT_EQ(Row(1), std::string(80, ' ')) << own;
  }
}

TEST_F(StartScreensTest, CountdownStepsOncePerChangeOfTheSeconds) {
  struct Case {
    const char* script;
    const char* digit;
    const char* clock;
    int64_t minMs, maxMs;
  } cases[] = {
      {"x", "9", "12:34:56", 0, 10},  // a key waiting before: one pass
      {"<wait 500ms>x", "9", "12:34:56", 500, 510},
      {"<wait 1500ms>x", "8", "12:34:57", 1500, 1510},
      {"<wait 3500ms>x", "6", "12:34:59", 3500, 3510},
      {"<wait 8500ms>x", "1", "12:35:04", 8500, 8510},
      {"", "0", "12:35:05", 9000, 9010},  // unattended: 9 down to 0
  };
  // The clock starts at 12:34:56.000. A key after 3500 ms has seen three changes of the second, so
  // the digit is 9 - 3 = 6 and the clock shows 12:34:59.
  for (const Case& c : cases) {
    BeginWithColors(c.script);
    ShowStartScreen();
    EXPECT_EQ(Row(25, 44, 44), c.digit) << c.script;
    EXPECT_EQ(Row(25, 72, 79), c.clock) << c.script;
    EXPECT_EQ(Cell(25, 44).attr, testing::kStatusAttr) << c.script;
    EXPECT_GE(Backend().ElapsedMs(), c.minMs) << c.script;
    EXPECT_LE(Backend().ElapsedMs(), c.maxMs) << c.script;
    EXPECT_TRUE(Backend().ScriptDone()) << c.script;
    EXPECT_FALSE(screen::KeyPressed()) << c.script << ": the key is discarded";
  }
}

TEST_F(StartScreensTest, CountdownSleepsBetweenPasses) {
  BeginWithColors("");
  ShowStartScreen();
  // One presentation a second, not a poll loop.
  EXPECT_GE(Backend().Presents(), 9);
  EXPECT_LE(Backend().Presents(), 11);
}

TEST_F(StartScreensTest, CountdownStartingLateInASecondEndsSooner) {
  // Starting 700 ms into the second, the first step comes after 300 ms and the other eight take
  // 8000 ms, so the countdown ends at 8300 ms instead of 9000.
  screen::HeadlessBackend late("", (12 * 3600 + 34 * 60 + 56) * 1000LL + 700);
  screen::UseBackend(&late);
  ResetProgramState();
  SetDefaultColors();
  ShowStartScreen();
  EXPECT_EQ(Row(25, 44, 44), "0");
  EXPECT_GE(late.ElapsedMs(), 8300);
  EXPECT_LE(late.ElapsedMs(), 8310);
  // The local backend dies with this test, so the fixture's has to be in use again before it
  // returns.
  screen::UseBackend(&Backend());
}

TEST_F(StartScreensTest, TheKeysTypedAheadAreDiscardedButLaterOnesAreNot) {
  struct Case {
    const char* script;
    int next;  // the next character read after the screen, or -1 for none
  } cases[] = {{"xyz", -1}, {"<F1>", -1}, {"<F1><wait 500ms>z", 'z'}, {"<wait 2500ms>a<wait 100ms><Esc>", 27}};
  for (const Case& c : cases) {
    BeginWithColors(c.script);
    ShowStartScreen();
    if (c.next < 0) {
      EXPECT_TRUE(Backend().ScriptDone()) << c.script;
    } else {
      EXPECT_EQ(ReadKeyWithClock(), c.next) << c.script;
    }
  }
}

}  // namespace
}  // namespace tintmill
