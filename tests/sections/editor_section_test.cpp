// The reader mock-up and the editor section, checked against the picture
// and the cell lists of GoldED's message reader.
#include "sections/editor_section.h"

#include <gtest/gtest.h>

#include <map>

#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;

// The editor section's elements in their order, with the cells each
// colours, transcribed from the layout's description.
struct Element {
  const char* name;
  const char* cells;
};
// The index is also the number of Spaces that reach the element, so the order must follow the
// section's. The cells are those that change during the element's own turn and may overlap: HEADER
// INPUT's 3:9-11 also belong to HEADER WINDOW, and READER CURSOR's one cell lies in READER QUOTE.
const Element kElements[] = {
    {"HEADER BORDER", "2:1,39-71,80; 7:1-80"},
    {"HEADER WINDOW", "3:1-7,9-80; 4,6:1-80; 5:1-8,23-80"},
    {"HEADER TITLE", "2:2-38,72-79"},
    {"HEADER HIGHLIGHT", "3:8; 5:9-22"},
    {"HEADER INPUT", "3:9-11"},
    {"HEADER EDIT", "5:9-28"},
    {"READER WINDOW", "9-11,14-21:1-79"},
    {"READER QUOTE", "12-13:1-79"},
    {"READER KLUDHIDD", "8,24:1-79"},
    {"READER TEARORIG", "22-23:1-79"},
    {"READER CURSOR", "13:39"},
    {"STATUS WINDOW", "25:1-80"},
};

using testing::Repeat;

std::string Spaces(int n) { return Repeat("<Space>", n); }

class ReaderSectionTest : public testing::EditorTest {
 protected:
  // Starts the section as the main menu does, on a cleared screen.
  void BeginSection(const std::string& script) {
    Begin(script);
    // The mock-up leaves row 1 alone, so without the clearing whatever stood there would remain.
    screen::ClearScreen();
    PaintReaderMockup();
  }
};

TEST_F(ReaderSectionTest, PictureWithSingleLines) {
  Begin("");
  PaintReaderMockup();
  ShowClock();
  EXPECT_TRUE(testing::MatchesGolden("reader", "none: PaintReaderMockup and ShowClock", Screen()));
}

TEST_F(ReaderSectionTest, HeaderLinesFollowTheBorderType) {
  // Indexed by border type. Only horizontal lines are drawn here, so types 0 and 2 look the same,
  // as do 1 and 3.
  const char* lines[] = {"─", "═", "─", "═"};
  for (int type = 0; type < 4; ++type) {
    Begin("");
    Program().Colors[HEADER_BTYPE].Foreground = static_cast<uint8_t>(type);
    PaintReaderMockup();
    EXPECT_EQ(Row(7), Repeat(lines[type], 80)) << type;
    // Corner, middle piece and corner make 1 + 33 + 1 = 35 cells; the titles fill the gaps between
    // them.
    EXPECT_EQ(Row(2, 1, 1) + Row(2, 39, 71) + Row(2, 80, 80), Repeat(lines[type], 35)) << type;
  }
}

