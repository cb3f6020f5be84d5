#include <gtest/gtest.h>

#include "files/colorfile_reader.h"

#include "dialogs/error_box.h"
#include "model/colorset.h"
#include "state/state.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

ColorSet Defaults() {
  ColorSet set;
  SetDefaultColors(set);
  return set;
}

TEST(ColorFileReader, Lines) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int element;
    ColorEntry expected;
  };
  // AREA WINDOW's default is LGREY ON BLACK (7, 0); AREA BTYPE's 0.
  const Case cases[] = {
      {"plain", {"COLOR AREA WINDOW      WHITE     ON BLUE"}, 1, {15, 1, 0}},
      {"lower case", {"color area window white on blue"}, 1, {15, 1, 0}},
      {"blinking before the foreground", {"COLOR AREA WINDOW BLINKING WHITE ON BLUE"}, 1, {15, 1, 1}},
      {"blinking after the background", {"COLOR AREA WINDOW WHITE ON BLUE BLINKING"}, 1, {15, 1, 1}},
      {"shadow", {"COLOR SHADOW LRED ON GREEN"}, 51, {12, 2, 0}},
      {"shadow blinking last", {"COLOR SHADOW LRED ON GREEN BLINKING"}, 51, {12, 2, 1}},
      {"border type", {"COLOR AREA BTYPE 3"}, 6, {3, 0, 0}},
      {"border type out of range stays", {"COLOR AREA BTYPE 7"}, 6, {7, 0, 0}},
      {"border type low 8 bits", {"COLOR AREA BTYPE 258"}, 6, {2, 0, 0}},
      {"border type colour word", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE WHITE"}, 6, {0, 0, 0}},
      {"border type without number", {"COLOR AREA BTYPE 2", "COLOR AREA BTYPE"}, 6, {0, 0, 0}},
      {"without ON sets only the background", {"COLOR AREA WINDOW WHITE BLUE"}, 1, {7, 1, 0}},
      {"unknown element", {"COLOR AREA WIDOW WHITE ON BLUE"}, 1, {7, 0, 0}},
      {"two words only", {"COLOR AREA"}, 1, {7, 0, 0}},
      {"tabs are part of words", {"COLOR\tAREA\tWINDOW\tWHITE\tON\tBLUE"}, 1, {7, 0, 0}},
      {"trailing word shifts the positions", {"COLOR AREA WINDOW WHITE ON BLUE ;comment"}, 1, {7, 0, 0}},
      {"later line overrides byte by byte", {"COLOR AREA WINDOW WHITE ON BLUE", "COLOR AREA WINDOW X ON RED"}, 1, {15, 4, 0}},
      {"blink is never cleared", {"COLOR AREA WINDOW BLINKING WHITE ON BLUE", "COLOR AREA WINDOW RED ON BLACK"}, 1, {4, 0, 1}},
      {"comment and include lines", {"; COLOR AREA WINDOW WHITE ON BLUE", "INCLUDE x"}, 1, {7, 0, 0}},
      {"extra blanks", {"   COLOR   AREA   WINDOW   WHITE   ON   BLUE   "}, 1, {15, 1, 0}},
      {"background 8..15 from a file", {"COLOR AREA WINDOW WHITE ON YELLOW"}, 1, {15, 14, 0}},
  };
  for (const auto& c : cases) {
    ColorSet set = Defaults();
    for (const auto& line : c.lines) ApplyColorLine(line, set);
    EXPECT_EQ(set[c.element], c.expected) << c.name;
    ColorSet untouched = Defaults();
    for (int i = 1; i <= kElementCount; ++i) {
      if (i == c.element) continue;
      EXPECT_EQ(set[i], untouched[i]) << c.name << " touched element " << i;
    }
  }
}

TEST(ColorFileReader, LineEndsAndLongLines) {
  for (const char* end : {"\r\n", "\n"}) {
    ColorSet set = Defaults();
    ApplyColorText(std::string("COLOR AREA WINDOW WHITE ON BLUE") + end + "COLOR SHADOW RED ON CYAN" + end, set);
    EXPECT_EQ(set[1], (ColorEntry{15, 1, 0}));
    EXPECT_EQ(set[51], (ColorEntry{4, 3, 0}));
  }
  // Only the first 255 characters of a line count.
  ColorSet set = Defaults();
  ApplyColorLine("COLOR AREA WINDOW WHITE ON " + std::string(240, ' ') + "BLUE", set);
  EXPECT_EQ(set[1], (ColorEntry{7, 0, 0}));
}

