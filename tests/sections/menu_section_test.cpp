// The menu section: the "Mark What?" menu over the reader mock-up, which
// cells each element recolours, the Enter action and SHADOW without notice.
#include "sections/menu_section.h"

#include <gtest/gtest.h>

#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/editor_section.h"
#include "support/editor.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;

// The six attributes all differ, so a cell's attribute alone tells which element painted it. The
// low four bits are the ink and the next three the paper, and each paper is below 7, so one M step
// adds 0x10 without wrapping.
constexpr uint8_t kWindow = 0x17, kBorder = 0x1E, kTitle = 0x4F, kSelector = 0x30, kHighlight = 0x1C, kShadow = 0x08;

// The menu's rows as GoldED shows them: row, text, hot letter column (0: none).
const struct Item {
  // Each text is 25 characters wide and fills columns 2 to 26 between the side borders. Row 9 has
  // no hot letter to check because the selector lies on it.
  int row;
  const char* text;
  int hotCol;
  char hot;
} kItems[] = {
    {9, "  Your personal mail     ", 0, 0},    {10, "  Header (From/To/Subj)  ", 4, 'H'},
    {11, "  Text and header        ", 4, 'T'}, {12, "  Reply thread           ", 4, 'R'},
    {13, "  New msgs      >current ", 4, 'N'}, {14, "  Old           <current ", 4, 'O'},
    {15, "  All msgs               ", 4, 'A'}, {16, "  Unmark all msgs        ", 4, 'U'},
    {17, "  Msg range (bookm-curr) ", 4, 'M'}, {18, "  Toggle all marks       ", 6, 'g'},
    {19, "  Quit             /ESC  ", 4, 'Q'},
};

// The first five lists split rows 8 to 20, columns 1 to 27, with no overlap: a cell moved from one
// list must be added to another. The title takes columns 9 to 18 out of the top border.
const char* const kFrameCells = "8:1-8,19-27; 20:1-27; 9-19:1,27";
const char* const kTitleCells = "8:9-18";
// Column 4 is left out for the hot letters, except on row 18, where the hot letter is the g of
// Toggle in column 6.
const char* const kWindowCells = "10-17:2-3,5-26; 18:2-5,7-26; 19:2-3,5-26";
const char* const kHotCells = "10-17:4; 18:6; 19:4";
const char* const kSelectorCells = "9:2-26";
// The shadow lies two columns to the right of the menu and one row below it, and starts one row
// down and two columns in.
const char* const kShadowCells = "9-20:28-29; 21:3-29";

class MenuSectionTest : public testing::EditorTest {
 protected:
  // The colours are set after Begin and before the section runs, which leaves a test room to
  // change Program() further, such as the border type.
  void BeginWithColors(const std::string& script) {
    Begin(script);
    testing::SetColor(ASK_WINDOW, kWindow);
    testing::SetColor(ASK_BORDER, kBorder);
    testing::SetColor(ASK_TITLE, kTitle);
    testing::SetColor(ASK_SELECTOR, kSelector);
    testing::SetColor(ASK_HIGHLIGHT, kHighlight);
    testing::SetColor(SHADOW, kShadow);
  }
  // The result is true when the section ended, as after Esc, and false when the script ran out
  // while the section was still waiting for a key.
  bool Run(const std::string& script) {
    BeginWithColors(script);
    return RunUntilIdle(EditMenuColors);
  }
};

TEST_F(MenuSectionTest, MarkWhatMenuItemsHotLettersSelectorAndShadow) {
  BeginWithColors("");
  PaintReaderMockup();
  // The reader is captured before the menu covers it, to serve as the reference for the shadow's
  // characters and for the cells outside.
  screen::Video reader = Screen();
  PaintMarkWhatMenu();
  EXPECT_EQ(Row(8, 1, 27), "┌───────Mark What?────────┐");
  EXPECT_EQ(Row(20, 1, 27), "└─────────────────────────┘");
  for (const Item& item : kItems) {
    EXPECT_EQ(Row(item.row, 1, 27), std::string("│") + item.text + "│") << item.row;
    if (item.hotCol) {
      EXPECT_EQ(Cell(item.row, item.hotCol).ch, item.hot) << item.row;
    }
  }
  const std::pair<const char*, uint8_t> regions[] = {
      {kFrameCells, kBorder},  {kTitleCells, kTitle},       {kWindowCells, kWindow},
      {kHotCells, kHighlight}, {kSelectorCells, kSelector}, {kShadowCells, kShadow},
  };
  for (auto [cells, attr] : regions)
    for (auto [r, c] : ParseCells(cells)) EXPECT_EQ(Cell(r, c).attr, attr) << r << "," << c;
  // The shadow changes attributes only; outside the menu and its shadow the reader stays.
  CellSet menu = ParseCells("8-20:1-27");
  for (auto cell : ParseCells(kShadowCells))
    EXPECT_EQ(Cell(cell.first, cell.second).ch, reader.at({cell.first, cell.second}).ch);
  CellSet changed = testing::ChangedCells(reader, Screen());
  for (auto cell : changed)
    EXPECT_TRUE(menu.count(cell) || ParseCells(kShadowCells).count(cell)) << cell.first << "," << cell.second;
}

