// The help menu on the headless screen, in pop-up colours, with a copy of
// the screen kept at every key: its window, texts, labels and bar, the
// caption that blinks when the title does not, the bar's moves, the keys
// that open the viewers, the menu as it was after a viewer, and no window.
#include "help/help_menu.h"

#include <gtest/gtest.h>

#include "program/state.h"
#include "screen/cp437.h"
#include "support/fixture.h"
#include "support/popups.h"

namespace tintmill {
namespace {

using testing::Paced;
using testing::Repeat;
using testing::ScratchDir;

class HelpMenuTest : public testing::PopupTest {
 protected:
  void Run(const std::string& script) {
    PopupTest::Run(script);
    Program().ProgramDir = dir.Path() + "prog/";
    Program().GoldedDir = dir.Path() + "golded/";
    Program().GoldedCfgName = "golded.cfg";
  }
  ScratchDir dir;
};

TEST_F(HelpMenuTest, WindowTextsLabelsAndBar) {
  Run("<Esc>");
  screen::WriteText({3, 1}, "beneath the help menu", 0x2A);
  screen::Video before = Screen();
  HelpMenu();
  const screen::Video& v = Shot(0);
  EXPECT_EQ(Text(v, 6, 20, 60), "┌" + Repeat("─", 17) + "HELP" + Repeat("─", 18) + "┐");
  EXPECT_EQ(Text(v, 22, 20, 60), "└" + Repeat("─", 39) + "┘");
  EXPECT_TRUE(AttrsAre(v, 6, 38, 4, kTitle));
  EXPECT_TRUE(AttrsAre(v, 6, 20, 1, kBorder));
  struct Row {
    int row;
    const char* label;
    const char* rest;
  } rows[] = {
      {8, "F1", "     TINTMILL Documentation"},     {9, "F2", "     View GoldEd.Cfg"},
      {10, "F3", "     View Current TINTMILL.CFG"}, {14, "↑↓", "     Change Front Color"},
      {15, "→←", "     Change Background Color"},   {16, "Space", "  Select Area To Change"},
      {17, "B", "      Toggle Blink On/Off"},       {18, "◄┘", "     Change Border Type"},
      {19, "ESC", "    Back To Main Menu "},
  };
  for (const Row& r : rows) {
    std::string line = std::string(r.label) + r.rest;
    int labelLen = static_cast<int>(screen::Cp437(r.label).size());
    int len = static_cast<int>(screen::Cp437(line).size());
    EXPECT_EQ(Text(v, r.row, 24, 24 + len - 1), line);
    uint8_t labelAttr = r.row == 8 ? kSelector : kHighlight;
    EXPECT_TRUE(AttrsAre(v, r.row, 24, labelLen, labelAttr)) << r.label;
    uint8_t restAttr = r.row == 8 ? kSelector : kWindow;
    EXPECT_TRUE(AttrsAre(v, r.row, 24 + labelLen, len - labelLen, restAttr)) << r.label;
  }
  EXPECT_TRUE(AttrsAre(v, 8, 21, 39, kSelector));
  EXPECT_EQ(Text(v, 11, 22, 58), Repeat("─", 37));
  EXPECT_TRUE(AttrsAre(v, 11, 22, 37, kHighlight));
  EXPECT_EQ(Text(v, 12, 34, 45), "Global Keys:");
  EXPECT_TRUE(AttrsAre(v, 12, 34, 12, kTitle));
  EXPECT_EQ(Text(v, 21, 24, 53), "       Press F1 for more help ");
  EXPECT_TRUE(AttrsAre(v, 21, 24, 30, kTitle | 0x80));
  EXPECT_TRUE(AttrsAre(v, 23, 22, 41, 0x08)) << "shadow";
  EXPECT_TRUE(SameAboveClock(Screen(), before));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
}

TEST_F(HelpMenuTest, CaptionBlinksWhenTheTitleDoesNot) {
  Run("<Esc>");
  Program().Colors[MENU_TITLE].Blink = 1;
  HelpMenu();
  EXPECT_TRUE(AttrsAre(Shot(0), 21, 24, 30, kTitle));
  EXPECT_TRUE(AttrsAre(Shot(0), 12, 34, 12, kTitle | 0x80));
}

TEST_F(HelpMenuTest, BarMovesAndWraps) {
  struct Case {
    const char* keys;
    int barRow;
  } cases[] = {
      {"<Down>", 9},
      {"<Down><Down>", 10},
      {"<Down><Down><Down>", 8},
      {"<Up>", 10},
      {"<Up><Up>", 9},
      {"P", 9},
      {"H", 10},
      {"HP", 8},
      {"p", 8},
      {"h", 8},
      {"<Left><Right>x", 8},
  };
  for (const Case& c : cases) {
    // No pauses: the help menu does not flush between keys.
    Run(std::string(c.keys) + "<Esc>");
    HelpMenu();
    const screen::Video& v = Backend().shots.back();
    for (int row = 8; row <= 10; ++row) {
      uint8_t attr = row == c.barRow ? kSelector : kWindow;
      EXPECT_TRUE(AttrsAre(v, row, 21, 3, attr)) << c.keys << " row " << row;
      EXPECT_TRUE(AttrsAre(v, row, 26, 34, attr)) << c.keys << " row " << row;
      EXPECT_TRUE(AttrsAre(v, row, 24, 2, row == c.barRow ? kSelector : kHighlight)) << c.keys << " row " << row;
    }
  }
}

TEST_F(HelpMenuTest, KeysOpenTheViewers) {
  struct Case {
    const char* keys;
    const char* header;  // "" for the documentation; else the file under dir
  } cases[] = {
      {"<F1>", "HELP"},
      {";", "HELP"},
      {"<Enter>", "HELP"},
      {"<F2>", "golded"},
      {"<lt>", "golded"},
      {"<Down><Enter>", "golded"},
      {"<F3>", "color"},
      {"=", "color"},
      {"<Up><Enter>", "color"},
      {"<Down><F3>", "color"},
      {"<Up><F1>", "HELP"},
      // A click on an entry's row opens it; elsewhere in the menu it means nothing.
      {"<click 8,21>", "HELP"},
      {"<click 9,59>", "golded"},
      {"<click 10,40>", "color"},
      {"<click 11,40><click 15,30><click 9,20><Down><Enter>", "golded"},
  };
  for (const Case& c : cases) {
    // The viewer flushes the keyboard as it closes: the last Esc comes after.
    Run(std::string(c.keys) + "<Esc><wait 100ms><Esc>");
    dir.Write("golded/golded.cfg", "USERNAME Wim\n");
    dir.Write("prog/tintmill.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
    std::string expected = c.header;
    if (expected == "golded") expected = Program().GoldedDir + "golded.cfg";
    if (expected == "color") expected = Program().ProgramDir + "tintmill.cfg";
    HelpMenu();
    // The viewer's Esc is the next to last key; its frame holds the header.
    const auto& shots = Backend().shots;
    const screen::Video& viewer = shots[shots.size() - 2];
    EXPECT_NE(Text(viewer, 4, 2, 77).find(expected.substr(0, 70)), std::string::npos) << c.keys;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << c.keys;
    EXPECT_TRUE(Backend().ScriptDone()) << c.keys;
  }
}

TEST_F(HelpMenuTest, ViewerLeavesTheMenuAsItWasBarIncluded) {
  Run(Paced({"<Down>", "<Down>", "<F2>", "<Esc>", "<Esc>"}));
  dir.Write("golded/golded.cfg", "USERNAME Wim\n");
  HelpMenu();
  const auto& shots = Backend().shots;
  // Before F2 and after the viewer closed, the same help menu with the bar on row 10.
  EXPECT_TRUE(SameAboveClock(shots[2], shots[4]));
  EXPECT_TRUE(AttrsAre(shots[4], 10, 21, 39, kSelector));
}

TEST_F(HelpMenuTest, NoWindowReturnsAtOnce) {
  Run("x");
  screen::SetWindowBudget(0);
  HelpMenu();
  EXPECT_FALSE(Backend().ScriptDone());
}

}  // namespace
}  // namespace tintmill
