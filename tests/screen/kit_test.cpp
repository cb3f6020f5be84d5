// The screen kit on the headless backend: painting, the flex write, frames
// and their headers, windows that restore what lay beneath them and their
// shadows, painting a window and beneath one, the exploding open's stages,
// the key stream, the idle wait, the session begun at the first flush and
// its first frame presented once, no terminal (exit 6), the time of day, and
// whom each cell was painted for.
#include <gtest/gtest.h>

#include "screen/cp437.h"
#include "screen/kit.h"
#include "support/fixture.h"

namespace screen {
namespace {

using tintmill::testing::HeadlessTest;

class KitTest : public HeadlessTest {};

TEST_F(KitTest, PaintingOperations) {
  ClearScreen(0x07);
  WriteText({3, 78}, "abcdef", 0x1F);  // cut at the right edge
  EXPECT_EQ(Row(3, 78, 80), "abc");
  EXPECT_EQ(Cell(3, 78).attr, 0x1F);
  WriteChars({3, 78}, "XY");
  EXPECT_EQ(Row(3, 78, 80), "XYc");
  EXPECT_EQ(Cell(3, 78).attr, 0x1F);
  SetAttrs({3, 79}, 5, 0x4E);
  EXPECT_EQ(Cell(3, 78).attr, 0x1F);
  EXPECT_EQ(Cell(3, 80).attr, 0x4E);
  EXPECT_EQ(Row(3, 79, 80), "Yc");
  Video before = VideoMemory();
  FillCells({5, 1}, 0, 'Z', 0x70);  // N = 0 writes nothing
  EXPECT_EQ(VideoMemory().cells, before.cells);
  FillCells({5, 10}, 3, 0xB1, 0x70);
  EXPECT_EQ(Row(5, 9, 13), " ▒▒▒ ");
}

TEST_F(KitTest, FrameTouchesOnlyBorderCellsAndCentresTheHeader) {
  ClearScreen(0x07);
  FillCells({6, 11}, 3, 'x', 0x30);
  SetFrameChars(kSingleFrame);
  DrawFrame({5, 10, 8, 20}, 0x0C, 0x0E, "HEAD");
  EXPECT_EQ(Row(5, 10, 20), "┌──HEAD───┐");
  EXPECT_EQ(Row(6, 10, 20), "│xxx      │");
  EXPECT_EQ(Cell(6, 11).attr, 0x30);  // the interior is not touched
  EXPECT_EQ(Row(8, 10, 20), "└─────────┘");
  EXPECT_EQ(Cell(5, 13).attr, 0x0E);
  EXPECT_EQ(Cell(5, 12).attr, 0x0C);
  // A header longer than the frame is cut to width - 2.
  DrawFrame({10, 1, 12, 6}, 0x0C, 0x0E, "TOOLONG");
  EXPECT_EQ(Row(10, 1, 6), "┌TOOL┐");
}

TEST_F(KitTest, WindowRestoresWhatLayBeneathAndItsShadow) {
  for (int r = 1; r <= kRows; ++r) FillCells({r, 1}, kCols, static_cast<uint8_t>('a' + r % 26), 0x17);
  Video before = VideoMemory();
  SetFrameChars(kSingleFrame);
  Options().shadow = true;
  Options().shadowAttr = 0x08;
  WindowLayout layout{{5, 10, 9, 30}, true, true, 0x70, 0x74, 0x7E, "T"};
  ASSERT_TRUE(OpenWindow(layout));
  EXPECT_EQ(OpenWindowCount(), 1);
  EXPECT_EQ(Cell(6, 11).ch, ' ');
  EXPECT_EQ(Cell(6, 11).attr, 0x70);
  // The shadow: row bottom + 1 from left + 2 to right + 2, columns right + 1
  // and right + 2 of rows top + 1 to bottom; characters unchanged.
  for (int c = 1; c <= kCols; ++c) {
    bool shadow = c >= 12 && c <= 32;
    EXPECT_EQ(Cell(10, c).attr, shadow ? 0x08 : 0x17) << "row 10 column " << c;
    EXPECT_EQ(Cell(10, c).ch, before.at({10, c}).ch);
  }
  for (int r = 5; r <= 10; ++r) {
    bool shadow = r >= 6;
    EXPECT_EQ(Cell(r, 31).attr, shadow ? 0x08 : 0x17) << "row " << r;
    EXPECT_EQ(Cell(r, 32).attr, shadow ? 0x08 : 0x17) << "row " << r;
    EXPECT_EQ(Cell(r, 33).attr, 0x17) << "row " << r;
  }
  // A second window on top, then both erased: the screen is as it was.
  WindowLayout inner{{7, 20, 12, 40}, true, true, 0x1F, 0x1F, 0x1F, ""};
  ASSERT_TRUE(OpenWindow(inner));
  EraseTopWindow();
  EraseTopWindow();
  EraseTopWindow();  // none open: nothing happens
  EXPECT_EQ(OpenWindowCount(), 0);
  EXPECT_EQ(VideoMemory().cells, before.cells);
}

// A window painted where it stands is the window OpenWindow shows, without
// one being made; painting beneath the top window gives the window a new
// backdrop: its cells kept, its shadow (in the attribute it opened with)
// falling on the new characters, and erasing it brings the new backdrop back.
TEST_F(KitTest, PaintingAWindowAndPaintingBeneathIt) {
  auto backdrop = [](uint8_t ch, uint8_t attr) {
    for (int r = 1; r <= kRows; ++r) FillCells({r, 1}, kCols, static_cast<uint8_t>(ch + r % 3), attr);
  };
  const WindowLayout layout{{5, 10, 9, 30}, true, true, 0x70, 0x74, 0x7E, "T"};
  SetFrameChars(kSingleFrame);
  Options().shadow = true;
  Options().shadowAttr = 0x08;
  Options().explode = false;
  backdrop('a', 0x17);
  ASSERT_TRUE(OpenWindow(layout));
  const Video opened = VideoMemory();
  EraseTopWindow();
  PaintWindow(layout);
  EXPECT_EQ(VideoMemory().cells, opened.cells);
  EXPECT_EQ(OpenWindowCount(), 0);

  backdrop('a', 0x17);
  ASSERT_TRUE(OpenWindow(layout));
  WriteChars({7, 12}, "kept");
  const Video shown = VideoMemory();
  Options().shadowAttr = 0x4F;  // the shadow keeps the attribute it opened with
  PaintBeneathTopWindow([&] { backdrop('m', 0x2A); });
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      bool window = r >= 5 && r <= 9 && c >= 10 && c <= 30;
      bool shadow = (r == 10 && c >= 12 && c <= 32) || (r >= 6 && r <= 9 && (c == 31 || c == 32));
      const screen::Cell& cell = VideoMemory().at({r, c});
      if (window) {
        ASSERT_EQ(cell, shown.at({r, c})) << r << "," << c;
      } else {
        ASSERT_EQ(cell.ch, 'm' + r % 3) << r << "," << c;
        ASSERT_EQ(cell.attr, shadow ? 0x08 : 0x2A) << r << "," << c;
      }
    }
  EraseTopWindow();
  const Video now = VideoMemory();
  backdrop('m', 0x2A);
  EXPECT_EQ(now.cells, VideoMemory().cells) << "the new backdrop is what lies beneath";
  // With no window open, the painting is all there is.
  PaintBeneathTopWindow([&] { backdrop('x', 0x31); });
  EXPECT_EQ(Cell(7, 12).ch, 'x' + 7 % 3);
  EXPECT_EQ(Cell(7, 12).attr, 0x31);
}

TEST_F(KitTest, NoShadowWhereThereIsNoRoom) {
  ClearScreen(0x07);
  Options().shadow = true;
  Options().shadowAttr = 0x08;
  ASSERT_TRUE(OpenWindow(WindowLayout{{3, 70, 6, 79}, true, true, 0x70, 0x70, 0x70, ""}));  // right + 2 > 80
  EXPECT_EQ(Cell(7, 75).attr, 0x07);
  EXPECT_EQ(Cell(4, 80).attr, 0x07);
  EraseTopWindow();
  ASSERT_TRUE(OpenWindow(WindowLayout{{20, 10, 25, 30}, true, true, 0x70, 0x70, 0x70, ""}));  // bottom on row 25
  EXPECT_EQ(Cell(21, 31).attr, 0x07);
  EraseTopWindow();
}

TEST_F(KitTest, ExplodingOpenDrawsStagesWithTheirDelays) {
  ClearScreen(0x07);
  Options().explode = true;
  Options().explodeDelayMs = 10;
  Rect window{5, 25, 23, 55};
  auto stages = ExplodeStages(window);
  ASSERT_GE(stages.size(), 2u);
  EXPECT_EQ(stages.back(), window);
  for (size_t i = 1; i < stages.size(); ++i) {
    EXPECT_LE(stages[i].left, stages[i - 1].left);
    EXPECT_GE(stages[i].right, stages[i - 1].right);
    EXPECT_LE(stages[i].top, stages[i - 1].top);
    EXPECT_GE(stages[i].bottom, stages[i - 1].bottom);
    EXPECT_GE(stages[i - 1].left, window.left);
    EXPECT_LE(stages[i - 1].right, window.right);
  }
  ASSERT_TRUE(OpenWindow(WindowLayout{{5, 25, 23, 55}, true, true, 0x07, 0x0C, 0x0E, "MENU"}));
  // One 10 ms delay per stage before the last, without sound.
  EXPECT_EQ(Backend().Delays(), std::vector<int>(stages.size() - 1, 10));
  EXPECT_TRUE(Backend().Tones().empty());
  EXPECT_EQ(Backend().ElapsedMs(), static_cast<int64_t>(10 * (stages.size() - 1)));
  EraseTopWindow();
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(Row(r), std::string(80, ' '));
}

TEST_F(KitTest, WindowThatCannotBeMade) {
  SetWindowBudget(0);
  EXPECT_FALSE(OpenWindow(WindowLayout{}));
  EXPECT_EQ(OpenWindowCount(), 0);
}

TEST_F(KitTest, KeyStreamKeepsTheScanCodeBackFromAFlush) {
  Start("<Up>a<F1>");
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  FlushKeyboard();  // the kept-back scan code survives; the rest goes
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_FALSE(KeyPressed());
}

TEST_F(KitTest, IdleForKeySleepsToTheNextSecond) {
  Start("<wait 2500ms>k");
  EXPECT_FALSE(IdleForKey());
  EXPECT_EQ(Backend().NowMs() % 1000, 0);  // woke when the next second began
  EXPECT_FALSE(IdleForKey());
  EXPECT_EQ(Backend().NowMs() % 1000, 0);
  EXPECT_TRUE(IdleForKey());
  EXPECT_EQ(Backend().ElapsedMs(), 2500);
  EXPECT_EQ(ReadKey(), 'k');
}

TEST_F(KitTest, PaintingStartsTheSessionAtTheNextFlush) {
  ClearScreen(0x07);
  GotoXY({3, 3});
  Flush();
  EXPECT_FALSE(Backend().InSession()) << "clearing and the cursor change only video memory";
  EXPECT_EQ(GetVideoMode(), 7);
  WriteText({1, 1}, "x", 0x07);
  Flush();
  EXPECT_TRUE(Backend().InSession());
  EXPECT_EQ(GetVideoMode(), 3);
  SetVideoMode(7);
  EXPECT_FALSE(Backend().InSession());
}

TEST_F(KitTest, TheScreenIsPresentedOnceItIsPainted) {
  // Entering the mode starts the session; the screen painted after it is
  // the first thing presented, with no blank screen before it.
  SetVideoMode(3);
  EXPECT_TRUE(Backend().InSession());
  EXPECT_EQ(Backend().Presents(), 0);
  WriteText({1, 1}, "x", 0x07);
  Flush();
  EXPECT_EQ(Backend().Presents(), 1);
  // Painted before any session: the flush that starts it presents it too.
  SetVideoMode(7);
  WriteText({1, 1}, "y", 0x07);
  Flush();
  EXPECT_TRUE(Backend().InSession());
  EXPECT_EQ(Backend().Presents(), 2);
}

TEST_F(KitTest, NoTerminalEndsWithSix) {
  Backend().SetNoTerminal(true);
  EXPECT_EQ(ExitCodeOf([] { SetVideoMode(3); }), 6);
}

TEST_F(KitTest, TimeOfDay) {
  TimeOfDay t = GetTime();
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 34);
  EXPECT_EQ(t.second, 56);
  EXPECT_EQ(FreeMemoryKiB(), 512);
}

