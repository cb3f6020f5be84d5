// The area-list mock-up and the area section, checked against the picture
// and the cell lists of GoldED's area list.
#include "sections/area_section.h"

#include <gtest/gtest.h>

#include <map>

#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;

// The cells each element of the area list colours, transcribed from the layout's description.
const char* const kBorderCells = "2:1-2,7-8,20-49,54-57,61-65,72-80; 24:1-80; 3-23:1,7,48,56,64,80";
const char* const kWindowCells =
    "3,6:2-5,8-47,49-55,57-63,65-79; 4,7-23:2-6,8-47,49-55,57-63,65-79";  // without the marks
const char* const kTitleCells = "2:3-6,9-19,50-53,58-60,66-71";
const char* const kSelectorCells = "5:2-6,8-47,49-55,57-63,65-79";
const char* const kMarkCells = "3,6:6";
const char* const kStatusCells = "25:1-80";

class AreaSectionTest : public testing::EditorTest {
 protected:
  void PaintWithClock() {
    PaintAreaListMockup();
    ShowClock();
  }
};

TEST_F(AreaSectionTest, PictureWithSingleFrames) {
  Begin("");
  PaintWithClock();
  EXPECT_TRUE(testing::MatchesGolden("area_list", "none: PaintAreaListMockup and ShowClock", Screen()));
}

TEST_F(AreaSectionTest, PictureWithEachOtherBorderType) {
  // Box pieces of type 0 and what types 1, 2 and 3 draw instead.
  const std::vector<std::string> single = {"┌", "┐", "└", "┘", "─", "│", "┬", "┴"};
  const std::map<int, std::vector<std::string>> types = {
      {1, {"╔", "╗", "╚", "╝", "═", "║", "╦", "╩"}},
      {2, {"╓", "╖", "╙", "╜", "─", "║", "╥", "╨"}},
      {3, {"╒", "╕", "╘", "╛", "═", "│", "╤", "╧"}},
  };
  std::vector<std::string> golden = testing::ReadGolden("area_list");
  for (const auto& [type, chars] : types) {
    Begin("");
    Program().Colors[AREA_BTYPE].Foreground = static_cast<uint8_t>(type);
    PaintWithClock();
    std::vector<std::string> got = testing::ScreenLines(Screen());
    for (int r = 2; r <= 24; ++r) {
      std::string want;
      const std::string& line = golden[static_cast<size_t>(r - 1)];
      for (std::string glyph : testing::SplitGlyphs(line)) {
        bool frameRow = r == 2 || r == 24;
        for (size_t k = 0; k < single.size(); ++k)
          if (glyph == single[k] && (frameRow || k == 5)) {  // row 7's line stays single
            glyph = chars[k];
            break;
          }
        want += glyph;
      }
      EXPECT_EQ(got[static_cast<size_t>(r - 1)], want) << "type " << type << " row " << r;
    }
    EXPECT_EQ(Row(7, 2, 6), "─────") << "type " << type;
  }
}

TEST_F(AreaSectionTest, MockupIsPaintedInEachElementsStoredColour) {
  Begin("");
  std::map<int, uint8_t> attrs;
  auto give = [&](int element, uint8_t fore, uint8_t back, uint8_t blink) {
    Program().Colors[element] = ColorEntry{fore, back, blink};
    attrs[element] = static_cast<uint8_t>(fore + 16 * back + 128 * blink);
  };
  give(AREA_WINDOW, 14, 1, 0);
  give(AREA_BORDER, 11, 2, 0);
  give(AREA_TITLE, 12, 3, 1);
  give(AREA_SELECTOR, 13, 4, 0);
  give(AREA_HIGHLIGHT, 10, 5, 0);
  give(STATUS_WINDOW, 9, 6, 0);
  screen::FillCells({1, 1}, 80, 'x', 0x4F);
  PaintAreaListMockup();
  const std::pair<int, const char*> regions[] = {
      {AREA_BORDER, kBorderCells},     {AREA_WINDOW, kWindowCells},  {AREA_TITLE, kTitleCells},
      {AREA_SELECTOR, kSelectorCells}, {AREA_HIGHLIGHT, kMarkCells}, {STATUS_WINDOW, kStatusCells},
  };
  std::map<std::pair<int, int>, int> owner;
  for (auto [element, cells] : regions)
    for (auto cell : ParseCells(cells)) EXPECT_TRUE(owner.emplace(cell, element).second);
  EXPECT_EQ(owner.size(), 24u * 80u);  // rows 2 to 25, each cell once
  for (auto [cell, element] : owner) {
    const screen::Cell& got = Cell(cell.first, cell.second);
    // The window's blanks come from clearing the screen: only their background shows.
    if (element == AREA_WINDOW && got.ch == ' ')
      EXPECT_EQ(got.attr & 0x70, 0x10) << cell.first << "," << cell.second;
    else
      EXPECT_EQ(got.attr, attrs[element]) << cell.first << "," << cell.second;
  }
  for (int c = 1; c <= 80; ++c) {
    EXPECT_EQ(Cell(1, c).ch, ' ') << "row 1 is blank";
    EXPECT_EQ(Cell(1, c).attr & 0x70, 0x10);
  }
  EXPECT_EQ(Cell(5, 6).ch, 0x10);  // the mark under the selection bar
}

