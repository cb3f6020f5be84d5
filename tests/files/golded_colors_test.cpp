// The first start from GoldED's colours, on the headless screen: the COLOR
// lines of GoldED's configuration (and of what it includes) read over the
// built-in set from the file start-up opened, the Description, the notes
// kept for the end (a missing colour file of this program among the
// includes making none), and the set left alone when no line names an
// element.
#include "files/golded_colors.h"
#include "files/fatal_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "model/colorset.h"
#include "os/files.h"
#include "program/state.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

class GoldedColorsTest : public HeadlessTest {
 protected:
  // GoldED's directory gd holding golded.cfg with text, the data directory
  // data; the working set the built-in one.
  void SetUpFiles(const std::string& text) {
    gd.Write("golded.cfg", text);
    Program().ProgramDir = data.Path();
    Program().GoldedDir = gd.Path();
    Program().GoldedCfgName = "golded.cfg";
    SetDefaultColors();
  }
  bool ReadGolded() {
    os::ReadOnlyFile cfg(GoldedCfgPath());
    return StartFromGoldedColors(cfg);
  }
  ScratchDir gd, data;
};

ColorSet Defaults() {
  ColorSet set;
  SetDefaultColors(set);
  return set;
}

TEST_F(GoldedColorsTest, TheLinesOfTheConfigurationAndItsIncludesOverTheBuiltInSet) {
  gd.Write("colors/harbour.cfg", "COLOR AREA WINDOW WHITE ON BLUE\r\nCOLOR AREA BTYPE 2\r\nCOLOR SHADOW RED\r\n");
  SetUpFiles("USERNAME Wim\nCOLOR MENU BORDER YELLOW ON CYAN ; a comment\nINCLUDE colors/harbour.cfg\n");
  ASSERT_TRUE(ReadGolded());
  ColorSet want = Defaults();
  want[MENU_BORDER] = {14, 3, 0};
  want[AREA_WINDOW] = {15, 1, 0};
  want[AREA_BTYPE].Foreground = 2;
  want[SHADOW] = {4, 1, 0};  // the paper carried over from the line before
  for (int i = 1; i <= kElementCount; ++i) EXPECT_EQ(Program().Colors[i], want[i]) << ElementKeyword(i);
  EXPECT_EQ(Program().Description, "GoldED's colours");
  EXPECT_TRUE(Program().ExitNotes.empty());
}

// GoldED+'s own elements come along as GoldED+ reads them: own values from
// their lines, a parent's later line taking its children back; a
// configuration naming only some of them, or BACKGROUND BORDER beside one,
// is a start from GoldED's colours, BACKGROUND BORDER alone is not.
TEST_F(GoldedColorsTest, GoldedPlusElementsComeAlong) {
  SetUpFiles(
      "COLOR READER TAGLINE LGREEN ON BLACK\n"
      "COLOR MENU UNREAD YELLOW ON BLUE\n"
      "COLOR STYLECODE B WHITE ON RED\n"
      "COLOR READER WINDOW LGREY ON BLACK\n"
      "COLOR READER QUOTE2 LCYAN ON BLACK\n");
  ASSERT_TRUE(ReadGolded());
  const ColorSet& colors = Program().Colors;
  EXPECT_TRUE(colors.IsSet(MENU_UNREAD));
  EXPECT_EQ(colors[MENU_UNREAD], (ColorEntry{YELLOW, BLUE, 0}));
  EXPECT_TRUE(colors.IsSet(READER_QUOTE2));
  EXPECT_EQ(colors[READER_QUOTE2], (ColorEntry{LCYAN, BLACK, 0}));
  EXPECT_FALSE(colors.IsSet(READER_TAGLINE));  // READER WINDOW's line came after
  EXPECT_FALSE(colors.IsSet(STYLECODE_B));
  EXPECT_EQ(ShownEntry(colors, STYLECODE_B), (ColorEntry{LGREY, BLACK, 0}));
  EXPECT_EQ(Program().Description, "GoldED's colours");

  for (auto [text, starts] : {std::pair{"COLOR MENU PAGEBAR WHITE ON BLACK\n", true},
                              std::pair{"COLOR BACKGROUND BORDER RED ON RED\nCOLOR STYLECODE ALL RED\n", true},
                              std::pair{"COLOR BACKGROUND BORDER RED ON RED\n", false}}) {
    Start("");
    SetUpFiles(text);
    EXPECT_EQ(ReadGolded(), starts) << text;
    EXPECT_EQ(Program().Colors.AnyOwn(), starts) << text;
    EXPECT_TRUE(Program().ExitNotes.empty()) << text;
  }
}