// The shadow painter colours the cells a window's shadow covers, and only
// them, keeping their characters; at the screen's edge the cells off it go.
TEST_F(KitTest, ShadowPainterColoursTheShadowCellsOnly) {
  for (int r = 1; r <= kRows; ++r) FillCells({r, 1}, kCols, static_cast<uint8_t>('a' + r % 26), 0x17);
  const Video before = VideoMemory();
  DrawShadow({5, 10, 9, 30}, 0x08);
  DrawShadow({20, 70, 23, 79}, 0x0C);  // its column 81 lies off the screen
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      bool first = (r == 10 && c >= 12 && c <= 32) || (r >= 6 && r <= 9 && (c == 31 || c == 32));
      bool edge = (r == 24 && c >= 72) || (r >= 21 && r <= 23 && c == 80);
      EXPECT_EQ(Cell(r, c).attr, first ? 0x08 : edge ? 0x0C : 0x17) << r << "," << c;
      EXPECT_EQ(Cell(r, c).ch, before.at({r, c}).ch) << r << "," << c;
    }
  }
}

// Each write that gives cells an attribute makes them the paint owner's of
// the moment; a write of characters only leaves them whose they were; a
// window takes its cells' owners with it and gives them back when erased.
TEST_F(KitTest, CellsAreTheOwnersTheyWerePaintedFor) {
  ClearScreen(0x07);
  EXPECT_EQ(OwnerAt({1, 1}), kNoOwner);
  {
    PaintOwner owner(3);
    WriteText({2, 1}, "ab", 0x1F);
    SetAttrs({3, 1}, 2, 0x1E);
    {
      PaintOwner inner(5);
      FillCells({4, 1}, 2, 'x', 0x1D);
      DrawFrame({10, 10, 14, 30}, 0x17, 0x17, "");
    }
    DrawFrameHeader({10, 10, 14, 30}, 0x1C, "Hi");
    DrawShadow({10, 10, 14, 30}, 0x08);
  }
  WriteChars({2, 1}, "c");
  FillCells({4, 2}, 1, 'y', 0x07);
  struct Case {
    Pos at;
    int owner;
  } cases[] = {
      {{2, 1}, 3},   {{2, 2}, 3},   {{2, 3}, kNoOwner},   {{3, 2}, 3},         {{4, 1}, 5},   {{4, 2}, kNoOwner},
      {{10, 10}, 5}, {{12, 30}, 5}, {{12, 20}, kNoOwner}, {{10, 19}, 3},       {{10, 20}, 3}, {{10, 18}, 5},
      {{15, 12}, 3}, {{11, 31}, 3}, {{0, 1}, kNoOwner},   {{1, 81}, kNoOwner},
  };
  for (const Case& c : cases) EXPECT_EQ(OwnerAt(c.at), c.owner) << c.at.row << "," << c.at.col;
  EXPECT_EQ(Row(10, 19, 20), "Hi");
  {
    PaintOwner owner(7);
    ClearScreen(0x07);
  }
  EXPECT_EQ(OwnerAt({25, 80}), 7);
  FillCells({6, 6}, 1, 'z', 0x07);
  Options().shadow = true;
  Options().shadowOwner = 9;
  WindowLayout w;
  w.area = {5, 5, 8, 20};
  {
    PaintOwner owner(8);
    ASSERT_TRUE(OpenWindow(w));
  }
  EXPECT_EQ(OwnerAt({6, 6}), 8);
  EXPECT_EQ(OwnerAt({9, 10}), 9);  // the shadow's
  EraseTopWindow();
  EXPECT_EQ(OwnerAt({6, 6}), kNoOwner);
  EXPECT_EQ(OwnerAt({9, 10}), 7);
}

// A rectangle holds its corners and edges and nothing beyond them; a one-cell
// rectangle holds only its cell.
TEST(RectTest, ContainsItsCellsOnly) {
  struct Case {
    Rect r;
    Pos p;
    bool in;
  } cases[] = {
      {{5, 10, 9, 30}, {5, 10}, true},   {{5, 10, 9, 30}, {9, 30}, true}, {{5, 10, 9, 30}, {5, 30}, true},
      {{5, 10, 9, 30}, {9, 10}, true},   {{5, 10, 9, 30}, {7, 20}, true}, {{5, 10, 9, 30}, {4, 20}, false},
      {{5, 10, 9, 30}, {10, 20}, false}, {{5, 10, 9, 30}, {7, 9}, false}, {{5, 10, 9, 30}, {7, 31}, false},
      {{3, 6, 3, 6}, {3, 6}, true},      {{3, 6, 3, 6}, {3, 7}, false},   {{3, 6, 3, 6}, {4, 6}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.r.Contains(c.p), c.in) << c.r.top << "," << c.r.left << "-" << c.r.bottom << "," << c.r.right
                                       << " holds " << c.p.row << "," << c.p.col;
}

}  // namespace
}  // namespace screen
