// The help window mock-up against its geometry and text, and the help
// section's walk through HELP BORDER and HELP WINDOW.
#include "sections/help_section.h"

#include <gtest/gtest.h>

#include "support/sections.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;
using testing::Repeat;
using testing::SetColor;

// The sixteen lines of GoldED's area-list help, rows 5 to 20.
const char* const kHelpLines[] = {
    " Area Keys                                        GoldED Help ",
    " ──────────────────────────────────────────────────────────── ",
    "                                                              ",
    " Home          Move selection bar to first area               ",
    " End           Move selection bar to last area                ",
    " Right         Move selection bar to next area                ",
    " Left          Move selection bar to previous area            ",
    " Enter         Enter the reader for the selected area         ",
    " Ins, Alt-T    Toggle mark on the selected area               ",
    " Alt-J         Move selection bar to next marked area         ",
    " Alt-S         Scan areas - all or marked                     ",
    " Alt-A         Abort the area selection                       ",
    " Alt-B         Toggle sequential areas or QBBS board numbers  ",
    " Alt-O         Shell to DOS                                   ",
    " Alt-X         Exit GoldED, prompt for final decision         ",
    " Ctrl-Q        Exit immediately, no questions asked           ",
};

// All three differ, so each cell shows whether frame, text or shadow painted it.
constexpr uint8_t kBorder = 0x1E, kWindow = 0x30, kShadow = 0x08;

class HelpSectionTest : public testing::SectionTest {
 protected:
  // Type 1 gives the double lines that the frame test looks for. The window is painted before its
  // text, and both go over the reader so that the cells around and under the shadow can be
  // compared with it.
  void PaintWithDoubleFrame() {
    Begin("");
    SetColor(HELP_BORDER, kBorder);
    SetColor(HELP_WINDOW, kWindow);
    SetColor(SHADOW, kShadow);
    Program().Colors[HELP_BTYPE].Foreground = 1;
    PaintOverReader([] {
      PaintHelpWindow();
      PaintHelpText();
    });
  }
};

TEST_F(HelpSectionTest, SixteenLinesOf62CharactersFromColumn9) {
  PaintWithDoubleFrame();
  // Columns 9 to 70 are the 62 between the frame's sides. Comparing the full width also checks the
  // blanks that pad each line, and the inner loop checks the colour of those blanks.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Row(5 + i, 9, 70), kHelpLines[i]) << "row " << 5 + i;
    for (int col = 9; col <= 70; ++col) EXPECT_EQ(Cell(5 + i, col).attr, kWindow) << 5 + i << "," << col;
  }
  // The descriptions start at column 24.
  EXPECT_EQ(Row(8, 24, 27), "Move");
}

TEST_F(HelpSectionTest, FrameEscMarkAndShadow) {
  PaintWithDoubleFrame();
  EXPECT_EQ(Row(4, 8, 71), "╔" + Repeat("═", 62) + "╗");
  // "ESC" stands in columns 10 to 12 of the bottom line, after the corner and one line piece, and
  // has the border's colour like the rest of the frame.
  EXPECT_EQ(Row(21, 8, 13), "╚═ESC═");
  EXPECT_EQ(Row(21, 71, 71), "╝");
  for (int row = 5; row <= 20; ++row) {
    EXPECT_EQ(Row(row, 8, 8), "║") << row;
    EXPECT_EQ(Row(row, 71, 71), "║") << row;
  }
  for (auto [row, col] : ParseCells("4,21:8-71; 5-20:8,71"))
    EXPECT_EQ(Cell(row, col).attr, kBorder) << row << "," << col;
  // The shadow changes attributes only.
  for (auto [row, col] : ParseCells("5-22:72-73; 22:10-73")) {
    // The shadow is the window moved one row down and two columns right: rows 4-21 and columns
    // 8-71 become 5-22 and 10-73, of which only the part outside the window shows. The characters
    // beneath must still be the reader's.
    EXPECT_EQ(Cell(row, col).attr, kShadow) << row << "," << col;
    EXPECT_EQ(Cell(row, col).ch, ReaderCell(row, col).ch) << row << "," << col;
  }
  ExpectReaderOutside(ParseCells("4-21:8-71; 5-22:72-73; 22:10-73"));
}