TEST_F(AreaSectionTest, EachElementRecoloursExactlyItsCells) {
  const std::pair<const char*, const char*> elements[] = {
      {"AREA BORDER", kBorderCells},     {"AREA WINDOW", kWindowCells},  {"AREA TITLE", kTitleCells},
      {"AREA SELECTOR", kSelectorCells}, {"AREA HIGHLIGHT", kMarkCells}, {"STATUS WINDOW", kStatusCells},
  };
  std::string spaces;
  for (auto [name, cells] : elements) {
    auto screenAfter = [&](const std::string& keys) {
      Begin(spaces + keys);
      PaintAreaListMockup();
      EXPECT_FALSE(RunUntilIdle(EditAreaColors));
      EXPECT_EQ(Row(1, 1, 40).find(std::string("COLOR ") + name + ": "), 1u) << Row(1);
      return Screen();
    };
    screen::Video before = screenAfter("");
    screen::Video after = screenAfter("H");
    CellSet changed = testing::ChangedCells(before, after);
    CellSet outsideRow1;
    bool row1 = false;
    for (auto cell : changed) {
      if (cell.first == 1)
        row1 = true;
      else
        outsideRow1.insert(cell);
    }
    EXPECT_TRUE(row1) << name;
    CellSet want = ParseCells(cells);
    EXPECT_EQ(outsideRow1, want) << name << "\nchanged: " << testing::Describe(outsideRow1);
    spaces += "<Space>";
  }
}

TEST_F(AreaSectionTest, EscStoresTheElementAndEndsTheSection) {
  Begin("<Space>HHM<Esc>");
  PaintAreaListMockup();
  ColorSet before = Program().Colors;
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  EXPECT_TRUE(Program().LeaveSection);
  EXPECT_EQ(CurrentSection(), &kAreaSection);
  ColorSet want = before;
  want[AREA_WINDOW] = ColorEntry{9, 1, 0};  // LGREY + 2, BLACK + 1
  EXPECT_EQ(Program().Colors, want);
  EXPECT_EQ(Row(1, 2, 34), "COLOR AREA WINDOW: LBLUE ON BLUE ");
  EXPECT_FALSE(Program().Edit.Blink);
}

TEST_F(AreaSectionTest, SpaceMovesOnAndWrapsToTheFirstElement) {
  // Six elements on the area list and AREA PAGEBAR on its second page:
  // seven Spaces come back to AREA BORDER, with the area list painted again.
  Begin("<Space><Space><Space><Space><Space><Space><Space>PB<Esc>");
  PaintAreaListMockup();
  ColorSet before = Program().Colors;
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  ColorSet want = before;
  want[AREA_BORDER] = ColorEntry{8, 0, 1};
  EXPECT_EQ(Program().Colors, want);
  EXPECT_EQ(Row(2, 1, 20), "┌─Area┬─Description─") << "page 1 again";
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Normal);  // the area section leaves the cursor alone
}

TEST_F(AreaSectionTest, EnterCyclesTheBorderTypeAndRepaints) {
  struct Case {
    int stored, next;
    const char* corners;  // top-left, bottom-right
  } cases[] = {{0, 1, "╔╝"}, {1, 2, "╓╜"}, {2, 3, "╒╛"}, {3, 0, "┌┘"}, {7, 0, "┌┘"}};
  for (const Case& c : cases) {
    Begin("HH<Enter><Esc>");
    Program().Colors[AREA_BTYPE].Foreground = static_cast<uint8_t>(c.stored);
    PaintAreaListMockup();
    ASSERT_TRUE(RunUntilIdle(EditAreaColors));
    EXPECT_EQ(Program().Colors[AREA_BTYPE].Foreground, c.next) << c.stored;
    EXPECT_EQ(Row(2, 1, 1) + Row(24, 80, 80), c.corners) << c.stored;
    // The border keeps its edited colour: the pass after the repaint recolours it.
    EXPECT_EQ(Cell(2, 1).attr, 0x0B) << c.stored;
    EXPECT_EQ(Cell(2, 3).attr, 0x0E) << "the titles";
  }
}