TEST_F(MenuSectionTest, MenuFrameFollowsAskBorderType) {
  // The two characters are the top left and bottom right corners, enough to tell the four border
  // types apart.
  const std::pair<int, const char*> types[] = {{0, "┌┘"}, {1, "╔╝"}, {2, "╓╜"}, {3, "╒╛"}};
  for (auto [type, corners] : types) {
    BeginWithColors("");
    Program().Colors[ASK_BTYPE].Foreground = static_cast<uint8_t>(type);
    PaintMarkWhatMenu();
    EXPECT_EQ(Row(8, 1, 1) + Row(20, 27, 27), corners) << type;
  }
}

TEST_F(MenuSectionTest, EachElementRecoloursExactlyItsCells) {
  const std::pair<const char*, const char*> elements[] = {
      {"ASK BORDER", kFrameCells},  {"ASK TITLE", kTitleCells},       {"ASK WINDOW", kWindowCells},
      {"ASK HIGHLIGHT", kHotCells}, {"ASK SELECTOR", kSelectorCells}, {"SHADOW", kShadowCells},
  };
  // One more Space is added per round, so the table must keep the order in which the section walks
  // its elements: ASK BORDER needs none, SHADOW five.
  std::string spaces;
  for (auto [label, cells] : elements) {
    CellSet changed =
        testing::CellsRecolouredByKey([&](const std::string& keys) { EXPECT_FALSE(Run(keys)); }, spaces, "M", label);
    // Equality of the sets fails both for a cell left out and for one coloured in excess.
    EXPECT_EQ(changed, ParseCells(cells)) << label << "\nchanged: " << testing::Describe(changed);
    spaces += "<Space>";
  }
}

TEST_F(MenuSectionTest, HighlightAndSelectorShowTheirStoredColourUntilTheFirstKey) {
  // Three Spaces lead to ASK HIGHLIGHT and four to ASK SELECTOR. M then raises the paper by one:
  // 0x1C becomes 0x2C and 0x30 becomes 0x40.
  EXPECT_FALSE(Run("<Space><Space><Space>"));
  EXPECT_EQ(Cell(10, 4).attr, kHighlight);
  EXPECT_FALSE(Run("<Space><Space><Space>M"));
  EXPECT_EQ(Cell(10, 4).attr, kHighlight + 0x10);
  EXPECT_FALSE(Run("<Space><Space><Space><Space>"));
  EXPECT_EQ(Cell(9, 2).attr, kSelector);
  EXPECT_FALSE(Run("<Space><Space><Space><Space>M"));
  for (int c = 2; c <= 26; ++c) EXPECT_EQ(Cell(9, c).attr, kSelector + 0x10) << c;
}

TEST_F(MenuSectionTest, AskWindowNeverColoursTheHotLetters) {
  EXPECT_FALSE(Run("<Space><Space>MMH"));
  for (auto [r, c] : ParseCells(kHotCells)) EXPECT_EQ(Cell(r, c).attr, kHighlight) << r << "," << c;
  // The cell beside the hot letter shows that the keys did work: two M steps and one H step turn
  // 0x17 into 0x38.
  EXPECT_EQ(Cell(10, 5).attr, 0x38);
}