class ReadColorFileTest : public HeadlessTest {};

TEST_F(ReadColorFileTest, ReadsTheFileWhateverItsLetterCase) {
  ScratchDir dir;
  dir.Write("TINTMILL.CFG", "COLOR AREA WINDOW WHITE ON BLUE\r\n");
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  ReadColorFile("Tintmill.Cfg");
  EXPECT_EQ(Program().Colors[1], (ColorEntry{15, 1, 0}));
  EXPECT_TRUE(Backend().Tones().empty());
  EXPECT_FALSE(Backend().InSession());
}

// Looks at the screen the first time the program waits for a key.
struct PeekingBackend : screen::HeadlessBackend {
  using HeadlessBackend::HeadlessBackend;
  std::optional<screen::Video> seen;
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    if (!seen) seen = screen::VideoMemory();
    return HeadlessBackend::WaitKey(timeoutMs);
  }
};

TEST_F(ReadColorFileTest, MissingFileShowsTheErrorBoxAndLeavesTheKey) {
  PeekingBackend peek("<wait 2000ms>x");
  screen::UseBackend(&peek);
  ScratchDir dir;
  Program().ProgramDir = dir.Path();
  SetDefaultColors();
  screen::WriteText(12, 30, "beneath", 0x1E);
  EXPECT_FALSE(ReadColorFile("Tintmill.Cfg"));
  ShowColorFileMissing();

  ASSERT_TRUE(peek.seen);
  const screen::Video& box = *peek.seen;
  std::string rule27, rule23;
  for (int i = 0; i < 27; ++i) rule27 += "═";
  for (int i = 0; i < 23; ++i) rule23 += "═";
  EXPECT_EQ(screen::RowText(box, 8, 10, 70), "╒" + rule27 + "ERROR" + rule27 + "╕");
  EXPECT_EQ(screen::RowText(box, 9, 11, 57), " TINTMILL could not find the file TINTMILL.CFG ");
  EXPECT_EQ(screen::RowText(box, 10, 12, 59), "TINTMILL will start with a very boring colorset ");
  EXPECT_EQ(screen::RowText(box, 11, 12, 67), "You will probably still be able to load a configuration ");
  EXPECT_EQ(screen::RowText(box, 12, 11, 69), std::string(59, ' '));
  EXPECT_EQ(screen::RowText(box, 13, 12, 62), "If not, well then you have a lot of work to do :-) ");
  EXPECT_EQ(screen::RowText(box, 15, 10, 70), "╘" + rule23 + "Press any key" + rule23 + "╛");
  EXPECT_EQ(box.at(8, 10).attr, 0x0C);   // MENU BORDER
  EXPECT_EQ(box.at(8, 38).attr, 0x0E);   // the header in MENU TITLE, columns 38 to 42
  EXPECT_EQ(box.at(8, 42).attr, 0x0E);
  EXPECT_EQ(box.at(8, 43).attr, 0x0C);
  EXPECT_EQ(box.at(9, 12).attr, 0x07);   // MENU WINDOW
  EXPECT_EQ(box.at(15, 34).attr, 0x07);  // "Press any key" in the window colour
  EXPECT_EQ(box.at(16, 12).attr, 0x07);  // no shadow
  EXPECT_EQ(box.cursorShape, screen::CursorShape::Hidden);

  EXPECT_EQ(peek.Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
  // The box is on the screen when its bell rings, not after it.
  ASSERT_EQ(peek.ShownAtTones().size(), 1u);
  EXPECT_NE(peek.ShownAtTones()[0].find("TINTMILL could not find the file TINTMILL.CFG"), std::string::npos)
      << peek.ShownAtTones()[0];
  EXPECT_TRUE(peek.Delays().empty()) << "the box opens without the exploding effect";
  EXPECT_EQ(peek.SessionStarts(), 1);
  // The box is gone, what lay beneath is back, and the key is still there.
  EXPECT_EQ(Row(12, 30, 36), "beneath");
  EXPECT_EQ(Cell(12, 30).attr, 0x1E);
  EXPECT_EQ(Row(8, 10, 12), "   ");
  ASSERT_TRUE(screen::KeyPressed());
  EXPECT_EQ(screen::ReadKey(), 'x');
}

}  // namespace
}  // namespace tintmill
