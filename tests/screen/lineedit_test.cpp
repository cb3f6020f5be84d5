// The line editor on the headless screen: a table of start texts, key
// scripts and the text each leaves, the field shown with control
// characters in their attribute, and Esc repainting the original text.
#include <gtest/gtest.h>

#include "screen/lineedit.h"
#include "support/fixture.h"

namespace screen {
namespace {

using tintmill::testing::HeadlessTest;

// The tests run EditLine on a headless screen. Start supplies the key script before the call,
// since EditLine itself takes only the layout and the text. The layout gives the field's place,
// its length limit and its two attributes, while the string is edited in place. What the call
// returns and leaves in the string, and the cells and cursor on the screen, are then compared with
// the expected ones.
class LineEditTest : public HeadlessTest {};

TEST_F(LineEditTest, Keys) {
  struct Case {
    const char* name;
    std::string start;
    const char* keys;
    int maxLength;
    bool accepted;
    std::string result;
  } cases[] = {
      {"typing appends at the end", "ab", "cd<Enter>", 44, true, "abcd"},
      {"insert in the middle", "ac", "<Left>b<Enter>", 44, true, "abc"},
      {"overtype after Ins", "abc", "<Home><Ins>XY<Enter>", 44, true, "XYc"},
      {"overtype past the end appends", "a", "<Ins>bc<Enter>", 44, true, "abc"},
      {"Home and End", "bc", "<Home>a<End>d<Enter>", 44, true, "abcd"},
      {"Backspace", "abc", "<Bksp><Bksp><Enter>", 44, true, "a"},
      {"Backspace at the start does nothing", "abc", "<Home><Bksp><Enter>", 44, true, "abc"},
      {"Del", "abc", "<Home><Del><Enter>", 44, true, "bc"},
      {"Del at the end does nothing", "abc", "<Del><Enter>", 44, true, "abc"},
      {"Right stops at the end", "ab", "<Home><Right><Right><Right>c<Enter>", 44, true, "abc"},
      {"the length limit", "", "abcdef<Enter>", 4, true, "abcd"},
      {"a start text longer than the limit is cut", "abcdef", "<Enter>", 4, true, "abcd"},
      {"Esc gives the text back", "keep", "<Bksp><Bksp>xx<Esc>", 44, false, "keep"},
      {"^P takes a control character", "", "a<C-p><C-a>b<Enter>", 44, true,
       "a\x01"
       "b"},
      {"other control keys are ignored", "", "a<C-a>b<Enter>", 44, true, "ab"},
      {"erasing everything", "name", "<Bksp><Bksp><Bksp><Bksp><Enter>", 44, true, ""},
  };
  for (const auto& c : cases) {
    Start(c.keys);
    // EditLine changes its argument, so each row edits a copy and the table stays constant.
    std::string text = c.start;
    LineEditLayout layout;
    layout.at = {5, 20};
    layout.maxLength = c.maxLength;
    layout.textAttr = 0x1F;
    layout.controlAttr = 0x03;
    // The result tells how the edit ended: true for Enter, false for Esc. The text is checked in
    // both cases, because after Esc it must equal the start text again.
    EXPECT_EQ(EditLine(layout, text), c.accepted) << c.name;
    EXPECT_EQ(text, c.result) << c.name;
  }
}

TEST_F(LineEditTest, ShowsTheFieldWithControlCharactersInTheirAttribute) {
  Start("<C-p><C-b>x<Left>");
  std::string text = "ab";
  LineEditLayout layout;
  layout.at = {7, 20};
  layout.maxLength = 10;
  layout.textAttr = 0x1F;
  layout.controlAttr = 0x03;
  Backend().SetBudgetMs(5000);
  // The exception leaves the screen as it stood in mid-edit, which is what the checks below read.
  EXPECT_THROW(EditLine(layout, text), HeadlessTimeout);  // no Enter: the scenario runs out
  // Columns 20 to 29 are the ten cells of maxLength: a, b, the byte 0x02 shown as ☻, x, and six
  // blanks filling the rest.
  EXPECT_EQ(Row(7, 20, 29), "ab☻x      ");
  EXPECT_EQ(Cell(7, 20).attr, 0x1F);
  EXPECT_EQ(Cell(7, 22).attr, 0x03);
  EXPECT_EQ(Cell(7, 23).attr, 0x1F);
  EXPECT_EQ(Cell(7, 29).attr, 0x1F);
  EXPECT_EQ(Screen().cursor.row, 7);
  // Typing x in column 23 moves the cursor to 24, and Left brings it back onto the x.
  EXPECT_EQ(Screen().cursor.col, 23);
  EXPECT_EQ(Screen().cursorShape, CursorShape::Normal);
}

TEST_F(LineEditTest, EscRepaintsTheOriginalText) {
  Start("zz<Esc>");
  std::string text = "old";
  LineEditLayout layout;
  layout.at = {3, 5};
  layout.maxLength = 6;
  // Hidden before the call so that the last check can tell whether EditLine puts the caller's
  // cursor shape back.
  HideCursor();
  EXPECT_FALSE(EditLine(layout, text));
  // The field had grown to "oldzz", so the two typed cells must be blanked as well.
  EXPECT_EQ(Row(3, 5, 10), "old   ");
  EXPECT_EQ(Screen().cursorShape, CursorShape::Hidden);
}

}  // namespace
}  // namespace screen