TEST_F(ReaderSectionTest, MockupIsPaintedInEachElementsStoredColourAndLeavesRow1) {
  Begin("");
  // Each element gets its own attribute, so a mix-up shows. 0xBA also sets the blink bit: 10 + 16
  // * 3 + 128.
  const std::pair<int, uint8_t> colours[] = {
      {HEADER_WINDOW, 0x17},   {HEADER_BORDER, 0x2E}, {HEADER_TITLE, 0xBA}, {HEADER_HIGHLIGHT, 0x4F},
      {READER_WINDOW, 0x1B},   {READER_BORDER, 0x5C}, {READER_QUOTE, 0x6E}, {READER_KLUDHIDD, 0x78},
      {READER_TEARORIG, 0x2D}, {STATUS_WINDOW, 0x31},
  };
  std::map<int, uint8_t> attrs;
  for (auto [element, attr] : colours) {
    testing::SetColor(element, attr);
    attrs[element] = attr;
  }
  // Row 1, the cursor's place and its shape are set to known values first, so that the checks at
  // the end can tell whether the painting touched them.
  screen::FillCells({1, 1}, 80, 'x', 0x4F);
  screen::GotoXY({13, 39});
  screen::NormalCursor();
  PaintReaderMockup();
  // Unlike the editing cells in kElements, these regions must not overlap. The input fields and
  // the cursor cell have none of their own, since the first painting gives them the colour of what
  // lies beneath.
  const std::pair<int, const char*> regions[] = {
      {HEADER_BORDER, "2:1,39-71,80; 7:1-80"},
      {HEADER_TITLE, "2:2-38,72-79"},
      {HEADER_WINDOW, "3:1-7,9-80; 4,6:1-80; 5:1-8,23-80"},
      {HEADER_HIGHLIGHT, "3:8; 5:9-22"},
      {READER_KLUDHIDD, "8,24:1-79"},
      {READER_WINDOW, "9-11,14-21:1-79"},
      {READER_QUOTE, "12-13:1-79"},
      {READER_TEARORIG, "22-23:1-79"},
      {READER_BORDER, "8-24:80"},
      {STATUS_WINDOW, "25:1-80"},
  };
  std::map<std::pair<int, int>, int> owner;
  // A cell claimed by two regions fails at emplace. Together with the count of 24 * 80 below, this
  // proves that the regions cover rows 2 to 25 with no gap and no overlap.
  for (auto [element, cells] : regions)
    for (auto cell : ParseCells(cells)) EXPECT_TRUE(owner.emplace(cell, element).second);
  EXPECT_EQ(owner.size(), 24u * 80u);
  for (auto [cell, element] : owner)
    EXPECT_EQ(Cell(cell.first, cell.second).attr, attrs[element]) << cell.first << "," << cell.second;
  EXPECT_EQ(Row(1), std::string(80, 'x'));
  EXPECT_EQ(Cell(1, 40).attr, 0x4F);
  EXPECT_EQ(Screen().cursor.row, 13);
  EXPECT_EQ(Screen().cursor.col, 39);
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Normal);
}

TEST_F(ReaderSectionTest, EachElementRecoloursExactlyItsCells) {
  int order = 0;
  for (const Element& e : kElements) {
    // Both screens come from a section started anew with the same Spaces, so the single H is the
    // only difference between them.
    auto screenAfter = [&](const std::string& keys) {
      BeginSection(Spaces(order) + keys);
      EXPECT_FALSE(RunUntilIdle(EditEditorColors));
      EXPECT_EQ(Row(1, 1, 40).find(std::string("COLOR ") + e.name + ": "), 1u) << Row(1);
      return Screen();
    };
    screen::Video before = screenAfter("");
    screen::Video after = screenAfter("H");
    CellSet outsideRow1;
    bool row1 = false;
    for (auto cell : testing::ChangedCells(before, after)) {
      // Row 1 names the colour being edited and has to change too. It is noted apart, so that the
      // cell list holds only what the element itself recolours.
      if (cell.first == 1)
        row1 = true;
      else
        outsideRow1.insert(cell);
    }
    EXPECT_TRUE(row1) << e.name;
    EXPECT_EQ(outsideRow1, ParseCells(e.cells)) << e.name << "\nchanged: " << testing::Describe(outsideRow1);
    ++order;
  }
}

TEST_F(ReaderSectionTest, CursorShowsOnlyForTheFieldsAndTheReaderCursor) {
  struct Where {
    int row, col;
  };
  const std::map<std::string, Where> shown = {
      {"HEADER INPUT", {3, 11}}, {"HEADER EDIT", {5, 23}}, {"READER CURSOR", {13, 39}}};
  for (int order = 0; order < 12; ++order) {
    std::string name = kElements[order].name;
    BeginSection(Spaces(order));
    // Starting hidden makes the fields prove that they switch the cursor on. The other elements
    // must leave it hidden, also after the walk has passed the fields.
    screen::HideCursor();
    EXPECT_FALSE(RunUntilIdle(EditEditorColors));
    auto it = shown.find(name);
    if (it == shown.end()) {
      EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Hidden) << name;
      continue;
    }
    EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Normal) << name;
    EXPECT_EQ(Screen().cursor.row, it->second.row) << name;
    EXPECT_EQ(Screen().cursor.col, it->second.col) << name;
  }
}

TEST_F(ReaderSectionTest, LeavingTheFieldsGivesTheirCellsTheHighlightColour) {
  // Four Spaces reach HEADER INPUT, where HH takes 15 round through 0 to 1. In HEADER EDIT, M
  // raises the background from 0 to 1. The last Space leaves the fields.
  BeginSection(Spaces(4) + "HH<Space>" + "M<Space>");
  // 14 + 16 * 4 + 128 gives the 0xCE expected below. BeginSection has already painted with the
  // earlier highlight, so the mock-up is painted once more.
  Program().Colors[HEADER_HIGHLIGHT] = ColorEntry{14, 4, 1};
  PaintReaderMockup();
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Row(1, 2, 22), "COLOR READER WINDOW: ");
  EXPECT_EQ(Program().Colors[HEADER_INPUT], (ColorEntry{1, 0, 0}));
  EXPECT_EQ(Program().Colors[HEADER_EDIT], (ColorEntry{15, 1, 0}));
  // The highlight covers the full width of both fields, so 5:23-28, header window at first, now
  // has it too.
  for (auto [r, c] : ParseCells("3:8-11; 5:9-28")) EXPECT_EQ(Cell(r, c).attr, 0xCE) << r << "," << c;
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Hidden);
}

