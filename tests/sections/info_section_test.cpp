// The "DELETING" box mock-up against its geometry and texts, its animation
// run on the test clock, and the info section's walk through its elements.
#include "sections/info_section.h"

#include <gtest/gtest.h>

#include "support/sections.h"

namespace tintmill {
namespace {

using testing::ParseCells;
using testing::Repeat;
using testing::SetColor;

constexpr uint8_t kBorder = 0x1B, kTitle = 0x1E, kWindow = 0x13, kShadow = 0x08, kStatus = 0x30;

class InfoSectionTest : public testing::SectionTest {
 protected:
  void SetColors() {
    SetColor(INFO_BORDER, kBorder);
    SetColor(INFO_TITLE, kTitle);
    SetColor(INFO_WINDOW, kWindow);
    SetColor(SHADOW, kShadow);
    SetColor(STATUS_WINDOW, kStatus);
    Program().Colors[INFO_BTYPE].Foreground = 0;
  }
  // Runs the key step until the script's key comes after `steps` animation
  // steps of 5 ms; the poll itself takes no test time.
  void StepsThenKey(int counter, int steps) {
    Begin("<wait " + std::to_string(5 * steps) + "ms>x");
    Backend().SetPollStepMs(0);
    SetColors();
    PaintOverReader([] {
      PaintDeletingBox();
      PaintDeleteTrack();
    });
    Program().DeleteCounter = counter;
    SectionKeyStep(&kInfoSection);
  }
  int BarCells() {
    int n = 0;
    while (n < 49 && Row(13, 16 + n, 16 + n) == "█") ++n;
    return n;
  }
};

TEST_F(InfoSectionTest, BoxFrameTitleMarkAndShadow) {
  Begin("");
  SetColors();
  PaintOverReader([] {
    PaintDeletingBox();
    PaintDeleteTrack();
  });
  EXPECT_EQ(Row(12, 15, 65), "┌" + Repeat("─", 20) + "DELETING" + Repeat("─", 4) + "(Not really :-)" + "──┐");
  EXPECT_EQ(Row(13, 15, 65), "│" + Repeat("░", 49) + "│");
  EXPECT_EQ(Row(14, 15, 65), "└" + Repeat("─", 49) + "┘");
  for (auto [row, col] : ParseCells("12:15-35,44-65; 13:15,65; 14:15-65"))
    EXPECT_EQ(Cell(row, col).attr, kBorder) << row << "," << col;
  for (int col = 36; col <= 43; ++col) EXPECT_EQ(Cell(12, col).attr, kTitle) << col;
  for (int col = 16; col <= 64; ++col) EXPECT_EQ(Cell(13, col).attr, kWindow) << col;
  for (auto [row, col] : ParseCells("13-15:66-67; 15:16-66")) {
    EXPECT_EQ(Cell(row, col).attr, kShadow) << row << "," << col;
    EXPECT_EQ(Cell(row, col).ch, ReaderCell(row, col).ch) << row << "," << col;
  }
  ExpectReaderOutside(ParseCells("12-14:15-65; 13-15:66-67; 15:16-66; 25:17-24,41-60"));
}

TEST_F(InfoSectionTest, BottomLineTextsKeepTheStatusColours) {
  Begin("");
  SetColors();
  PaintOverReader(PaintDeletingBox);
  EXPECT_EQ(Row(25, 17, 24), "Deleting");
  EXPECT_EQ(Row(25, 41, 60), std::string(20, ' '));
  EXPECT_EQ(Row(25, 1, 40), " GoldEd 2.40  │ Deleting - Msg 18 of 38 ");
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(Cell(25, col).attr, kStatus) << col;
  for (int col = 61; col <= 80; ++col) EXPECT_EQ(Cell(25, col), ReaderCell(25, col)) << col;
}

TEST_F(InfoSectionTest, BarGrowsOneCellPerTenStepsAndStartsAgainAfter491) {
  struct Case {
    int counter, steps;
    int bar;
    const char* count;  // row 25 from column 32
    int counterAfter;
  } cases[] = {
      {0, 1, 0, "0  of 38", 1},
      {0, 9, 0, "0  of 38", 9},
      {0, 10, 1, "0  of 38", 10},
      {0, 13, 1, "1  of 38", 13},
      {0, 130, 13, "10 of 38", 130},
      {0, 489, 48, "37 of 38", 489},
      {0, 490, 49, "37 of 38", 490},
      {0, 491, 49, "37 of 38", 491},
      // Past 490 the track empties and the count starts again; its blank wipes the 7 of 37.
      {0, 492, 0, "0  of 38", 1},
      {0, 502, 1, "0  of 38", 11},
      {480, 20, 0, "0  of 38", 9},
  };
  for (const Case& c : cases) {
    StepsThenKey(c.counter, c.steps);
    EXPECT_EQ(Program().DeleteCounter, c.counterAfter) << c.counter << "+" << c.steps;
    EXPECT_EQ(BarCells(), c.bar) << c.counter << "+" << c.steps;
    EXPECT_EQ(Row(13, 16 + c.bar, 64), Repeat("░", 49 - c.bar)) << c.counter << "+" << c.steps;
    EXPECT_EQ(Row(25, 32, 39), c.count) << c.counter << "+" << c.steps;
    for (int col = 16; col <= 64; ++col) EXPECT_EQ(Cell(13, col).attr, kWindow);
    // Each step is one wait of 5 ms; the key ended the wait it came in.
    EXPECT_EQ(Backend().Delays(), std::vector<int>(static_cast<size_t>(c.steps), 5)) << c.counter << "+" << c.steps;
    EXPECT_EQ(Program().Edit.LastKey, 'x');
  }
}

TEST_F(InfoSectionTest, AKeyEndsTheWaitOfAStep) {
  // The key comes 2 ms into the second step: that step is cut short and the bar still drawn.
  Begin("<wait 7ms>x");
  Backend().SetPollStepMs(0);
  Program().DeleteCounter = 9;
  SectionKeyStep(&kInfoSection);
  EXPECT_EQ(Backend().ElapsedMs(), 7);
  EXPECT_EQ(Program().DeleteCounter, 11);
  EXPECT_EQ(BarCells(), 1);
}

TEST_F(InfoSectionTest, ReEnteringTheSectionResumesFromTheKeptCounter) {
  Begin("<wait 1000ms><Esc>");
  Backend().SetPollStepMs(0);
  Program().DeleteCounter = 1;
  ASSERT_TRUE(RunUntilIdle(EditInfoColors));
  EXPECT_EQ(Program().DeleteCounter, 201);
  EXPECT_EQ(BarCells(), 20);
  // Away and back: the box is painted again with an empty track, and the
  // first step draws the bar up to where it stood.
  screen::ClearScreen();
  Backend().Type("<wait 5ms><Esc>");
  ASSERT_TRUE(RunUntilIdle(EditInfoColors));
  EXPECT_EQ(Program().DeleteCounter, 202);
  EXPECT_EQ(BarCells(), 20);
  EXPECT_EQ(Row(25, 32, 33), "15");
}

TEST_F(InfoSectionTest, TheAnimationStandsStillWhileTheHelpMenuIsOpen) {
  Begin("<F1><wait 2000ms><Esc><Esc>");
  Program().DeleteCounter = 100;
  ASSERT_TRUE(RunUntilIdle(EditInfoColors));
  EXPECT_GE(Backend().ElapsedMs(), 2000);
  EXPECT_EQ(Program().DeleteCounter, 100);
}

TEST_F(InfoSectionTest, ThreeElementsInTurnEachRepaintedAfterEveryKey) {
  struct Case {
    int element;
    const char* label;
    const char* cells;
  } cases[] = {
      {INFO_BORDER, "INFO BORDER ", "12:15-35,44-65; 13:15,65; 14:15-65"},
      {INFO_WINDOW, "INFO WINDOW ", "13:16-64"},
      {INFO_TITLE, "INFO TITLE ", "12:36-43"},
      {INFO_BORDER, "INFO BORDER ", "14:15-65"},
  };
  int order = 0;
  for (const Case& c : cases) {
    Begin(Repeat("<Space>", order++) + "B");
    SetColor(c.element, 0x4E);
    EXPECT_FALSE(RunUntilIdle(EditInfoColors)) << c.label;
    EXPECT_EQ(Program().Colors[c.element].Blink, 1) << c.label;
    for (auto [row, col] : ParseCells(c.cells)) EXPECT_EQ(Cell(row, col).attr, 0xCE) << c.label << row << "," << col;
    EXPECT_EQ(Row(1, 2, 60).rfind(std::string("COLOR ") + c.label + "BLINKING YELLOW ON RED ", 0), 0u) << Row(1);
    EXPECT_EQ(CurrentSection(), &kInfoSection);
  }
}

}  // namespace
}  // namespace tintmill
