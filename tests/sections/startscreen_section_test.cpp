// The start screens and the startscreen section. The two screens cell by
// cell against their geometry, the countdown of the own screen on the test
// clock and the box letters of its logo; then the section on the GoldED
// start-screen mock-up: which cells each element recolours, the logo's
// layers, the notice over SHADOW, the Enter action and the walk through the
// elements.
#include "sections/startscreen_section.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "support/start_picture.h"

namespace tintmill {
namespace {

using testing::Picture;

// Checks the start screens cell by cell, then drives the section's colour editor with key scripts
// and looks at the recoloured cells and the stored colours. Expected cells come from the box
// geometry or from the attributes in the unedited picture, so the sample colours of the logo's
// layers must differ from each other. A run that ends in Esc returns from the section; a script
// that runs dry leaves an element in editing, which lets a test look at the screen halfway.
// Colours, frame characters and open windows are shared state, so the order of setup, painting and
// running matters.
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
        // Skipped cells are not compared at all, neither glyph nor colour, so the caller has to
        // check them by its own rules.
        if (skip.count({r, c})) continue;
        const screen::Cell& got = Cell(r, c);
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
    EXPECT_EQ(screen::CurrentFrameChars(), (screen::FrameChars{Cell(3, 49).ch, Cell(3, 77).ch, Cell(9, 49).ch,
                                                               Cell(9, 77).ch, Cell(3, 50).ch, Cell(4, 49).ch}));
  }
}

TEST_F(StartScreensTest, BorderTypeOutsideTheTableKeepsTheLastFrameCharacters) {
  // The table holds types 0 to 3. 4 is the first value past it and 255 the largest a byte can
  // store.
  for (int type : {4, 9, 255}) {
    BeginWithColors("");
    Program().Colors[BRAG_BTYPE].Foreground = static_cast<uint8_t>(type);
    // Planted before the paint: a type outside the table selects nothing, so these characters have
    // to survive and appear in both boxes.
    screen::SetFrameChars({'1', '2', '3', '4', '5', '6'});
    PaintGoldedStartScreen();
    SCOPED_TRACE("border type " + std::to_string(type));
    Picture p = GoldedPicture(0);
    for (const testing::Box& b : {testing::kBragBox, testing::kNoticeBox}) {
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
      // Both the glyph and the colour must match. The comparison below works both ways: a
      // background cell without the shade fails, and so does a box or shadow cell that still shows
      // it.
      bool inBoxes = covered.count({r, c}) > 0;
      bool shade = Cell(r, c).ch == 0xB1 && Cell(r, c).attr == testing::kBackgroundAttr;
      EXPECT_EQ(shade, !inBoxes) << "(" << r << "," << c << ")";
      background += shade;
    }
  EXPECT_EQ(background, 23 * 80 - static_cast<int>(covered.size()));
}

TEST_F(StartScreensTest, BlinkingElementsPaintWithTheBlinkBit) {
  BeginWithColors("");
  Program().Colors[BACKGROUND_WINDOW].Blink = 1;
  Program().Colors[BRAG_TITLE].Blink = 1;
  PaintGoldedStartScreen();
  // Bit 7 of an attribute byte is blink. The first and last background cells and a title cell must
  // carry it, while the block cell at (5,3) shows that a neighbouring layer does not pick it up.
  EXPECT_EQ(Cell(2, 1).attr, testing::kBackgroundAttr | 0x80);
  EXPECT_EQ(Cell(24, 80).attr, testing::kBackgroundAttr | 0x80);
  EXPECT_EQ(Cell(5, 12).attr, testing::kTitleAttr | 0x80);
  EXPECT_EQ(Cell(5, 3).attr, testing::kBlockAttr);
}

// The own screen: the same picture with its own texts; the title layer is
// checked against the rules of the box letters.
TEST_F(StartScreensTest, OwnStartScreenWithItsLogo) {
  // The waiting key ends the countdown in its first pass, so the digit is still 9 and the clock
  // still 12:34:56 when the screen is compared.
  BeginWithColors("x");
  Program().Colors[BRAG_BTYPE].Foreground = 1;
  ShowStartScreen();
  Picture p = testing::StartPicture(testing::FrameGlyphs(1));
  p.Put(25, 2, "TINTMILL 1.00  │ ", testing::kStatusAttr);
  p.Any(25, 19, 4, testing::kStatusAttr);
  p.Put(25, 23, " - Press key or wait 9 seconds", testing::kStatusAttr);
  p.Put(25, 72, "12:34:56", testing::kStatusAttr);
  EXPECT_EQ(Row(25, 44, 44), "9");
  testing::CellSet title;
  // The title cells are picked by the colour actually painted. They are left out of the picture
  // comparison, and the assertion that some exist keeps the rules below from passing on an empty
  // set.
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
    if (!firstColumn.count(r)) firstColumn[r] = c;
  }
  // A row without any title cell reads as 0 here, since the map inserts a zero for a missing key,
  // and so fails as well.
  for (int r = 5; r <= 7; ++r) EXPECT_EQ(firstColumn[r], 11) << "letter row " << r;
}

