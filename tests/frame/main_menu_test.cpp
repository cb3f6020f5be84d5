// The main menu on the headless screen, in pop-up colours, with a copy of
// the screen kept at every key: its window, texts, hot marks, notice and
// bar, the bar's moves, the keys and clicks that choose items, typed-ahead
// keys dropped before each wait, the screen left as it was, the end and
// exit questions, F1, the loop that start-up runs, and the low-memory
// shutdown when the menu has no room.
#include "frame/main_menu.h"

#include <gtest/gtest.h>

#include "frame/exit_flow.h"
#include "frame/startup.h"
#include "program/state.h"
#include "screen/console.h"
#include "support/fixture.h"
#include "support/popups.h"

namespace tintmill {
namespace {

using testing::Paced;
using testing::Repeat;

class MainMenuTest : public testing::PopupTest {};

// The item rows as the menu shows them: text, hot mark and its column.
struct ItemRow {
  int row;
  int col;
  const char* text;
  const char* mark;
  int markCol;
};
constexpr ItemRow kItems[] = {
    {7, 30, "Help/Secondary Menu", "F1", 27},      {8, 27, "Change Startscreen Colors", "S", 34},
    {9, 27, "Change Area Colors", "A", 34},        {10, 27, "Change Editor Colors", "E", 34},
    {11, 27, "Change Menu Colors", "M", 34},       {12, 27, "Change Help Colors", "H", 34},
    {13, 27, "Change Info Colors", "I", 34},       {14, 27, "Change Browser Colors", "B", 34},
    {15, 27, "Load Configurations", "L", 27},      {16, 27, "Exit TINTMILL, Save Colors", "C", 47},
    {17, 27, "Exit TINTMILL, Dont Save", "D", 42},
};

TEST_F(MainMenuTest, WindowTextsMarksNoticeAndBar) {
  Run(Paced({"<Enter>"}));
  EXPECT_EQ(ChooseMenuItem(), 1);
  const screen::Video& v = Shot(0);
  EXPECT_EQ(Text(v, 5, 25, 55), "┌────────────MENU─────────────┐");
  EXPECT_EQ(Text(v, 23, 25, 55), "└─────────────────────────────┘");
  EXPECT_TRUE(AttrsAre(v, 5, 38, 4, kTitle));
  EXPECT_TRUE(AttrsAre(v, 5, 25, 13, kBorder));
  EXPECT_TRUE(AttrsAre(v, 12, 55, 1, kBorder));
  for (const ItemRow& item : kItems) {
    std::string text = item.text;
    EXPECT_EQ(Text(v, item.row, item.col, item.col + static_cast<int>(text.size()) - 1), text);
    std::string mark = item.mark;
    EXPECT_EQ(Text(v, item.row, item.markCol, item.markCol + static_cast<int>(mark.size()) - 1), mark);
    uint8_t markAttr = item.row == 7 ? kSelector : kHighlightNoBlink;
    EXPECT_TRUE(AttrsAre(v, item.row, item.markCol, static_cast<int>(mark.size()), markAttr)) << item.text;
    if (item.row != 7) {
      EXPECT_TRUE(AttrsAre(v, item.row, item.markCol + static_cast<int>(mark.size()), 1, kWindow));
    }
  }
  EXPECT_TRUE(AttrsAre(v, 7, 26, 29, kSelector));
  EXPECT_EQ(Text(v, 18, 26, 54), Repeat("─", 29));
  EXPECT_TRUE(AttrsAre(v, 18, 26, 29, kWindow));
  EXPECT_EQ(Text(v, 19, 26, 30), "  ═► ");
  EXPECT_EQ(Text(v, 19, 51, 54), " ◄═ ");
  EXPECT_EQ(Text(v, 22, 26, 54), "   Press F1 for information  ");
  for (int row = 19; row <= 22; ++row) EXPECT_TRUE(AttrsAre(v, row, 26, 29, kHighlight)) << row;
  // The shadow: row 24 from column 27 to 57, columns 56 and 57 of rows 6 to 23.
  EXPECT_TRUE(AttrsAre(v, 24, 27, 31, kShadow));
  for (int row = 6; row <= 23; ++row) EXPECT_TRUE(AttrsAre(v, row, 56, 2, kShadow)) << row;
  EXPECT_EQ(Text(v, 25, 72, 79), "12:34:56");
}

TEST_F(MainMenuTest, NoticeLinesHoldTheirShape) {
  Run(Paced({"<Enter>"}));
  ChooseMenuItem();
  const screen::Video& v = Shot(0);
  // Rows 20 and 21 carry the request in our own words; all four rows are full.
  for (int row = 19; row <= 22; ++row) EXPECT_NE(Text(v, row, 26, 54), std::string(29, ' ')) << row;
  EXPECT_EQ(v.at({19, 28}).ch, 0xCD);
  EXPECT_EQ(v.at({19, 29}).ch, 0x10);
  EXPECT_EQ(v.at({19, 52}).ch, 0x11);
  EXPECT_EQ(v.at({19, 53}).ch, 0xCD);
}

TEST_F(MainMenuTest, BarMovesAndWraps) {
  Run(Paced({"<Down>", "<Up>", "<Up>", "<Down>", "<Enter>"}));
  EXPECT_EQ(ChooseMenuItem(), 1);
  struct Step {
    size_t shot;
    int barRow;
  } steps[] = {{0, 7}, {1, 8}, {2, 7}, {3, 17}, {4, 7}};
  for (const Step& s : steps) {
    const screen::Video& v = Shot(s.shot);
    for (int row = 7; row <= 17; ++row) {
      uint8_t attr = row == s.barRow ? kSelector : kWindow;
      // Column 26 and column 54 take the bar or the window colour; the hot marks in between.
      EXPECT_TRUE(AttrsAre(v, row, 26, 1, attr)) << "shot " << s.shot << " row " << row;
      EXPECT_TRUE(AttrsAre(v, row, 54, 1, attr)) << "shot " << s.shot << " row " << row;
    }
    EXPECT_TRUE(AttrsAre(v, 7, 27, 2, s.barRow == 7 ? kSelector : kHighlightNoBlink)) << s.shot;
  }
}

TEST_F(MainMenuTest, KeysChooseItems) {
  struct Case {
    const char* keys;
    int start;
    int item;
  } cases[] = {
      {"<F1>", 5, 1},
      {"<Esc>", 1, 11},
      {"<Enter>", 6, 6},
      {"s", 1, 2},
      {"S", 1, 2},
      {"a", 1, 3},
      {"E", 1, 4},
      {"m", 1, 5},
      {"h", 1, 6},
      {"I", 1, 7},
      {"b", 1, 8},
      {"l", 1, 9},
      {"c", 1, 10},
      {"D", 1, 11},
      {"d", 3, 11},
      {"<Up><Enter>", 1, 11},
      {"<Down><Enter>", 11, 1},
      // Plain characters equal to scan codes are no arrows here.
      {"P;<Enter>", 4, 4},
      {"xq<F2><Enter>", 2, 2},
      // Code page 437 letters upper-case to the hot keys: â to A, ê to E, ì to I.
      {"â", 1, 3},
      {"ê", 1, 4},
      {"ì", 1, 7},
      {"öÄ<Enter>", 5, 5},
  };
  for (const Case& c : cases) {
    std::string script;
    for (const auto& step : screen::ParseKeyScript(c.keys)) script += "<wait 100ms>" + screen::FormatKeyScript({step});
    Run(script);
    Program().MenuChoice = c.start;
    EXPECT_EQ(ChooseMenuItem(), c.item) << c.keys;
    EXPECT_EQ(Program().MenuChoice, c.item) << c.keys;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << c.keys;
  }
}

TEST_F(MainMenuTest, AClickOnARowChoosesItsItem) {
  struct Case {
    const char* clicks;
    int item;
  } cases[] = {
      {"<click 7,26>", 1},
      {"<click 8,54>", 2},
      {"<click 9,40>", 3},
      {"<click 12,30>", 6},
      {"<click 15,27>", 9},
      {"<click 17,54>", 11},
      // Beside the bar, on the line under the items, the notice, the frame and
      // off the screen a click means nothing; Enter then takes the bar's item.
      {"<click 9,25><click 9,55><click 18,40><click 20,40><click 5,40><click 30,90><wait 100ms><Enter>", 4},
  };
  for (const Case& c : cases) {
    Run(std::string("<wait 100ms>") + c.clicks);
    Program().MenuChoice = 4;
    EXPECT_EQ(ChooseMenuItem(), c.item) << c.clicks;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << c.clicks;
  }
}

TEST_F(MainMenuTest, TypedAheadKeysAreDiscardedBeforeEveryWait) {
  struct Case {
    const char* script;
    int item;
  } cases[] = {
      // Keys typed before the menu was drawn never count.
      {"<Down><Down>s<wait 100ms><Enter>", 1},
      // Holding Down: the repeats queued behind the first are thrown away.
      {"<wait 100ms><Down><Down><Down><Down><wait 100ms><Enter>", 2},
      {"<wait 100ms><Up><Up><Up><wait 100ms><Up><Up><wait 100ms><Enter>", 10},
      // A hot key queued behind a bar move is thrown away too.
      {"<wait 100ms><Down>d<wait 100ms><Enter>", 2},
  };
  for (const Case& c : cases) {
    Run(c.script);
    EXPECT_EQ(ChooseMenuItem(), c.item) << c.script;
  }
}

TEST_F(MainMenuTest, MenuComesBackOnTheLastItemAndLeavesTheScreenAsItWas) {
  Run(Paced({"<Esc>", "n", "<Enter>", "N"}));
  screen::WriteText({10, 30}, "beneath", 0x2A);
  screen::Video before = Screen();
  MainMenu();
  EXPECT_FALSE(Program().EndRequested);
  EXPECT_EQ(Program().MenuChoice, 11);
  MainMenu();  // Enter: item 11 again
  EXPECT_EQ(Program().MenuChoice, 11);
  EXPECT_FALSE(Program().EndRequested);
  screen::Video after = Screen();
  EXPECT_TRUE(SameAboveClock(after, before));
  // The box of the end question stood on the erased menu.
  EXPECT_EQ(Text(Shot(1), 11, 29, 51), "┌─────────END─────────┐");
}

TEST_F(MainMenuTest, EndQuestionEndsTheLoop) {
  Run(Paced({"D", "<Enter>"}));
  MainMenu();
  EXPECT_TRUE(Program().EndRequested);
}

TEST_F(MainMenuTest, ExitSaveColorsAsksThreeQuestions) {
  Run(Paced({"c", "n", "n", "y"}));
  MainMenu();
  EXPECT_TRUE(Program().EndRequested);
  EXPECT_EQ(Text(Shot(1), 12, 28, 51), "Save Setup In TINTMILL ?");
  EXPECT_EQ(Text(Shot(2), 12, 33, 47), "Update GoldEd ?");
  EXPECT_EQ(Text(Shot(3), 12, 33, 46), "End TINTMILL ?");
  EXPECT_EQ(Backend().Tones().size(), 6u);
}

TEST_F(MainMenuTest, F1OpensTheHelpMenuAndTheBarStaysOnItemOne) {
  Run(Paced({"<Down>", "<F1>", "<Esc>"}));
  MainMenu();
  EXPECT_EQ(Program().MenuChoice, 1);
  EXPECT_EQ(Text(Shot(2), 6, 20, 60), "┌" + Repeat("─", 17) + "HELP" + Repeat("─", 18) + "┐");
  EXPECT_EQ(screen::OpenWindowCount(), 0);
}

TEST_F(MainMenuTest, StartUpRunsTheMenuUntilTheEndIsConfirmed) {
  testing::ScratchDir prog, golded;
  prog.Write("Tintmill.Cfg", "");
  golded.Write("golded.cfg", "USERNAME Wim\n");
  // The first key ends the start screen.
  Run(Paced({"<Space>", "d", "n", "<Down>", "<Up>", "<Enter>", "y"}));
  EXPECT_EQ(ExitCodeOf([&] { RunTintmill({golded.Path()}, prog.Path()); }), 0);
  EXPECT_TRUE(Backend().ScriptDone());
  EXPECT_EQ(screen::RenderConsole(false), "\n  TINTMILL Ver.1.00\n  Sigrid Holmvik 94\n  ─┼──\n");
  EXPECT_EQ(Text(Shot(0), 25, 2, 14), "TINTMILL 1.00");
  // The second pass opened on item 11; Down took the bar round to item 1.
  // (Start-up set the default colours.)
  EXPECT_TRUE(AttrsAre(Shot(3), 17, 26, 29, EntryAttr(MENU_SELECTOR)));
  EXPECT_TRUE(AttrsAre(Shot(4), 7, 26, 29, EntryAttr(MENU_SELECTOR)));
}

TEST_F(MainMenuTest, NoRoomForTheMenuIsTheLowMemoryShutdown) {
  Run("");
  screen::SetWindowBudget(0);
  EXPECT_EQ(ExitCodeOf([] { MainMenu(); }), 8);
  EXPECT_TRUE(screen::ConsoleIsErrors()) << "a failure, told on standard error";
  EXPECT_NE(screen::RenderConsole(false).find("TINTMILL needs 150 Kb free ram to run"), std::string::npos);
}

}  // namespace
}  // namespace tintmill
