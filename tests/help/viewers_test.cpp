// The text viewers: the line classes of the layout and the index of a
// viewed text at its limits, as plain functions; then on the headless
// screen the file window (captions, lines, a UTF-8 path, content bytes as
// glyphs), the documentation window, the scrolling limits, a long file
// scrolled to its end, keys dropped at the close and a missing file.
#include "help/viewers.h"

#include <gtest/gtest.h>

#include "help/documentation.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "support/fixture.h"
#include "support/popups.h"

namespace tintmill {
namespace {

using testing::Repeat;
using testing::ScratchDir;

// n lines "line 1" .. "line n", LF ends.
std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

class ViewerTest : public testing::PopupTest {
 protected:
  void Run(const std::string& script) {
    PopupTest::Run(script);
    SetPopupStyle();  // the viewers take the style the help menu sets
  }
  // The viewer's text on interior row r (1..18), columns 3..76.
  static std::string Interior(const screen::Video& v, int r) { return Text(v, 4 + r, 3, 76); }
  // The interior row as the buffer row holding `text` from column 2 shows it.
  static std::string Shown(const std::string& text) {
    std::string row = " " + text;
    return row + std::string(static_cast<size_t>(74 - screen::Utf8Length(row)), ' ');
  }
  ScratchDir dir;
};

TEST(LayOutLine, LineClasses) {
  struct Case {
    const char* line;
    const char* shown;  // from column 2
    uint8_t attr;
  } cases[] = {
      {"plain line", "plain line", 0x47},
      {"@marked line", "marked line", 0x4F},
      {"@  blanks after the mark", "  blanks after the mark", 0x4F},
      {"; a comment", "; a comment", 0x4F},
      {";", ";", 0x4F},
      {" @not marked", " @not marked", 0x47},
      {"x;y", "x;y", 0x47},
  };
  for (const Case& c : cases) {
    screen::TextBuffer buffer(1, 0x47);
    LayOutLine(buffer, 1, c.line, 0x47, 0x4F);
    std::string shown = c.shown;
    EXPECT_EQ(buffer.At({1, 1}), (screen::Cell{' ', 0x47})) << c.line;
    for (size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(buffer.At({1, static_cast<int>(i) + 2}), (screen::Cell{static_cast<uint8_t>(shown[i]), c.attr}))
          << c.line;
    EXPECT_EQ(buffer.At({1, static_cast<int>(shown.size()) + 2}), (screen::Cell{' ', 0x47})) << c.line;
  }
  screen::TextBuffer buffer(1, 0x47);
  LayOutLine(buffer, 1, "", 0x11, 0x22);
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(buffer.At({1, col}), (screen::Cell{' ', 0x47}));
}

TEST_F(ViewerTest, FileWindowCaptionsAndLines) {
  std::string path = dir.Write("golded.cfg", "@at sign\r\n; comment\r\nplain\r\n\r\n" + std::string(90, 'x') + "\r\n");
  Run("<Esc>");
  screen::Video before = Screen();
  ShowTextFile(path);
  const screen::Video& v = Shot(0);
  EXPECT_EQ(Text(v, 4, 2, 2), "┌");
  EXPECT_EQ(Text(v, 4, 77, 77), "┐");
  EXPECT_NE(Text(v, 4, 2, 77).find(path), std::string::npos);
  EXPECT_TRUE(AttrsAre(v, 4, 2, 1, kAskBorder));
  int headerCol = 2 + (76 - static_cast<int>(path.size())) / 2;
  EXPECT_TRUE(AttrsAre(v, 4, headerCol, static_cast<int>(path.size()), kAskTitle));
  EXPECT_EQ(Text(v, 23, 8, 10), "ESC");
  EXPECT_EQ(Text(v, 23, 66, 74), "PgUp/PgDn");
  EXPECT_TRUE(AttrsAre(v, 23, 8, 3, kAskTitle));
  EXPECT_TRUE(AttrsAre(v, 23, 66, 9, kAskTitle));
  EXPECT_TRUE(AttrsAre(v, 23, 7, 1, kAskBorder));
  EXPECT_EQ(Interior(v, 1), Shown("at sign"));
  EXPECT_TRUE(AttrsAre(v, 5, 4, 7, kAskHighlight));
  EXPECT_TRUE(AttrsAre(v, 5, 3, 1, kAskWindow));
  EXPECT_EQ(Interior(v, 2), Shown("; comment"));
  EXPECT_TRUE(AttrsAre(v, 6, 4, 9, kAskHighlight));
  EXPECT_EQ(Interior(v, 3), Shown("plain"));
  EXPECT_TRUE(AttrsAre(v, 7, 3, 74, kAskWindow));
  EXPECT_EQ(Interior(v, 4), Shown(""));
  // A long line shows its first 73 characters.
  EXPECT_EQ(Interior(v, 5), " " + std::string(73, 'x'));
  EXPECT_EQ(Text(v, 9, 77, 77), "│");
  for (int r = 6; r <= 18; ++r) EXPECT_EQ(Interior(v, r), Shown("")) << r;
  EXPECT_TRUE(AttrsAre(v, 24, 4, 76, 0x08)) << "shadow";
  EXPECT_TRUE(SameAboveClock(Screen(), before));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
}

// File names are UTF-8 on disk; the header and the message show their letters.
TEST_F(ViewerTest, NonAsciiPathShowsReadably) {
  std::string path = dir.Write("jörg/golded.cfg", "x\n");
  std::string shown = dir.Path() + "jörg/golded.cfg";  // UTF-8, as Text() gives it
  Run("<Esc>");
  ShowTextFile(path);
  EXPECT_NE(Text(Shot(0), 4, 2, 77).find(shown), std::string::npos) << Text(Shot(0), 4, 2, 77);

  std::string missing = dir.Path() + "jörg/TINTMILL.CFG";
  Run("<Esc>");
  ShowTextFile(missing);
  std::string text = "File " + missing + " not found :-((";
  size_t pad = 74 - static_cast<size_t>(screen::Utf8Length(text));
  EXPECT_EQ(Text(Shot(0), 12, 3, 76), std::string(pad / 2, ' ') + text + std::string(pad - pad / 2, ' '));
  screen::ReadKey();
}

TEST_F(ViewerTest, ContentBytesAreGlyphs) {
  std::string path = dir.Write("cfg", std::string("a\0b\x01\x10\xB0\xDB\x7F\t", 9) + "\n");
  Run("<Esc>");
  ShowTextFile(path);
  EXPECT_EQ(Text(Shot(0), 5, 4, 12), "a b☺►░█⌂○");
}

TEST_F(ViewerTest, DocumentationWindow) {
  Run("<Esc>");
  ShowDocumentation("HELP");
  const screen::Video& v = Shot(0);
  EXPECT_EQ(Text(v, 4, 2, 77), "┌" + Repeat("─", 35) + "HELP" + Repeat("─", 35) + "┐");
  EXPECT_TRUE(AttrsAre(v, 23, 8, 3, kAskWindow));
  EXPECT_TRUE(AttrsAre(v, 23, 66, 9, kAskWindow));
  EXPECT_EQ(Interior(v, 1), Shown(""));
  EXPECT_EQ(Interior(v, 2), Shown("        ┌" + Repeat("─", 52) + "┐"));
  EXPECT_TRUE(AttrsAre(v, 6, 4, 62, kAskHighlight));
  // Line 3's three trailing blanks are highlighted too.
  EXPECT_TRUE(AttrsAre(v, 7, 4, 65, kAskHighlight));
  EXPECT_TRUE(AttrsAre(v, 7, 69, 8, kAskWindow));
  EXPECT_EQ(Interior(v, 17), Shown("OPERATION"));
  EXPECT_EQ(Interior(v, 18), Shown("─────────"));
}

// Moves through a text of `rows` buffer rows and returns the top row after
// each key, read off the screen by the numbered lines.
TEST_F(ViewerTest, ViewLoopLimits) {
  struct Case {
    const char* what;
    int lines;
    const char* keys;
    int firstShown;  // the line on the first interior row at the end; 0 = none
  } cases[] = {
      {"empty file", 0, "<Down><PgDn><Up><PgUp>", 0},
      {"17 lines fit", 17, "<Down><PgDn><PgDn>", 1},
      {"18 lines: one row to go", 18, "<PgDn><PgDn>", 2},
      {"down and up", 100, "<Down><Down><Down><Up>", 3},
      {"up at the top", 100, "<Up><PgUp>", 1},
      {"page down", 100, "<PgDn>", 18},
      {"page down twice, up once", 100, "<PgDn><PgDn><PgUp>", 18},
      {"page up from 17 goes to 1", 100, "<PgDn><Up><PgUp>", 1},
      {"the end", 100, "<PgDn><PgDn><PgDn><PgDn><PgDn><PgDn><PgDn>", 84},
      {"Down stops at the end", 30, "<PgDn><Down><Down>", 14},
      {"letters act as keys", 100, "QQPI", 19},
      {"lower case does not", 100, "qqp", 1},
  };
  for (const Case& c : cases) {
    std::string path = dir.Write("view.cfg", NumberedLines(c.lines));
    // The screen at the Esc is the screen after the moves.
    Run(std::string(c.keys) + "<Esc>");
    ShowTextFile(path);
    const screen::Video& v = Backend().shots.back();
    if (c.firstShown == 0) {
      for (int r = 1; r <= 18; ++r) EXPECT_EQ(Interior(v, r), Shown("")) << c.what;
      continue;
    }
    for (int r = 1; r <= 18; ++r) {
      int line = c.firstShown + r - 1;
      std::string expected = line <= c.lines ? "line " + std::to_string(line) : "";
      EXPECT_EQ(Interior(v, r), Shown(expected)) << c.what << ", row " << r;
    }
  }
}

TEST_F(ViewerTest, DocumentationEndsAtTop126) {
  struct Case {
    int pageDowns;
    int top;
  } cases[] = {{7, 120}, {8, 126}, {9, 126}};
  for (const Case& c : cases) {
    std::string keys;
    for (int i = 0; i < c.pageDowns; ++i) keys += "<PgDn>";
    Run(keys + "<Esc>");
    ShowDocumentation("HELP");
    const screen::Video& v = Backend().shots.back();
    std::string top = DocLine(c.top);
    EXPECT_EQ(Interior(v, 1), Shown(screen::Utf8(top))) << c.pageDowns;
    if (c.top == 126) {
      EXPECT_EQ(Interior(v, 18), " " + screen::Utf8(DocLine(143)).substr(0, 73));
    }
  }
}

TEST_F(ViewerTest, LongFileOpensAndScrollsToItsEnd) {
  std::string path = dir.Write("golded.cfg", NumberedLines(5000));
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += "<PgDn>";
  Run(keys + "<Down><Esc>");
  ShowTextFile(path);
  const screen::Video& v = Backend().shots.back();
  EXPECT_EQ(Interior(v, 1), Shown("line 4984"));
  EXPECT_EQ(Interior(v, 17), Shown("line 5000"));
  EXPECT_EQ(Interior(v, 18), Shown(""));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_TRUE(Backend().ScriptDone());
}

TEST_F(ViewerTest, KeysTypedWhileViewingAreDiscardedAtTheClose) {
  std::string path = dir.Write("cfg", "x\n");
  Run("<Esc>abc");
  ShowTextFile(path);
  EXPECT_FALSE(screen::KeyPressed());
  Run("<Esc>abc");
  ShowDocumentation("HELP");
  EXPECT_FALSE(screen::KeyPressed());
}

TEST_F(ViewerTest, MissingFile) {
  struct Case {
    std::string path;
  } cases[] = {{dir.Path() + "TINTMILL.CFG"}, {dir.Path()}, {"/" + std::string(90, 'd') + "/TINTMILL.CFG"}};
  for (const Case& c : cases) {
    Run("<Esc>");
    screen::WriteText({12, 77}, "edge", 0x2A);
    screen::Video before = Screen();
    ShowTextFile(c.path);
    const screen::Video& v = Shot(0);
    std::string text = "File " + c.path + " not found :-((";
    std::string line = text;
    if (text.size() < 74) {
      size_t pad = 74 - text.size();
      line = std::string(pad / 2, ' ') + text + std::string(pad - pad / 2, ' ');
    }
    line.resize(74);
    EXPECT_EQ(Text(v, 12, 3, 76), line) << c.path;
    EXPECT_TRUE(AttrsAre(v, 12, 3, 74, kAskWindow));
    // A long message stays inside the window: the frame stays.
    EXPECT_EQ(Text(v, 12, 77, 77), "│") << c.path;
    EXPECT_EQ(Text(v, 18, 34, 46), "Press any key");
    EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
    // The message is on the screen when the bell rings.
    ASSERT_EQ(Backend().ShownAtTones().size(), 1u);
    EXPECT_NE(Backend().ShownAtTones()[0].find("Press any key"), std::string::npos) << Backend().ShownAtTones()[0];
    // The key stays for the help menu.
    EXPECT_TRUE(screen::KeyPressed());
    EXPECT_EQ(screen::ReadKey(), 27);
    EXPECT_TRUE(SameAboveClock(Screen(), before)) << c.path;
    EXPECT_EQ(screen::OpenWindowCount(), 0);
  }
}

TEST(IndexViewedText, LinesUpToTheLimitsWithANoteWhereTheFileGoesOn) {
  struct Case {
    const char* name;
    std::string bytes;
    bool moreBytes;
    size_t lines;
    std::string last;  // the last line shown
    bool note;
  };
  std::string million;
  for (size_t i = 0; i < kMaxViewedLines; ++i) million += "x\n";
  const Case cases[] = {
      {"LF and CR LF ends are not shown", "a\r\nb\nc", false, 3, "c", false},
      {"an empty file", "", false, 0, "", false},
      {"a lone CR at the end", "a\nb\r", false, 2, "b", false},
      {"exactly a million lines", million, false, kMaxViewedLines, "x", false},
      {"a line more", million + "y\n", false, kMaxViewedLines, "x", true},
      {"the byte limit: the partial last line is dropped", "a\nb\npart", true, 2, "b", true},
  };
  for (const Case& c : cases) {
    ViewedText text;
    text.bytes = c.bytes;
    IndexViewedText(text, c.moreBytes);
    EXPECT_EQ(text.Lines(), c.lines) << c.name;
    if (c.lines > 0) {
      EXPECT_EQ(text.Line(text.Lines() - 1), c.last) << c.name;
    }
    EXPECT_EQ(!text.note.empty(), c.note) << c.name;
  }
  ViewedText lines;
  lines.bytes = million + "y\n";
  IndexViewedText(lines, false);
  EXPECT_EQ(lines.note, "TINTMILL shows the first 1,000,000 lines of this file");
  ViewedText bytes;
  bytes.bytes = "a\n";
  IndexViewedText(bytes, true);
  EXPECT_EQ(bytes.note, "TINTMILL shows the first 64 MiB of this file");
}

}  // namespace
}  // namespace tintmill