TEST_F(StartScreensTest, BothScreensLeaveRow1Blank) {
  for (bool own : {false, true}) {
    BeginWithColors("x");
    // Junk in row 1 makes a painter that merely skips the row fail; blank cells left from the
    // setup would hide it.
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
  // Showing the digits 9 down to 0 takes about ten presentations; the bounds allow one fewer or
  // one more.
  EXPECT_LE(Backend().Presents(), 11);
}

TEST_F(StartScreensTest, CountdownStartingLateInASecondEndsSooner) {
  // The start time is in milliseconds since midnight, 12:34:56 plus 700. The countdown follows
  // changes of the displayed second, not full seconds since its start, hence 300 + 8 * 1000 = 8300
  // ms.
  screen::HeadlessBackend late("", (12 * 3600 + 34 * 60 + 56) * 1000LL + 700);
  screen::UseBackend(&late);
  ResetProgramState();
  SetDefaultColors();
  ShowStartScreen();
  EXPECT_EQ(Row(25, 44, 44), "0");
  EXPECT_GE(late.ElapsedMs(), 8300);
  EXPECT_LE(late.ElapsedMs(), 8310);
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
    // Keys waiting together are dropped together: all of "xyz" goes. In the third case F1 ends the
    // screen and z, due 500 ms later, is still there to be read.
    if (c.next < 0) {
      EXPECT_TRUE(Backend().ScriptDone()) << c.script;
    } else {
      EXPECT_EQ(ReadKeyWithClock(), c.next) << c.script;
    }
  }
}

using testing::CellSet;
using testing::CellsIn;

// Run returns true when the section ended by itself, as after Esc, and false when the script ran
// out with an element still being edited. Tests that change a colour or the window budget between
// these steps write the steps out instead. Spaces(n) moves n elements on from BACKGROUND WINDOW,
// so Spaces(3) stands on SHADOW.
class StartscreenSectionTest : public testing::EditorTest {
 protected:
  // Paints the mock-up and runs the section until the script runs dry.
  bool Run(const std::string& script) {
    Begin(script);
    testing::UseStartColors();
    PaintGoldedStartScreen();
    return RunUntilIdle(EditStartscreenColors);
  }
  static std::string Spaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "<Space>";
    return s;
  }
};

// Copies its inputs and keeps a shared cell once, so overlapping boxes and shadows can be passed
// as they are, and a set can be joined with itself and more.
CellSet Union(std::initializer_list<CellSet> sets) {
  CellSet out;
  for (const CellSet& s : sets) out.insert(s.begin(), s.end());
  return out;
}

// Only the outer rows and columns of the box. The rule across row 6 of the brag box is not part of
// it and has to be added where it counts as border.
CellSet FrameCells(const testing::Box& b) {
  CellSet out;
  for (auto cell : testing::BoxCells(b))
    if (cell.first == b.top || cell.first == b.bottom || cell.second == b.left || cell.second == b.right)
      out.insert(cell);
  return out;
}

// Rows 2 to 24 without the three boxes and their shadows.
CellSet BackgroundCells() {
  CellSet covered;
  for (const testing::Box& b : {testing::kLogoBox, testing::kBragBox, testing::kNoticeBox})
    covered = Union({covered, testing::BoxCells(b), testing::ShadowCells(b)});
  CellSet out;
  for (int r = 2; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c)
      if (!covered.count({r, c})) out.emplace(r, c);
  return out;
}

// The cells other than the COLOR line and the clock.
CellSet OutsideRow1AndClock(const CellSet& cells) {
  // Used when a screen left by the section is compared with a freshly painted mock-up: those two
  // places may differ without anything being wrong in the picture.
  CellSet out;
  for (auto cell : cells)
    if (cell.first != 1 && !(cell.first == 25 && cell.second >= 72)) out.insert(cell);
  return out;
}

