// The element editing core: the key step, the COLOR line, loading and
// storing, border types and the notice.
#include "editor/element_editor.h"

#include <gtest/gtest.h>

#include "editor/section.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "support/editor.h"

namespace tintmill {
namespace {

using testing::EditorTest;

// Calls the editing functions directly against the headless screen and the shared Program() state,
// with CurrentSection() null where it is checked. Every test calls Begin with its key script
// first, then sets the colours it needs in Program().Colors or Program().Edit, and reads the
// result back from that state, the screen cells and the recorded tones. Edit holds the colours
// being worked on: LoadElement fills it from a set entry and StoreElement writes it back. The
// frame characters in force and the open windows belong to the screen kit, so tests that depend on
// them set them up themselves.
class ElementEditorTest : public EditorTest {};

// The key set itself is run over every key step in tests/editor/section_key_steps_test.cpp.
TEST_F(ElementEditorTest, KeyStepReadsTheZeroOfACursorKeyFirst) {
  // On a PC keyboard Up arrives as a zero and then scan code 72, which is also the letter H, a key
  // that changes Fore in the next test. One step takes just the zero, so Fore stays 3.
  Begin("<Up>");
  Program().Edit.Fore = 3;
  EditKeyStep();
  EXPECT_EQ(Program().Edit.LastKey, 0);
  EXPECT_EQ(Program().Edit.Fore, 3);
}

TEST_F(ElementEditorTest, KeyStepRunsTheClockWhileItWaits) {
  // The key comes only after 2500 ms, so the clock field can reach its new second only if the step
  // keeps it running during the wait.
  Begin("<wait 2500ms>H");
  EditKeyStep();
  EXPECT_EQ(Row(25, 72, 79), "12:34:58");
  EXPECT_EQ(Program().Edit.Fore, 1);
}

TEST_F(ElementEditorTest, EnterOutsideASectionChangesNothing) {
  Begin("<Enter>");
  ASSERT_EQ(CurrentSection(), nullptr);
  ColorSet before = Program().Colors;
  screen::Video screenBefore = Screen();
  EditKeyStep();
  EXPECT_EQ(Program().Colors, before);
  // The step may still redraw the clock, so cells are compared one by one instead of whole
  // screens.
  for (auto cell : testing::ChangedCells(screenBefore, Screen()))
    EXPECT_TRUE(cell.first == 25 && cell.second >= 72 && cell.second <= 79);  // only the clock
}

TEST_F(ElementEditorTest, ColorLineNamesTheEditedColours) {
  struct Case {
    const char* label;
    int fore, back;
    bool blink;
    const char* text;
  } cases[] = {
      {"AREA BORDER: ", 7, 1, false, "COLOR AREA BORDER: LGREY ON BLUE"},
      {"READER QUOTE: ", 1, 1, true, "COLOR READER QUOTE: BLINKING BLUE ON BLUE :-("},
      {"READER QUOTE: ", 4, 4, false, "COLOR READER QUOTE: RED ON RED :-("},
      {"AREA TITLE: ", 9, 1, false, "COLOR AREA TITLE: LBLUE ON BLUE"},
      {"AREA TITLE: ", 15, 12, false, "COLOR AREA TITLE: WHITE ON LRED"},
  };
  for (const Case& c : cases) {
    Begin("");
    // The # cells in 0x4E show what the line overwrites: text goes to columns 2 to 78 and leaves
    // the characters in 1, 79 and 80, while attribute 15 covers all 80.
    screen::FillCells({1, 1}, 80, '#', 0x4E);
    EditState& e = Program().Edit;
    e.Fore = static_cast<uint8_t>(c.fore);
    e.Back = static_cast<uint8_t>(c.back);
    e.Blink = c.blink;
    ShowColorLine(c.label);
    std::string text = c.text;
    // One kept #, 77 columns of padded text and two kept # make 80. "COLOR AREA BORDER: LGREY ON
    // BLUE" is 32 long, so 45 spaces follow it.
    std::string want = "#" + text + std::string(77 - text.size(), ' ') + "##";
    EXPECT_EQ(Row(1), want) << c.text;
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(Cell(1, col).attr, 15) << c.text << " column " << col;
  }
}

TEST_F(ElementEditorTest, LoadAndStoreMoveColoursBetweenSetAndState) {
  Begin("");
  Program().Colors[READER_QUOTE] = ColorEntry{14, 12, 1};
  LoadElement(READER_QUOTE);
  // A reference to the live state, so the checks after StoreElement see what the store did to it.
  const EditState& e = Program().Edit;
  EXPECT_EQ(e.Fore, 14);
  EXPECT_EQ(e.Back, 12);
  EXPECT_TRUE(e.Blink);
  // The sum is 334, which wraps to 78 (0x4E) in a byte: background 12 already has the top bit that
  // blink adds, so the carry drops out.
  EXPECT_EQ(e.Attr, static_cast<uint8_t>(14 + 16 * 12 + 128));

  Program().Edit.Fore = 2;
  Program().Edit.Back = 3;
  StoreElement(AREA_TITLE);
  // The blink loaded from READER_QUOTE goes along with the new colours; the store clears it in the
  // state only after writing it to the set.
  EXPECT_EQ(Program().Colors[AREA_TITLE], (ColorEntry{2, 3, 1}));
  EXPECT_FALSE(e.Blink);
  EXPECT_EQ(e.Attr, static_cast<uint8_t>(14 + 16 * 12 + 128));  // the store leaves Attr
}

TEST_F(ElementEditorTest, BorderTypesGiveTheirFrameCharacters) {
  Begin("");
  struct Case {
    int type;
    const char* chars;  // vertical, horizontal, corners, tees as in MockFrame
    const char* frame;  // a frame drawn with the kit's frame characters
  } cases[] = {
      {0, "│─┌┐└┘┬┴", "┌─┐│└─┘"},
      {1, "║═╔╗╚╝╦╩", "╔═╗║╚═╝"},
      {2, "║─╓╖╙╜╥╨", "╓─╖║╙─╜"},
      {3, "│═╒╕╘╛╤╧", "╒═╕│╘═╛"},
  };
  for (const Case& c : cases) {
    SetMockFrame(c.type);
    const BorderChars& b = Program().MockFrame;
    const screen::FrameChars& m = b.frame;
    std::string got = screen::Utf8(std::string{
        static_cast<char>(m.v), static_cast<char>(m.h), static_cast<char>(m.tl), static_cast<char>(m.tr),
        static_cast<char>(m.bl), static_cast<char>(m.br), static_cast<char>(b.ttee), static_cast<char>(b.btee)});
    EXPECT_EQ(got, c.chars) << "type " << c.type;
    // A border type's entry keeps its number in Foreground, which is where SelectFrameChars looks
    // for it.
    Program().Colors[INFO_BTYPE].Foreground = static_cast<uint8_t>(c.type);
    SelectFrameChars(INFO_BTYPE);
    screen::DrawFrame({1, 1, 3, 3}, 7, 7, "");
    // Seven characters are compared: the top row, the left side and the bottom row. The tees
    // appear only in MockFrame, checked above.
    EXPECT_EQ(Row(1, 1, 3) + Row(2, 1, 1) + Row(3, 1, 3), c.frame) << "type " << c.type;
  }
}

TEST_F(ElementEditorTest, UnknownBorderTypesChangeNothing) {
  Begin("");
  SetMockFrame(5);
  const BorderChars& b = Program().MockFrame;
  const screen::FrameChars& m = b.frame;
  EXPECT_EQ(m.v + m.h + m.tl + m.tr + m.bl + m.br + b.ttee + b.btee, 0);
  screen::SetFrameChars(screen::kSingleFrame);
  Program().Colors[MENU_BTYPE].Foreground = 5;
  SelectFrameChars(MENU_BTYPE);
  EXPECT_EQ(screen::CurrentFrameChars(), screen::kSingleFrame);
  // Type 1 first puts double frames in force, so the 4 that follows shows an unknown type keeping
  // the current characters, not falling back to single ones.
  Program().Colors[MENU_BTYPE].Foreground = 1;
  SelectFrameChars(MENU_BTYPE);
  Program().Colors[MENU_BTYPE].Foreground = 4;
  SelectFrameChars(MENU_BTYPE);
  EXPECT_EQ(screen::CurrentFrameChars().tl, 0xC9);  // still double
}

TEST_F(ElementEditorTest, NoticeOpensWithShadowAndLeavesSingleFrames) {
  Begin("");
  Program().Colors[MENU_WINDOW] = ColorEntry{7, 1, 0};
  Program().Colors[MENU_BORDER] = ColorEntry{12, 1, 1};
  Program().Colors[MENU_TITLE] = ColorEntry{14, 1, 0};
  Program().Colors[SHADOW] = ColorEntry{8, 0, 0};
  for (int r = 1; r <= 25; ++r) screen::FillCells({r, 1}, 80, 'a', 0x20);
  // Puts a named frame set in force before the notice opens, since the last check is about the set
  // it leaves behind.
  screen::SetFrameChars(screen::kInitialFrame);
  OpenGlobalNotice();
  EXPECT_EQ(screen::OpenWindowCount(), 1);
  EXPECT_EQ(Row(19, 20, 55), "┌───────────────OBS!───────────────┐");
  EXPECT_EQ(Row(20, 20, 55), "│ Please note, that colorchange    │");
  EXPECT_EQ(Row(21, 20, 55), "│ on this item is global...        │");
  EXPECT_EQ(Row(22, 20, 55), "└──────────────────────────────────┘");
  // 12 + 16 * 1 + 128 = 0x9C.
  EXPECT_EQ(Cell(19, 20).attr, 0x9C);  // MENU BORDER with its blink
  // The frame is 36 wide, so 34 columns lie between its corners; the four letters of OBS! leave 15
  // on each side, and the title starts at 20 + 1 + 15 = 36.
  EXPECT_EQ(Cell(19, 36).attr, 0x1E);  // the title
  EXPECT_EQ(Cell(20, 22).attr, 0x17);
  EXPECT_EQ(Cell(21, 54).attr, 0x17);
  // The shadow: row 23 from column 22 to 57, columns 56-57 of rows 20-22.
  for (int c = 1; c <= 80; ++c) {
    EXPECT_EQ(Cell(23, c).attr, c >= 22 && c <= 57 ? 0x08 : 0x20) << "row 23 column " << c;
    // The shadow recolours cells but keeps their characters.
    EXPECT_EQ(Cell(23, c).ch, 'a');
  }
  for (int r = 19; r <= 22; ++r)
    for (int c : {56, 57}) EXPECT_EQ(Cell(r, c).attr, r == 19 ? 0x20 : 0x08) << r << "," << c;
  EXPECT_EQ(Cell(20, 58).attr, 0x20);
  EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 10}}));
  EXPECT_FALSE(Backend().Delays().empty());  // it opened exploding

  CloseGlobalNotice();
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_EQ(Row(21, 1, 80), std::string(80, 'a'));
  // This cell lay in the shadow, outside the frame, so closing has to restore more than the
  // window's own area.
  EXPECT_EQ(Cell(23, 30).attr, 0x20);
  EXPECT_EQ(screen::CurrentFrameChars(), screen::kSingleFrame);
}

TEST_F(ElementEditorTest, NoticeThatCannotOpenShowsNothingAndClosesNothing) {
  Begin("");
  screen::WindowLayout other;
  other.area = {2, 2, 5, 10};
  // Opened before the budget drops to 0, so that a close without a matching open would have a
  // window to take away by mistake.
  ASSERT_TRUE(screen::OpenWindow(other));
  screen::Video before = Screen();
  screen::SetWindowBudget(0);
  OpenGlobalNotice();
  EXPECT_EQ(Screen().cells, before.cells);
  // The bell rings even though no window opened.
  EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 10}}));
  CloseGlobalNotice();
  EXPECT_EQ(screen::OpenWindowCount(), 1);  // the window beneath stays
}

}  // namespace
}  // namespace tintmill