// The cursor cell keeps READER CURSOR's colour while the walk goes on over
// page 1 and page 2; coming back, page 1 is painted anew, the cell in
// READER QUOTE's colour as when the section began, and editing READER
// QUOTE again recolours it with the quote.
TEST_F(ReaderSectionTest, ReaderCursorCellKeepsItsColourUntilPageOneIsPaintedAgain) {
  // Ten Spaces reach READER CURSOR, PP brings its foreground down to 13, and the next Space moves
  // on to STATUS WINDOW.
  BeginSection(Spaces(10) + "PP<Space>");
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Row(1, 2, 22), "COLOR STATUS WINDOW: ");
  EXPECT_EQ(Cell(13, 39).attr, 0x0D);
  EXPECT_EQ(Cell(13, 38).attr, 0x0E);

  const int walk = static_cast<int>(WalkLength(kEditorSection));
  // Eleven Spaces have been used to reach index 11, so walk - 11 more come round to index 0 and
  // another 6 to READER WINDOW. Taking the length from the section keeps this right when page 2
  // gains or loses elements.
  BeginSection(Spaces(10) + "PP<Space>" + Spaces(walk - 11 + 6));
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Row(1, 2, 22), "COLOR READER WINDOW: ");  // round again, before READER QUOTE
  EXPECT_EQ(Cell(13, 39).attr, 0x0E);
  EXPECT_EQ(Cell(13, 38).attr, 0x0E);
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Hidden);
  EXPECT_EQ(Program().Colors[READER_CURSOR], (ColorEntry{13, 0, 0}));

  // One Space more than before stops at READER QUOTE, where M turns 0x0E into 0x1E. The cursor
  // cell must follow, as it has the quote's colour again.
  BeginSection(Spaces(10) + "PP<Space>" + Spaces(walk - 11 + 7) + "M");
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Row(1, 2, 21), "COLOR READER QUOTE: ");
  EXPECT_EQ(Cell(13, 39).attr, 0x1E);
}

TEST_F(ReaderSectionTest, EscInHeaderInputHidesTheCursorStoresAndEnds) {
  BeginSection(Spaces(4) + "M<Esc>");
  ASSERT_TRUE(RunUntilIdle(EditEditorColors));
  EXPECT_TRUE(Program().LeaveSection);
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Hidden);
  EXPECT_EQ(Program().Colors[HEADER_INPUT], (ColorEntry{15, 1, 0}));
  // The edited value, 0x1F as an attribute, is stored but no longer shown: the field's cells are
  // at 0x0F once the section has ended.
  for (int c = 9; c <= 11; ++c) EXPECT_EQ(Cell(3, c).attr, 0x0F) << c;
  EXPECT_EQ(Program().Colors[HEADER_EDIT], (ColorEntry{15, 0, 0}));  // the elements after it keep theirs
}

TEST_F(ReaderSectionTest, EnterCyclesTheHeaderLinesAndKeepsTheCursor) {
  BeginSection(Spaces(4) + "<Enter>");
  // A stored type outside 0 to 3 goes to 0 on Enter instead of counting on to 8.
  Program().Colors[HEADER_BTYPE].Foreground = 7;
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Program().Colors[HEADER_BTYPE].Foreground, 0);
  BeginSection(Spaces(4) + "<Enter><Enter>");
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Program().Colors[HEADER_BTYPE].Foreground, 2);
  EXPECT_EQ(Row(7, 1, 3), "───");
  EXPECT_EQ(Screen().cursorShape, screen::CursorShape::Normal);
  EXPECT_EQ(Screen().cursor.row, 3);
  EXPECT_EQ(Screen().cursor.col, 11);
  EXPECT_EQ(Cell(3, 9).attr, 0x0F);  // the field is coloured again after the repaint
  BeginSection(Spaces(4) + "<Enter>");
  EXPECT_FALSE(RunUntilIdle(EditEditorColors));
  EXPECT_EQ(Row(7, 1, 3), "═══");
}

}  // namespace
}  // namespace tintmill