// The notice "OBS!" (columns 20-55, rows 19-22) casts its shadow like every pop-up.
CellSet NoticePopupShadow() { return testing::ShadowCells({20, 19, 55, 22}); }

TEST_F(StartscreenSectionTest, EachElementRecoloursExactlyItsCells) {
  testing::Picture golded = testing::GoldedPicture(0);
  CellSet brag = testing::ParseCells("4-5,7-8:50-76; 16:11-70");
  const struct {
    const char* label;
    CellSet cells;
  } elements[] = {
      {"BACKGROUND WINDOW", BackgroundCells()},
      {"BRAG BORDER",
       Union({FrameCells(testing::kBragBox), FrameCells(testing::kNoticeBox), testing::ParseCells("6:49-76")})},
      {"BRAG WINDOW", brag},
      {"SHADOW", Union({testing::ShadowCells(testing::kLogoBox), testing::ShadowCells(testing::kBragBox),
                        testing::ShadowCells(testing::kNoticeBox), NoticePopupShadow()})},
      // The logo's layers: each shows where the layers above leave it visible.
      {"BRAG HIGHLIGHT", CellsIn(golded, testing::kHighlightAttr)},
      {"BRAG TITLE", CellsIn(golded, testing::kTitleAttr)},
      {"BRAG BLOCK", CellsIn(golded, testing::kBlockAttr)},
      {"STATUS WINDOW", testing::ParseCells("25:1-80")},
  };
  // The number of Spaces is also the index in the table, so the entries have to stay in the
  // section's own order.
  int spaces = 0;
  for (const auto& element : elements) {
    // H changes the foreground of the element reached. The inner expectation makes sure each run
    // stops in the middle of editing and has not left the section.
    CellSet changed = testing::CellsRecolouredByKey([&](const std::string& keys) { EXPECT_FALSE(Run(keys)); },
                                                    Spaces(spaces), "H", element.label);
    EXPECT_EQ(changed, element.cells) << element.label << "\nchanged: " << testing::Describe(changed);
    ++spaces;
  }
}

TEST_F(StartscreenSectionTest, BackgroundTakesTheEditedColourAndLeavesTheShades) {
  EXPECT_FALSE(Run("MHB"));  // background + 1, foreground + 1, blink
  // Adding 0x11 raises both colour halves by one: foreground 3 on background 1 is 0x13, becomes
  // 0x24, and with the blink bit 0xA4.
  uint8_t edited = static_cast<uint8_t>((testing::kBackgroundAttr + 0x11) | 0x80);
  for (auto [r, c] : BackgroundCells()) {
    EXPECT_EQ(Cell(r, c).ch, 0xB1) << r << "," << c;
    EXPECT_EQ(Cell(r, c).attr, edited) << r << "," << c;
  }
}

TEST_F(StartscreenSectionTest, LogoEditorsStoreEveryKeyAndKeepTheOtherLayersColours) {
  const struct { int spaces, element; } editors[] = {{4, BRAG_HIGHLIGHT}, {5, BRAG_TITLE}, {6, BRAG_BLOCK}};
  testing::Picture golded = testing::GoldedPicture(0);
  for (const auto& editor : editors) {
    // Neither Space nor Esc follows the two colour keys, so a changed entry in Program().Colors
    // can only have been stored by the keys themselves.
    EXPECT_FALSE(Run(Spaces(editor.spaces) + "HM"));
    SCOPED_TRACE(ElementKeyword(editor.element));
    // Stored already, while the element is still being edited.
    ColorEntry stored = Program().Colors[editor.element];
    EXPECT_EQ(PackEntry(stored), EntryAttr(editor.element));
    // Looks up the attribute the edited layer had before the keys. H and M then raise its
    // foreground and background by one each, which is the entry expected below.
    int attr = 0;
    for (auto [el, a] : {std::pair{BRAG_HIGHLIGHT, testing::kHighlightAttr}, std::pair{BRAG_TITLE, testing::kTitleAttr},
                         std::pair{BRAG_BLOCK, testing::kBlockAttr}})
      if (el == editor.element) attr = a;
    EXPECT_EQ(stored, (ColorEntry{static_cast<uint8_t>((attr & 15) + 1), static_cast<uint8_t>((attr >> 4) + 1), 0}));
    // Every layer's cells, the edited one in its new colour, the others in their own.
    for (int a : {testing::kHighlightAttr, testing::kTitleAttr, testing::kBlockAttr}) {
      // The cells are found by their old colour in the unedited picture, so this catches both a
      // layer that was not repainted and one that took its neighbour's colour. The glyphs must
      // stay as they were.
      uint8_t want = a == attr ? PackEntry(stored) : static_cast<uint8_t>(a);
      for (auto [r, c] : CellsIn(golded, a)) {
        EXPECT_EQ(Cell(r, c).attr, want) << r << "," << c;
        EXPECT_EQ(testing::GlyphOf(Cell(r, c)), golded.GlyphAt(r, c)) << r << "," << c;
      }
    }
  }
}

