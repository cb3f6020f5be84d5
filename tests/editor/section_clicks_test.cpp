// Clicks on a colour section's mock-up: a cell makes the element that paints
// it the current one, by the Space presses that walk there; a click that
// lands on no element's cell, or on the notice, changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "model/colorset.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "state/state.h"
#include "support/editor.h"

namespace tintmill {
namespace {

class SectionClicksTest : public testing::EditorTest {
 protected:
  // The COLOR line after the keys, with the area section still waiting.
  std::string ColorLineAfter(const std::string& keys) {
    Begin(keys);
    PaintAreaListMockup();
    EXPECT_FALSE(RunUntilIdle(EditAreaColors)) << keys;
    std::string line = Row(1, 2, 40);
    return line.substr(0, line.find(':') + 1);
  }
};

TEST_F(SectionClicksTest, ACellMakesItsElementCurrent) {
  struct Case {
    const char* keys;
    const char* element;
  } cases[] = {
      {"<click 4,10>", "COLOR AREA WINDOW:"},
      {"<click 2,12>", "COLOR AREA TITLE:"},
      {"<click 5,20>", "COLOR AREA SELECTOR:"},
      {"<click 6,6>", "COLOR AREA HIGHLIGHT:"},
      {"<click 24,40>", "COLOR AREA BORDER:"},  // already current: nothing to do
      // From a later element round to an earlier one.
      {"<click 5,20><click 4,10>", "COLOR AREA WINDOW:"},
      {"<click 6,6><click 24,1>", "COLOR AREA BORDER:"},
      // The wheel steps the ink on the element the click made current.
      {"<click 4,10><Up>", "COLOR AREA WINDOW:"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorLineAfter(c.keys), c.element) << c.keys;
}

TEST_F(SectionClicksTest, AClickOnTheStatusRowShowsTheNoticeAndAClickOnTheNoticeDoesNothing) {
  EXPECT_EQ(ColorLineAfter("<click 25,70>"), "COLOR STATUS WINDOW:");
  EXPECT_TRUE(Program().NoticeOpen);
  EXPECT_EQ(ColorLineAfter("<click 25,70><click 20,30>"), "COLOR STATUS WINDOW:");
  // Beside the notice the mock-up answers again.
  EXPECT_EQ(ColorLineAfter("<click 25,70><click 4,10>"), "COLOR AREA WINDOW:");
}

TEST_F(SectionClicksTest, AClickMovesNoColourAndEndsWithTheSection) {
  Begin("<click 4,10><click 2,12><Esc>");
  PaintAreaListMockup();
  const ColorSet before = Program().Colors;
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  EXPECT_EQ(Program().Colors, before);
  EXPECT_TRUE(screen::KeysForClick({4, 10}).empty());
}

}  // namespace
}  // namespace tintmill