// The notes are kept for the end, whatever the reading gave; an INCLUDE of
// this program's own colour file that is missing makes none, in any letter
// case, but one that cannot be read or is elsewhere does.
TEST_F(GoldedColorsTest, TheNotesAreKeptAndTheMissingColourFileMakesNone) {
  struct Case {
    const char* name;
    std::string include;  // @ is the data directory
    bool fifo;            // the data directory's Tintmill.Cfg is a FIFO
    std::string note;     // "" for none
  } cases[] = {
      {"the colour file missing", "@Tintmill.Cfg", false, ""},
      {"in another letter case", "@TINTMILL.CFG", false, ""},
      {"a colour file elsewhere", "/no/such/Tintmill.Cfg", false,
       "INCLUDE /no/such/Tintmill.Cfg skipped: " + ReasonOf(ENOENT)},
      {"another missing file", "@other.cfg", false, "INCLUDE @other.cfg skipped: " + ReasonOf(ENOENT)},
      {"the colour file no regular file", "@Tintmill.Cfg", true, "INCLUDE @Tintmill.Cfg skipped: not a regular file"},
  };
  auto withData = [&](std::string text) {
    if (size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, data.Path());
    return text;
  };
  for (const Case& c : cases) {
    Start("");
    ::unlink((data.Path() + "Tintmill.Cfg").c_str());
    if (c.fifo) {
      ASSERT_EQ(::mkfifo((data.Path() + "Tintmill.Cfg").c_str(), 0644), 0);
    }
    SetUpFiles("COLOR AREA WINDOW WHITE ON BLUE\nINCLUDE " + withData(c.include) + "\n");
    EXPECT_TRUE(ReadGolded()) << c.name;
    std::vector<std::string> notes;
    if (!c.note.empty()) notes.push_back(withData(c.note));
    EXPECT_EQ(Program().ExitNotes, notes) << c.name;
  }
  ::unlink((data.Path() + "Tintmill.Cfg").c_str());
}

// Without one line of the editor's elements the set stays the built-in one
// (the ERROR box follows), and the notes are kept all the same.
TEST_F(GoldedColorsTest, NoLineOfAnElementLeavesTheSetAsItWas) {
  for (std::string text : {std::string("USERNAME Wim\nADDRESS 2:280/1208.12\n"),
                           std::string("COLOR NOSUCH ELEMENT WHITE ON BLUE\n; COLOR AREA WINDOW WHITE ON BLUE\n"),
                           std::string("IF DOS\nCOLOR AREA WINDOW WHITE ON BLUE\nENDIF\nINCLUDE gone.cfg\n")}) {
    Start("");
    SetUpFiles(text);
    EXPECT_FALSE(ReadGolded()) << text;
    for (int i = 1; i <= kElementCount; ++i) EXPECT_EQ(Program().Colors[i], Defaults()[i]) << text;
    EXPECT_EQ(Program().Description, "NONE") << text;
  }
  EXPECT_EQ(Program().ExitNotes,
            (std::vector<std::string>{"INCLUDE " + gd.Path() + "gone.cfg skipped: " + ReasonOf(ENOENT)}));
}

// The file is read from the open start-up made of it, and only from it:
// its name may point elsewhere by now.
TEST_F(GoldedColorsTest, TheFileIsReadInTheOpenStartUpMade) {
  SetUpFiles("COLOR AREA WINDOW WHITE ON BLUE\n");
  os::ReadOnlyFile cfg(GoldedCfgPath());
  // A new file in its place.
  std::filesystem::rename(gd.Write("new.cfg", "COLOR AREA WINDOW RED ON GREEN\n"), GoldedCfgPath());
  ASSERT_TRUE(StartFromGoldedColors(cfg));
  EXPECT_EQ(Program().Colors[AREA_WINDOW], (ColorEntry{15, 1, 0}));
}

}  // namespace
}  // namespace tintmill