TEST_F(StartscreenSectionTest, ShadowShowsTheNoticeWhoseShadowTakesTheEditedColourAndVanishesWithIt) {
  EXPECT_FALSE(Run(Spaces(3) + "M"));
  EXPECT_EQ(Row(19, 36, 39), "OBS!");
  EXPECT_EQ(Row(20, 22, 50), "Please note, that colorchange");
  // Exactly one tone: the notice sounds when it appears, and the colour key pressed while it is
  // open adds no second one.
  EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 10}}));
  uint8_t edited = testing::kShadowAttr + 0x10;
  for (auto [r, c] : NoticePopupShadow()) EXPECT_EQ(Cell(r, c).attr, edited) << r << "," << c;
  for (auto [r, c] : testing::ShadowCells(testing::kBragBox)) EXPECT_EQ(Cell(r, c).attr, edited) << r << "," << c;

  // The same walk again, now ended by Esc, which stores SHADOW and has to close the notice's
  // window. M takes the background from 0 to 1, so the entry is {8, 1, 0}.
  ASSERT_TRUE(Run(Spaces(3) + "M<Esc>"));
  EXPECT_EQ(Program().Colors[SHADOW], (ColorEntry{8, 1, 0}));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  // Keep this copy before painting again, as the fresh mock-up overwrites the screen it is
  // compared with.
  screen::Video edited_screen = Screen();
  PaintGoldedStartScreen();  // now with the stored SHADOW
  for (auto cell : OutsideRow1AndClock(testing::ChangedCells(edited_screen, Screen())))
    ADD_FAILURE() << "the notice left (" << cell.first << "," << cell.second << ")";
}

TEST_F(StartscreenSectionTest, ShadowWithoutRoomForTheNoticeLeavesTheBackgroundAlone) {
  Begin(Spaces(3) + "M<Esc>");
  testing::UseStartColors();
  PaintGoldedStartScreen();
  // Set after the mock-up is painted and before the section runs, so that it is the notice that
  // finds no room.
  screen::SetWindowBudget(0);
  ASSERT_TRUE(RunUntilIdle(EditStartscreenColors));
  for (auto [r, c] : NoticePopupShadow()) EXPECT_EQ(Cell(r, c).attr, testing::kBackgroundAttr) << r << "," << c;
  // A cell in the brag box's shadow: the edit itself still works without the notice, and only the
  // pop-up and its shadow are left out.
  EXPECT_EQ(Cell(10, 60).attr, testing::kShadowAttr + 0x10);
}

TEST_F(StartscreenSectionTest, EnterCyclesTheBragBorderTypeAndRedrawsBothFrames) {
  struct Case {
    int stored, next;
    const char* corners;  // brag top-left, notice bottom-right
  } cases[] = {{0, 1, "╔╝"}, {1, 2, "╓╜"}, {2, 3, "╒╛"}, {3, 0, "┌┘"}, {7, 0, "┌┘"}};
  // Types go round 0, 1, 2, 3, 0, and a stored type outside the table, here 7, also continues at
  // 0. One corner of each box is enough to tell the four styles apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // During BRAG WINDOW: the frames in BRAG BORDER's stored colour, the texts untouched.
    Begin(Spaces(2) + "M<Enter>");
    testing::UseStartColors();
    Program().Colors[BRAG_BTYPE].Foreground = static_cast<uint8_t>(c.stored);
    PaintGoldedStartScreen();
    EXPECT_FALSE(RunUntilIdle(EditStartscreenColors));
    EXPECT_EQ(Program().Colors[BRAG_BTYPE].Foreground, c.next);
    EXPECT_EQ(Row(3, 49, 49) + Row(17, 71, 71), c.corners);
    for (auto cell : Union({FrameCells(testing::kBragBox), FrameCells(testing::kNoticeBox)}))
      EXPECT_EQ(Cell(cell.first, cell.second).attr, testing::kBorderAttr);
    // The background raised by M is still on show after Enter, so redrawing the frames has not
    // reset the element being edited.
    EXPECT_EQ(Cell(4, 50).attr, testing::kWindowAttr + 0x10);
    EXPECT_EQ(Row(6, 50, 76), " ───────────────────────── ");
  }
  // During BRAG BORDER the next pass draws them in the edited colour.
  EXPECT_FALSE(Run("<Space>H<Enter>"));
  EXPECT_EQ(Row(3, 49, 49), "╔");
  EXPECT_EQ(Cell(3, 49).attr, testing::kBorderAttr + 1);
  EXPECT_EQ(Cell(17, 71).attr, testing::kBorderAttr + 1);
}