TEST_F(MenuSectionTest, ShadowOpensNoNoticeAndDoesNotBeep) {
  ASSERT_TRUE(Run("<Space><Space><Space><Space><Space>M<Esc>"));
  EXPECT_TRUE(Backend().Tones().empty());
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  // One M step turns the stored 0x08 into ink 8 on paper 1, which is the 0x18 expected on the
  // shadow's cells.
  EXPECT_EQ(Program().Colors[SHADOW], (ColorEntry{8, 1, 0}));
  for (auto [r, c] : ParseCells(kShadowCells)) EXPECT_EQ(Cell(r, c).attr, 0x18) << r << "," << c;
  // Rows 22 and below hold the reader mock-up untouched: no notice was drawn there.
  screen::Video edited = Screen();
  // Painting the mock-up overwrites the screen, so the edited picture has to be saved first.
  PaintReaderMockup();
  for (int r = 22; r <= 24; ++r) EXPECT_EQ(Row(r), screen::RowText(edited, r)) << r;
}

TEST_F(MenuSectionTest, EnterCyclesAskBorderTypeAndRedrawsFrameAndTitleInStoredColours) {
  struct Case {
    int stored, next;
    const char* corners;
  } cases[] = {{0, 1, "╔╝"}, {1, 2, "╓╜"}, {2, 3, "╒╛"}, {3, 0, "┌┘"}, {9, 0, "┌┘"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // During ASK WINDOW: the frame and title in their stored colours.
    BeginWithColors("<Space><Space>M<Enter>");
    // The type must be stored before the section runs, since Enter steps on from the stored value.
    Program().Colors[ASK_BTYPE].Foreground = static_cast<uint8_t>(c.stored);
    EXPECT_FALSE(RunUntilIdle(EditMenuColors));
    EXPECT_EQ(Program().Colors[ASK_BTYPE].Foreground, c.next);
    EXPECT_EQ(Row(8, 1, 1) + Row(20, 27, 27), c.corners);
    EXPECT_EQ(Row(8, 9, 18), "Mark What?");
    for (auto [r, col] : ParseCells(kFrameCells)) EXPECT_EQ(Cell(r, col).attr, kBorder);
    for (auto [r, col] : ParseCells(kTitleCells)) EXPECT_EQ(Cell(r, col).attr, kTitle);
  }
  // During ASK TITLE the next pass puts the edited colour back on the title.
  EXPECT_FALSE(Run("<Space>M<Enter>"));
  // No type is set in this run, and the double corner shows that Enter went from 0 to 1.
  EXPECT_EQ(Row(8, 1, 1), "╔");
  EXPECT_EQ(Cell(8, 9).attr, kTitle + 0x10);
  EXPECT_EQ(Cell(8, 1).attr, kBorder);
}

// The help menu leaves single-line frame characters behind; only Enter
// selects ASK BTYPE's again.
TEST_F(MenuSectionTest, AfterTheHelpMenuTheFrameIsSingleUntilEnter) {
  // Type 1 is stored in each case and would give double corners, so single ones show that the H
  // step after the help menu did not select the stored type again.
  const std::pair<const char*, const char*> cases[] = {
      {"<F1><Esc>H", "┌┘"},         // ASK BORDER
      {"<Space><F1><Esc>H", "┌┘"},  // ASK TITLE
      {"<F1><Esc><Enter>H", "╓╜"},  // Enter: type 1 goes to 2
  };
  for (auto [script, corners] : cases) {
    BeginWithColors(script);
    Program().Colors[ASK_BTYPE].Foreground = 1;
    EXPECT_FALSE(RunUntilIdle(EditMenuColors));
    EXPECT_EQ(Row(8, 1, 1) + Row(20, 27, 27), corners) << script;
  }
}

TEST_F(MenuSectionTest, EscDuringAskTitleStoresItAndEndsTheSection) {
  BeginWithColors("<Space>HM<Esc>");
  // The copy is taken before the run. Comparing whole sets then also catches a change to an
  // element other than ASK TITLE.
  ColorSet before = Program().Colors;
  ASSERT_TRUE(RunUntilIdle(EditMenuColors));
  EXPECT_EQ(CurrentSection(), &kMenuSection);
  ColorSet want = before;
  // From 0x4F, H wraps the ink from 15 to 0 and M raises the paper from 4 to 5.
  want[ASK_TITLE] = ColorEntry{0, 5, 0};
  EXPECT_EQ(Program().Colors, want);
  EXPECT_FALSE(Program().Edit.Blink);
}

TEST_F(MenuSectionTest, SixElementsThenBackToAskBorder) {
  // The sixth Space leaves SHADOW, the last element, and the label in row 1 shows the walk
  // starting over without ending the section.
  EXPECT_FALSE(Run("<Space><Space><Space><Space><Space><Space>"));
  EXPECT_EQ(Row(1, 2, 19), "COLOR ASK BORDER: ");
}

}  // namespace
}  // namespace tintmill
