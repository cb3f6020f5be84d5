// Backspace in a colour section: the changes of ink, paper, blink and border
// type made since the section was entered come back one per press, last
// first, on the element they were made on; the COLOR line and the mock-up follow.
#include "editor/undo.h"

#include <gtest/gtest.h>

#include <string>

#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/help_section.h"
#include "support/editor.h"
#include "support/sections.h"

namespace tintmill {
namespace {

using testing::SetColor;

class UndoTest : public testing::EditorTest {
 protected:
  // Runs the area section with keys (they end with Esc) from the stored
  // colours given here and the area mock-up painted.
  void RunArea(const std::string& keys) {
    Begin(keys);
    SetColor(AREA_BORDER, 0x17);
    SetColor(AREA_WINDOW, 0x1E);
    Program().Colors[AREA_BTYPE].Foreground = 0;
    PaintAreaListMockup();
    before_ = Program().Colors;
    ASSERT_TRUE(RunUntilIdle(EditAreaColors)) << keys;
  }
  static ColorEntry Entry(uint8_t attr) {
    return ColorEntry{static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7),
                      static_cast<uint8_t>(attr >> 7)};
  }
  ColorSet before_;
};

// Keys as the section reads them: H, P ink up and down, M, K paper, B blink.
TEST_F(UndoTest, BackspaceTakesBackEachKindOfChangeLastFirst) {
  struct Case {
    const char* keys;
    uint8_t border;  // AREA BORDER's attribute at the end
    int btype;
    const char* colorLine;
  } cases[] = {
      {"<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},  // nothing to take back
      {"H<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"P<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"M<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"K<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"B<Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"HMB<Bksp><Esc>", 0x28, 0, "COLOR AREA BORDER: DGREY ON GREEN "},
      {"HMB<Bksp><Bksp><Esc>", 0x18, 0, "COLOR AREA BORDER: DGREY ON BLUE "},
      {"HMB<Bksp><Bksp><Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      // More presses than changes: down to how the section was entered, no further.
      {"HMB<Bksp><Bksp><Bksp><Bksp><Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      // Changes after an undo are taken back as well.
      {"H<Bksp>KK<Bksp><Esc>", 0x07, 0, "COLOR AREA BORDER: LGREY ON BLACK "},
      {"<Enter><Enter><Bksp><Esc>", 0x17, 1, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"<Enter><Enter><Bksp><Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
      {"H<Enter>M<Bksp><Esc>", 0x18, 1, "COLOR AREA BORDER: DGREY ON BLUE "},
      {"H<Enter>M<Bksp><Bksp><Esc>", 0x18, 0, "COLOR AREA BORDER: DGREY ON BLUE "},
      {"H<Enter>M<Bksp><Bksp><Bksp><Esc>", 0x17, 0, "COLOR AREA BORDER: LGREY ON BLUE "},
  };
  for (const Case& c : cases) {
    RunArea(c.keys);
    ColorSet want = before_;
    want[AREA_BORDER] = Entry(c.border);
    want[AREA_BTYPE].Foreground = static_cast<uint8_t>(c.btype);
    EXPECT_EQ(Program().Colors, want) << c.keys;
    EXPECT_EQ(Row(1, 2, 1 + static_cast<int>(std::string(c.colorLine).size())), c.colorLine) << c.keys;
    // The mock-up follows: the border's cells and its frame type; the titles keep theirs.
    EXPECT_EQ(Cell(2, 1).attr, c.border) << c.keys;
    EXPECT_EQ(Cell(24, 80).attr, c.border) << c.keys;
    const char* corners[] = {"┌┘", "╔╝"};
    EXPECT_EQ(Row(2, 1, 1) + Row(24, 80, 80), corners[c.btype]) << c.keys;
    EXPECT_EQ(Cell(2, 3).attr, EntryAttr(AREA_TITLE)) << c.keys;
    EXPECT_TRUE(Backend().Tones().empty()) << c.keys;  // no bell, even with nothing to take back
  }
}

// A change made on another element is taken back on it: the Backspace jumps
// there (no notice of STATUS WINDOW on the way, no bell) and leaves the screen
// as the change found it: before the first Space the window's blank cells show
// only its paper (0x10), its pass has not coloured them yet.
TEST_F(UndoTest, AChangeOnAnotherElementIsTakenBackThere) {
  const std::string fiveSpaces = "<Space><Space><Space><Space><Space>";
  struct Case {
    std::string keys;
    uint8_t border, window;
    uint8_t windowCell;  // the attribute of a blank cell of the window at the end
    const char* colorLine;
    size_t left;   // changes still to take back
    size_t bells;  // of the walk by Space (STATUS WINDOW's notice); the undo adds none
  } cases[] = {
      {"H<Space>M<Bksp><Esc>", 0x18, 0x1E, 0x1E, "COLOR AREA WINDOW: YELLOW ON BLUE ", 1, 0},
      {"H<Space>M<Bksp><Bksp><Esc>", 0x17, 0x1E, 0x10, "COLOR AREA BORDER: LGREY ON BLUE ", 0, 0},
      // Over to AREA WINDOW and round to AREA BORDER again.
      {"HH<Space>M" + fiveSpaces + "<Bksp><Esc>", 0x19, 0x1E, 0x1E, "COLOR AREA WINDOW: YELLOW ON BLUE ", 2, 1},
      {"HH<Space>M" + fiveSpaces + "<Bksp><Bksp><Esc>", 0x18, 0x1E, 0x10, "COLOR AREA BORDER: DGREY ON BLUE ", 1, 1},
      {"HH<Space>M" + fiveSpaces + "<Bksp><Bksp><Bksp><Bksp><Esc>", 0x17, 0x1E, 0x10,
       "COLOR AREA BORDER: LGREY ON BLUE ", 0, 1},
      // A border type is taken back on the element it was changed on.
      {"<Enter><Space>M<Bksp><Bksp><Esc>", 0x17, 0x1E, 0x10, "COLOR AREA BORDER: LGREY ON BLUE ", 0, 0},
      {"<Space><Space><Enter><Space><Bksp><Esc>", 0x17, 0x1E, 0x1E, "COLOR AREA TITLE: ", 0, 0},
  };
  for (const Case& c : cases) {
    RunArea(c.keys);
    ColorSet want = before_;
    want[AREA_BORDER] = Entry(c.border);
    want[AREA_WINDOW] = Entry(c.window);
    EXPECT_EQ(Program().Colors, want) << c.keys;
    EXPECT_EQ(Row(1, 2, 1 + static_cast<int>(std::string(c.colorLine).size())), c.colorLine) << c.keys;
    EXPECT_EQ(Cell(2, 1).attr, c.border) << c.keys;
    EXPECT_EQ(Cell(3, 2).attr, c.windowCell) << c.keys;
    EXPECT_EQ(Row(2, 1, 1), "┌") << c.keys;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << c.keys;
    EXPECT_EQ(UndoDepth(), c.left) << c.keys;
    EXPECT_EQ(Backend().Tones().size(), c.bells) << c.keys;
  }
}

TEST_F(UndoTest, AnUndoneChangeOnAnotherElementIsNotTakenBackTwice) {
  // Once back on AREA BORDER the next Backspace has nothing left.
  RunArea("H<Space><Bksp><Bksp><Esc>");
  EXPECT_EQ(Program().Colors, before_);
  EXPECT_EQ(Row(1, 2, 34), "COLOR AREA BORDER: LGREY ON BLUE ");
}

// The sections that store every key: the element's part of the mock-up is
// repainted from the stored set after the undo as after any key.
class StoringUndoTest : public testing::SectionTest {};

TEST_F(StoringUndoTest, HelpSectionTakesBackColoursAndTheBorderType) {
  struct Case {
    const char* keys;
  } cases[] = {{"H<Bksp><Esc>"},
               {"<Enter><Bksp><Esc>"},
               {"H<Space>B<Bksp><Bksp><Esc>"},
               {"<Space>H<Space><Enter>M<Bksp><Bksp><Bksp><Esc>"}};
  for (const Case& c : cases) {
    Begin("<Esc>");
    SetColor(HELP_BORDER, 0x1F);
    SetColor(HELP_WINDOW, 0x2A);
    Program().Colors[HELP_BTYPE].Foreground = 0;
    ASSERT_TRUE(RunUntilIdle(EditHelpColors));
    screen::Video untouched = Screen();
    ColorSet before = Program().Colors;

    Begin(c.keys);
    SetColor(HELP_BORDER, 0x1F);
    SetColor(HELP_WINDOW, 0x2A);
    Program().Colors[HELP_BTYPE].Foreground = 0;
    ASSERT_TRUE(RunUntilIdle(EditHelpColors)) << c.keys;
    EXPECT_EQ(Program().Colors, before) << c.keys;
    for (auto cell : testing::ChangedCells(untouched, Screen()))
      EXPECT_TRUE(cell.first == 1 || cell.first == 25) << c.keys << " " << cell.first << "," << cell.second;
    EXPECT_EQ(UndoDepth(), 0u) << c.keys;
  }
}

}  // namespace
}  // namespace tintmill