TEST_F(StartscreenSectionTest, EnterUnderTheNoticeKeepsTheNoticeAndTheNewFramesShowAfterIt) {
  // Enter is pressed while the notice window is open. The type must go from 0 to 1 at once, and
  // after Esc the screen must equal a fresh mock-up of type 1, with neither old frames nor remains
  // of the notice.
  ASSERT_TRUE(Run(Spaces(3) + "<Enter><Esc>"));
  EXPECT_EQ(Program().Colors[BRAG_BTYPE].Foreground, 1);
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  screen::Video edited = Screen();
  PaintGoldedStartScreen();
  for (auto cell : OutsideRow1AndClock(testing::ChangedCells(edited, Screen())))
    ADD_FAILURE() << "(" << cell.first << "," << cell.second << ")";
}

// The help menu leaves single-line frame characters behind; Enter or the
// next BACKGROUND WINDOW selects BRAG BTYPE's again.
TEST_F(StartscreenSectionTest, AfterTheHelpMenuBragBorderDrawsSingleFramesUntilReselected) {
  // The stored type is 1, double lines, yet the first case draws single corners, because BRAG
  // BORDER draws with whatever characters are current. In the last case eight Spaces go once round
  // all the elements, passing BACKGROUND WINDOW, and end on BRAG BORDER again with type 1
  // selected.
  const std::pair<std::string, const char*> cases[] = {
      {"<Space><F1><Esc>H", "┌┘"},
      {"<Space><F1><Esc><Enter>H", "╓╜"},  // Enter: type 1 goes to 2
      {"<Space><F1><Esc>" + Spaces(8) + "H", "╔╝"},
  };
  for (const auto& [script, corners] : cases) {
    Begin(script);
    testing::UseStartColors();
    Program().Colors[BRAG_BTYPE].Foreground = 1;
    PaintGoldedStartScreen();
    EXPECT_FALSE(RunUntilIdle(EditStartscreenColors));
    // Shows that Esc closed only the help menu and that the script is back on BRAG BORDER before
    // the corners are judged.
    EXPECT_EQ(Row(1, 2, 20), "COLOR BRAG BORDER: ") << script;
    EXPECT_EQ(Row(3, 49, 49) + Row(17, 71, 71), corners) << script;
  }
}

TEST_F(StartscreenSectionTest, EscStoresTheCurrentElementOnlyAndEndsTheSection) {
  Begin("<Space>HM<Esc>");
  testing::UseStartColors();
  ColorSet before = Program().Colors;
  PaintGoldedStartScreen();
  ASSERT_TRUE(RunUntilIdle(EditStartscreenColors));
  EXPECT_TRUE(Program().LeaveSection);
  EXPECT_EQ(CurrentSection(), &kStartSection);
  // The whole colour set is compared, so a stray store to another element fails too. H and M take
  // BRAG BORDER from {14, 2, 0} to {15, 3, 0}.
  ColorSet want = before;
  want[BRAG_BORDER] = ColorEntry{15, 3, 0};
  EXPECT_EQ(Program().Colors, want);
}

TEST_F(StartscreenSectionTest, SpaceThroughAllEightElementsComesBackToTheBackground) {
  // The walk passes SHADOW on its way, so the window count of 0 also shows that leaving that
  // element with Space closes the notice.
  EXPECT_FALSE(Run(Spaces(8)));
  EXPECT_EQ(Row(1, 2, 26), "COLOR BACKGROUND WINDOW: ");
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  // The second cycle starts from the colours the first one stored.
  ASSERT_TRUE(Run("H" + Spaces(8) + "H<Esc>"));
  // The foreground starts at 3, the first H makes it 4, and the H after the full round makes it 5.
  // Starting again from the original colour would end at 4.
  EXPECT_EQ(Program().Colors[BACKGROUND_WINDOW], (ColorEntry{5, 1, 0}));
}

}  // namespace
}  // namespace tintmill
