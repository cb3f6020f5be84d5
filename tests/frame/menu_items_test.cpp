// The main menu items that reach the start screen and the menu section:
// "Change Startscreen Colors", "Change Menu Colors" and "Load Configurations".
#include <gtest/gtest.h>

#include "files/stored_configs.h"
#include "frame/main_menu.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/menu_section.h"
#include "support/editor.h"

namespace tintmill {
namespace {

class SectionMenuItemsTest : public testing::EditorTest {};

TEST_F(SectionMenuItemsTest, StartscreenColorsPaintsTheGoldedMockupAndEditsOnIt) {
  Begin("MB<Esc>");
  RunMenuItem(2);
  EXPECT_EQ(Row(4, 50, 76), " The GoldED Message Editor ");
  EXPECT_EQ(Row(1, 2, 26), "COLOR BACKGROUND WINDOW: ");
  ColorEntry background = Program().Colors[BACKGROUND_WINDOW];
  EXPECT_EQ(background.Blink, 1);
  EXPECT_EQ(Cell(2, 1).ch, 0xB1);
  EXPECT_EQ(Cell(2, 1).attr, EntryAttr(BACKGROUND_WINDOW));
}

TEST_F(SectionMenuItemsTest, MenuColorsPaintsTheMarkWhatMenuOverTheReader) {
  Begin("<Esc>");
  RunMenuItem(5);
  EXPECT_EQ(Row(8, 9, 18), "Mark What?");
  EXPECT_EQ(Row(9, 2, 26), "  Your personal mail     ");
  EXPECT_EQ(Row(1, 2, 19), "COLOR ASK BORDER: ");
  EXPECT_EQ(CurrentSection(), &kMenuSection);
}

TEST_F(SectionMenuItemsTest, LoadConfigurationsRepaintsTheStartScreenInTheLoadedColours) {
  testing::ScratchDir prog;
  Begin("<Down><Down><Enter>");
  Program().ProgramDir = prog.Path();
  StoredConfigs slots{};
  slots[3].SetName("Sunset");
  for (int i = 1; i <= kElementCount; ++i) slots[3].Attr(i) = 0x4E;
  prog.Write("Tintmill.Res", PackStoredConfigs(slots));
  RunMenuItem(9);
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_EQ(Row(4, 50, 76), " The GoldED Message Editor ");
  EXPECT_EQ(Cell(2, 1).attr, 0x4E);
  EXPECT_EQ(Cell(25, 2).attr, 0x4E);
}

// The menu's table holds items 1 to 11; a number beside it runs nothing and
// leaves the screen and the colours as they are.
TEST_F(SectionMenuItemsTest, NumbersOutsideTheMenuRunNothing) {
  for (int choice : {0, 12, -1}) {
    Begin("<Esc>");
    screen::FillCells({4, 1}, 80, 'q', 0x2B);
    const screen::Video before = Screen();
    const ColorSet colors = Program().Colors;
    ASSERT_TRUE(RunUntilIdle([choice] { RunMenuItem(choice); })) << choice;
    EXPECT_EQ(Screen().cells, before.cells) << choice;
    EXPECT_EQ(Program().Colors, colors) << choice;
    EXPECT_TRUE(screen::KeyPressed()) << choice;  // the Esc was not read
  }
}

}  // namespace
}  // namespace tintmill