TEST_F(AreaSectionTest, StatusWindowShowsTheNoticeAndColoursRow25AfterTheKey) {
  Begin("<Space><Space><Space><Space><Space>");
  PaintAreaListMockup();
  EXPECT_FALSE(RunUntilIdle(EditAreaColors));
  EXPECT_EQ(Row(1, 2, 30), "COLOR STATUS WINDOW: WHITE ON");
  EXPECT_EQ(Row(19, 36, 39), "OBS!");
  EXPECT_EQ(Row(20, 22, 50), "Please note, that colorchange");
  EXPECT_EQ(Cell(23, 40).attr, 0x08);  // the shadow
  EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 10}}));
  EXPECT_EQ(Cell(25, 1).attr, 0x1F);  // the stored colour until the first key

  Begin("<Space><Space><Space><Space><Space>M");
  PaintAreaListMockup();
  EXPECT_FALSE(RunUntilIdle(EditAreaColors));
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(Cell(25, c).attr, 0x2F) << c;
}

TEST_F(AreaSectionTest, EscOnStatusWindowClosesTheNoticeAndStores) {
  Begin("<Space><Space><Space><Space><Space>H<Esc>");
  PaintAreaListMockup();
  screen::Video painted = Screen();
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_EQ(Program().Colors[STATUS_WINDOW], (ColorEntry{0, 1, 0}));
  for (int r = 19; r <= 23; ++r) EXPECT_EQ(Row(r), screen::RowText(painted, r)) << r;
  EXPECT_EQ(Cell(23, 40).attr, 0x07);  // AREA WINDOW's colour, no shadow left
}

// Enter on STATUS WINDOW, the last element of page 1: the border type
// moves on, the element is stored and ends, the notice goes; the walk goes
// on to page 2's AREA PAGEBAR, its page painted in the new frame and the
// new status colour, where P gives the page bar its own value.
TEST_F(AreaSectionTest, EnterOnStatusWindowCyclesRepaintsAndEndsIt) {
  Begin("<Space><Space><Space><Space><Space>H<Enter>P<Esc>");
  PaintAreaListMockup();
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  EXPECT_EQ(Program().Colors[AREA_BTYPE].Foreground, 1);
  EXPECT_EQ(Program().Colors[STATUS_WINDOW], (ColorEntry{0, 1, 0}));
  EXPECT_EQ(Program().Colors[AREA_BORDER], (ColorEntry{9, 0, 0})) << "page 1's elements keep theirs";
  EXPECT_TRUE(Program().Colors.IsSet(AREA_PAGEBAR));
  EXPECT_EQ(Program().Colors[AREA_PAGEBAR], (ColorEntry{8, 0, 0}));  // the next element: P from AREA BORDER's LBLUE
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  screen::Video edited = Screen();
  PaintAreaListPage2();
  for (auto cell : testing::ChangedCells(edited, Screen()))
    EXPECT_TRUE(cell.first == 1 || kClockField.Contains({cell.first, cell.second})) << cell.first << "," << cell.second;
  EXPECT_EQ(edited.at({2, 1}).ch, 0xC9) << "the frame of type 1";
  EXPECT_EQ(edited.at({25, 10}).attr, 0x10);  // row 25 in the edited status colour
}

TEST_F(AreaSectionTest, F1AndSemicolonOpenTheHelpMenuAndTheEditGoesOnAfterIt) {
  for (const char* key : {"<F1>", ";"}) {
    Begin(std::string("H") + key);
    PaintAreaListMockup();
    EXPECT_FALSE(RunUntilIdle(EditAreaColors)) << key;
    EXPECT_EQ(screen::OpenWindowCount(), 1) << key;
    EXPECT_NE(Row(6, 20, 60).find("HELP"), std::string::npos) << key << ": " << Row(6);

    Begin(std::string("H") + key + "<Esc>H<Esc>");
    PaintAreaListMockup();
    ASSERT_TRUE(RunUntilIdle(EditAreaColors)) << key;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << key;
    EXPECT_EQ(Program().Colors[AREA_BORDER], (ColorEntry{11, 0, 0})) << key;
    EXPECT_EQ(Row(8, 20, 60), "                            │       │    ") << key;  // the list is back
  }
}

}  // namespace
}  // namespace tintmill