// With two elements, the second Space is already back at HELP BORDER, which the third case covers.
// Each case edits one element and checks that the other's stored colour survives, even where the
// walk has passed through it.
TEST_F(HelpSectionTest, EachElementIsRepaintedAfterEveryKey) {
  struct Case {
    const char* keys;
    int edited, untouched;
    const char* cells;  // the edited element's cells
    const char* label;
  } cases[] = {
      {"H", HELP_BORDER, HELP_WINDOW, "4,21:8-71; 5-20:8,71", "HELP BORDER "},
      {"<Space>H", HELP_WINDOW, HELP_BORDER, "5-20:9-70", "HELP WINDOW "},
      {"<Space><Space>H", HELP_BORDER, HELP_WINDOW, "4,21:8-71; 5-20:8,71", "HELP BORDER "},
  };
  for (const Case& c : cases) {
    Begin(c.keys);
    // H takes the foreground from 15 round to 0 and leaves the background at 1, so 0x1F becomes
    // 0x10, shown in row 1 as BLACK ON BLUE.
    SetColor(c.edited, 0x1F);
    SetColor(c.untouched, 0x2A);
    EXPECT_FALSE(RunUntilIdle(EditHelpColors)) << c.keys;
    EXPECT_EQ(Program().Colors[c.edited].Foreground, 0) << c.keys;  // 15 goes round to 0
    EXPECT_EQ(EntryAttr(c.untouched), 0x2A) << c.keys;
    for (auto [row, col] : ParseCells(c.cells))
      EXPECT_EQ(Cell(row, col).attr, 0x10) << c.keys << " " << row << "," << col;
    EXPECT_EQ(Row(1, 2, 33), std::string("COLOR ") + c.label + "BLACK ON BLUE ") << c.keys;
    EXPECT_EQ(CurrentSection(), &kHelpSection);
  }
}

// H stores 7 + 1 = 8 for the border. HELP WINDOW's turn must not come after the Esc, so its colour
// stays 0x17, and the script has to be used up to its last key.
TEST_F(HelpSectionTest, EscDuringTheBorderEndsTheSectionAtOnce) {
  Begin("H<Esc>");
  SetColor(HELP_BORDER, 0x07);
  SetColor(HELP_WINDOW, 0x17);
  EXPECT_TRUE(RunUntilIdle(EditHelpColors));
  EXPECT_TRUE(Program().LeaveSection);
  EXPECT_EQ(EntryAttr(HELP_BORDER), 0x08);
  EXPECT_EQ(EntryAttr(HELP_WINDOW), 0x17);
  EXPECT_TRUE(Backend().ScriptDone());
}

TEST_F(HelpSectionTest, EnterDuringTheTextChangesOnlyTheFrame) {
  // The two runs differ only by the Enter, and both start from type 0, so the cells that changed
  // between them are the work of that one key.
  Begin("<Space>");
  Program().Colors[HELP_BTYPE].Foreground = 0;
  EXPECT_FALSE(RunUntilIdle(EditHelpColors));
  screen::Video before = Screen();
  Begin("<Space><Enter>");
  Program().Colors[HELP_BTYPE].Foreground = 0;
  EXPECT_FALSE(RunUntilIdle(EditHelpColors));
  EXPECT_EQ(Program().Colors[HELP_BTYPE].Foreground, 1);
  CellSet changed;
  for (auto cell : testing::ChangedCells(before, Screen()))
    if (cell.first > 1 && !(cell.first == 25 && cell.second >= 72)) changed.insert(cell);
  // Every frame cell but the three of "ESC" takes the double line.
  CellSet frame = ParseCells("4,21:8-71; 5-20:8,71");
  // The letters are the same in both frames. That leaves 157 of the frame's 160 cells, and the
  // exact match also shows that no text cell changed.
  for (int col = 10; col <= 12; ++col) frame.erase({21, col});
  EXPECT_EQ(changed, frame) << testing::Describe(changed);
}

}  // namespace
}  // namespace tintmill
