// --pictures, run in-process as main() runs it, in a scratch tree: each
// picture a VGA text screen in the scheme's colours (the PNG's dots
// decoded), the ANSI art's cells and its SAUCE record, the same files from
// the same input, a stored set painted under its name, the built-in colours
// without a colour file, and each failure's exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "files/stored_configs.h"
#include "frame/command_line.h"
#include "os/files.h"
#include "os/process.h"
#include "pictures/picture.h"
#include "pictures/pictures.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "support/fixture.h"
#include "support/picture_readers.h"

namespace tintmill {
namespace {

using testing::CellColors;
using testing::DecodedPng;
using testing::HeadlessTest;
using testing::kVga;
using testing::ParseAnsi;
using testing::ScratchDir;

// Colours chosen so that every element below is told apart; AREA SELECTOR
// blinks on black, the attribute a renderer shows on dark grey unless the
// blink bit is cleared.
constexpr char kColorFile[] =
    "; TINTMILL colours\r\n"
    ";                      DESCRIPTION: Harbour at dusk\r\n"
    "COLOR AREA BORDER           LRED      ON BLUE\r\n"
    "COLOR AREA TITLE            WHITE     ON BLUE\r\n"
    "COLOR AREA WINDOW           LGREY     ON BLUE\r\n"
    "COLOR AREA SELECTOR         YELLOW    ON BLACK BLINKING\r\n"
    "COLOR AREA HIGHLIGHT        LGREEN    ON BLUE\r\n"
    "COLOR STATUS WINDOW         BLACK     ON GREEN\r\n"
    "COLOR HEADER HIGHLIGHT      LCYAN     ON MAGENTA\r\n"
    "COLOR READER BORDER         BROWN     ON CYAN\r\n"
    "COLOR SHADOW                WHITE     ON RED\r\n"
    "COLOR BACKGROUND WINDOW     CYAN      ON BLUE\r\n"
    "COLOR BRAG BORDER           YELLOW    ON MAGENTA\r\n"
    "COLOR ASK BORDER            LMAGENTA  ON BLUE\r\n"
    "COLOR ASK SELECTOR          BLACK     ON CYAN\r\n"
    "COLOR ASK HIGHLIGHT         LRED      ON GREEN\r\n"
    "COLOR ASK WINDOW            BLACK     ON GREEN\r\n"
    "COLOR ASK BTYPE             1\r\n"
    "COLOR HELP BORDER           LGREEN    ON RED\r\n"
    "COLOR HELP WINDOW           YELLOW    ON BLUE\r\n"
    "COLOR HELP BTYPE            2\r\n"
    "COLOR MENU BORDER           LCYAN     ON RED\r\n"
    "COLOR MENU SELECTOR         WHITE     ON MAGENTA\r\n"
    "COLOR MENU HIGHLIGHT        LBLUE     ON CYAN\r\n"
    "COLOR MENU BTYPE            3\r\n"
    "COLOR INFO BORDER           LRED      ON CYAN\r\n"
    "COLOR INFO TITLE            LGREEN    ON BLACK\r\n"
    "COLOR INFO WINDOW           WHITE     ON BLUE\r\n"
    "COLOR INFO BTYPE            1\r\n";

// Cells of each picture as the mock-ups' layouts place them, in the colours
// above; a glyph the layout leaves to the sample data is not named.
struct KnownCell {
  const char* picture;
  int row, col;
  const char* glyph;  // nullptr: some character that has both ink and paper
  uint8_t attr;
};
constexpr KnownCell kKnownCells[] = {
    {"startscreen", 1, 2, "H", 0x0F},
    {"startscreen", 2, 1, "▒", 0x13},   // the background, BACKGROUND WINDOW
    {"startscreen", 3, 49, "┌", 0x5E},  // the brag box, BRAG BORDER in border type 0
    {"startscreen", 10, 5, "▒", 0x4F},  // the logo's shadow over the background
    {"startscreen", 25, 3, "G", 0x20},
    {"arealist", 1, 2, "H", 0x0F},    // the description instead of a COLOR line
    {"arealist", 2, 1, "┌", 0x1C},    // the frame's corner, AREA BORDER
    {"arealist", 2, 3, "A", 0x1F},    // "Area", AREA TITLE
    {"arealist", 3, 6, "►", 0x1A},    // a new-mail mark, AREA HIGHLIGHT
    {"arealist", 5, 9, "I", 0x8E},    // the selection bar, AREA SELECTOR, blinking
    {"arealist", 10, 20, " ", 0x10},  // an empty row: cleared to AREA WINDOW's background
    {"arealist", 25, 2, "G", 0x20},   // the status line
    {"arealist", 25, 72, "1", 0x20},  // the clock, 12:34:56
    {"reader", 1, 2, "H", 0x0F},
    {"reader", 3, 8, "►", 0x5B},   // HEADER HIGHLIGHT
    {"reader", 8, 80, "↑", 0x36},  // the scroll bar, READER BORDER
    {"reader", 25, 79, "6", 0x20},
    {"markwhat", 8, 1, "╔", 0x1D},      // ASK BORDER in border type 1
    {"markwhat", 9, 4, "Y", 0x30},      // the first item, ASK SELECTOR
    {"markwhat", 10, 4, "H", 0x2C},     // a hot letter, ASK HIGHLIGHT
    {"markwhat", 10, 5, "e", 0x20},     // ASK WINDOW
    {"markwhat", 10, 28, "f", 0x4F},    // the shadow over "from you:"
    {"help", 4, 8, "╓", 0x4A},          // HELP BORDER in border type 2
    {"help", 21, 10, "E", 0x4A},        // the ESC mark
    {"help", 5, 10, "A", 0x1E},         // "Area Keys", HELP WINDOW
    {"help", 22, 11, "2", 0x4F},        // the shadow over the tear line
    {"lookup", 10, 1, "╒", 0x4B},       // MENU BORDER in border type 3
    {"lookup", 15, 3, "2", 0x5F},       // the selected node, MENU SELECTOR
    {"lookup", 20, 25, nullptr, 0x39},  // MENU HIGHLIGHT on the tenth row
    {"lookup", 25, 17, "N", 0x20},      // "Nodelist Lookup Information" on the status line
    {"deleting", 12, 15, "╔", 0x3C},    // INFO BORDER in border type 1
    {"deleting", 12, 36, "D", 0x0A},    // "DELETING", INFO TITLE
    {"deleting", 12, 48, "(", 0x3C},    // "(Not really :-)" in the frame's colour
    {"deleting", 13, 16, "█", 0x1F},    // the bar: 24 of 49 cells
    {"deleting", 13, 39, "█", 0x1F},
    {"deleting", 13, 40, "░", 0x1F},  // the empty track after it
    {"deleting", 15, 16, "o", 0x4F},  // the shadow
    {"deleting", 25, 17, "D", 0x20},  // "Deleting - Msg 18 of 38"
    {"deleting", 25, 32, "1", 0x20},
    {"deleting", 25, 33, "8", 0x20},
    // GoldED+'s area list: its page bar follows AREA BORDER, the arrows reversed.
    {"arealist-2", 1, 2, "H", 0x0F},
    {"arealist-2", 2, 1, "┌", 0x1C},
    {"arealist-2", 2, 3, "A", 0x1F},
    {"arealist-2", 3, 80, "↑", 0x49},
    {"arealist-2", 4, 80, "█", 0x1C},
    {"arealist-2", 18, 80, "░", 0x1C},
    {"arealist-2", 23, 80, "↓", 0x49},
    {"arealist-2", 5, 8, "I", 0x8E},
    {"arealist-2", 6, 6, "►", 0x1A},
    {"arealist-2", 25, 2, "G", 0x20},
    // The message list: MENU BTYPE 3, the page bar after MENU BORDER, the
    // unread and unsent rows and the disabled item in GoldED+'s own colours.
    {"msglist", 1, 2, "H", 0x0F},
    {"msglist", 2, 1, "╒", 0x4B},
    {"msglist", 3, 80, "↑", 0x3C},
    {"msglist", 4, 80, "░", 0x4B},
    {"msglist", 6, 9, "T", 0x02},
    {"msglist", 6, 29, "E", 0x0F},
    {"msglist", 8, 9, "E", 0x0C},
    {"msglist", 8, 29, "W", 0x07},
    {"msglist", 11, 9, "W", 0x5F},
    {"msglist", 5, 7, "◄", 0x39},
    {"msglist", 16, 46, "E", 0x0F},
    {"msglist", 14, 44, "╒", 0x4B},
    {"msglist", 25, 1, "²", 0x20},
};

class PicturesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    cwd_ = os::CurrentDir();
    root_.Write("golded/golded.cfg", "");
    root_.Write("prog/Tintmill.Cfg", kColorFile);
    root_.Write("afile", "");
    std::filesystem::create_directories(Out());
  }
  void TearDown() override { os::ChangeDir(cwd_); }

  std::string Dir(const std::string& name) const { return root_.Path() + name; }
  std::string Out() const { return Dir("out"); }
  // Runs `tintmill --pictures ARGS...` as main() does, the command line included.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), "--pictures");
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(args, line, error)) {
      std::fputs(UsageErrorText(error).c_str(), stderr);
      return kExitUsage;
    }
    PicturesRequest request{line.argument, line.operands.empty() ? "" : line.operands.front(), line.slot};
    return ExitCodeOf([&] { RunPictures(request, Dir("prog/")); });
  }
  std::string File(const std::string& name) const { return root_.Read("out/" + name); }
  const Picture& Find(const std::string& name) {
    for (const Picture& p : PictureList())
      if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
  }

  ScratchDir root_;
  std::string cwd_;
};

// The colours a cell's dots show: paper only for a blank, ink only for the full block.
std::set<testing::Rgb> ColorsOf(uint8_t attr, const char* glyph) {
  std::string g = glyph ? glyph : "";
  if (g == " ") return {kVga[(attr >> 4) & 7]};
  if (g == "█") return {kVga[attr & 15]};
  return {kVga[(attr >> 4) & 7], kVga[attr & 15]};
}

TEST_F(PicturesTest, EachPictureIsAVgaTextScreenInTheSchemesColours) {
  ASSERT_EQ(Run({Out(), Dir("golded")}), 0);
  for (const KnownCell& k : kKnownCells) {
    SCOPED_TRACE(std::string(k.picture) + " " + std::to_string(k.row) + "," + std::to_string(k.col));
    DecodedPng png;
    ASSERT_TRUE(testing::DecodePng(File(std::string(k.picture) + ".png"), png));
    ASSERT_EQ(png.width, 720);
    ASSERT_EQ(png.height, 400);
    EXPECT_EQ(CellColors(png, k.row, k.col), ColorsOf(k.attr, k.glyph));
  }
}

TEST_F(PicturesTest, AnsiArtHoldsTheCellsOfTheScreenAndNamesTheScheme) {
  ASSERT_EQ(Run({Out(), Dir("golded")}), 0);
  for (const KnownCell& k : kKnownCells) {
    SCOPED_TRACE(std::string(k.picture) + " " + std::to_string(k.row) + "," + std::to_string(k.col));
    testing::ParsedAnsi art = ParseAnsi(File(std::string(k.picture) + ".ans"));
    if (k.glyph) {
      EXPECT_EQ(art.video.at({k.row, k.col}).ch, static_cast<uint8_t>(screen::Cp437(k.glyph)[0]));
    }
    EXPECT_EQ(art.video.at({k.row, k.col}).attr, k.attr);
  }
  for (const Picture& picture : PictureList()) {
    SCOPED_TRACE(std::string(picture.name));
    std::string bytes = File(std::string(picture.name) + ".ans");
    testing::ParsedAnsi art = ParseAnsi(bytes);
    PaintPicture(picture);
    EXPECT_EQ(art.cellsWritten, 2000);
    EXPECT_TRUE(art.video.cells == Screen().cells) << screen::DumpText(art.video);
    ASSERT_EQ(art.sauce.size(), 128u);
    EXPECT_EQ(art.dataSize + 1 + 128, bytes.size());
    EXPECT_EQ(art.sauce.substr(0, 7), "SAUCE00");
    EXPECT_EQ(art.sauce.substr(7, 35), "Harbour at dusk" + std::string(20, ' '));
    EXPECT_EQ(art.sauce.substr(82, 8), "19940101");
    auto le = [&](size_t at, int n) {
      uint32_t v = 0;
      for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(art.sauce[at + static_cast<size_t>(i)]);
      return v;
    };
    EXPECT_EQ(le(90, 4), art.dataSize);
    EXPECT_EQ(art.sauce[94], 1);  // character data
    EXPECT_EQ(art.sauce[95], 1);  // ANSi
    EXPECT_EQ(le(96, 2), 80u);
    EXPECT_EQ(le(98, 2), 25u);
  }
}

TEST_F(PicturesTest, TheSecondPagesAreWrittenAfterTheSevenMockups) {
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(Run({Out(), Dir("golded")}), 0);
  std::string out = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> names;
  for (const Mockup& m : MockupList()) names.emplace_back(m.name);
  for (const Mockup& m : SecondPageList()) names.emplace_back(m.name);
  ASSERT_EQ(names.size(), PictureList().size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(PictureList()[i].name, names[i]);
  EXPECT_NE(std::find(names.begin(), names.end(), "arealist-2"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "msglist"), names.end());
  std::set<std::string> want, got;
  for (const std::string& name : names)
    for (const char* ext : {".png", ".ans"}) want.insert(name + ext);
  for (const auto& entry : std::filesystem::directory_iterator(Out())) got.insert(entry.path().filename().string());
  EXPECT_EQ(got, want);
  EXPECT_NE(out.find(std::to_string(names.size()) + " pictures written"), std::string::npos) << out;
  // Each second page is painted by its own painter, none a copy of another picture.
  for (const Mockup& page : SecondPageList())
    for (const std::string& other : names)
      if (other != page.name) {
        EXPECT_NE(File(std::string(page.name) + ".ans"), File(other + ".ans")) << other;
      }
}

TEST_F(PicturesTest, TheSameInputGivesTheSameFiles) {
  std::filesystem::create_directories(Dir("again"));
  ASSERT_EQ(Run({Out(), Dir("golded")}), 0);
  Start("");
  ASSERT_EQ(Run({Dir("again"), Dir("golded")}), 0);
  for (const Picture& picture : PictureList())
    for (const char* ext : {".png", ".ans"}) {
      std::string name = std::string(picture.name) + ext;
      EXPECT_FALSE(File(name).empty()) << name;
      EXPECT_EQ(File(name), root_.Read("again/" + name)) << name;
    }
}

TEST_F(PicturesTest, AStoredSetIsPaintedUnderItsName) {
  StoredConfigs slots{};
  slots[3].SetName(
      "Ocean\x1b"
      "Blue");
  for (int i = 1; i <= kElementCount; ++i) slots[3].Attr(i) = IsBorderTypeElement(i) ? 0 : 0x07;
  slots[3].Attr(AREA_BORDER) = 0x4E;
  root_.Write("prog/Tintmill.Res", PackStoredConfigs(slots));
  ASSERT_EQ(Run({Out(), "--slot", "3", Dir("golded")}), 0);

  DecodedPng png;
  ASSERT_TRUE(testing::DecodePng(File("arealist.png"), png));
  EXPECT_EQ(CellColors(png, 2, 1), ColorsOf(0x4E, "┌"));
  std::string bytes = File("arealist.ans");
  testing::ParsedAnsi art = ParseAnsi(bytes);
  EXPECT_EQ(art.video.at({2, 1}).attr, 0x4E);
  // The escape byte of the name stands on the screen; ANSI art and SAUCE show a blank.
  EXPECT_EQ(screen::RowText(art.video, 1, 2, 39), "Ocean Blue (TINTMILL Configuration #3)");
  EXPECT_EQ(art.sauce.substr(7, 35), "Ocean Blue (TINTMILL Configuration ");
  EXPECT_EQ(Program().Description,
            "Ocean\x1b"
            "Blue (TINTMILL Configuration #3)");
}

TEST_F(PicturesTest, WithoutAColourFileTheBuiltInColoursArePainted) {
  std::filesystem::remove(Dir("prog/Tintmill.Cfg"));
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(Run({Out(), Dir("golded")}), 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("built-in colours"), std::string::npos);
  testing::ParsedAnsi art = ParseAnsi(File("arealist.ans"));
  EXPECT_EQ(screen::RowText(art.video, 1, 1, 6), " NONE ");
  ColorSet defaults;
  SetDefaultColors(defaults);
  EXPECT_EQ(art.video.at({2, 1}).attr, EntryAttr(defaults, AREA_BORDER));
  EXPECT_FALSE(root_.Exists("prog/Tintmill.Res"));  // nothing is written beside the program
}

TEST_F(PicturesTest, FailuresAreReportedWithAnExitCode) {
  root_.Write("prog2/Tintmill.Res", std::string(kResSize, '\0'));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {"a directory under a file",
       {Dir("afile/sub"), Dir("golded")},
       3,
       "TINTMILL: write pictures to " + Dir("afile/sub") + ": Not a directory"},
      {"a file where the directory should be",
       {Dir("afile"), Dir("golded")},
       3,
       "TINTMILL: write pictures to " + Dir("afile") + ": Not a directory"},
      {"no directory", {}, kExitUsage, "tintmill: option '--pictures' needs an argument (OUTDIR)\nTry"},
      {"too many words", {Out(), Dir("golded"), "more"}, kExitUsage, "too many operands: 'more'"},
      {"slot 0", {Out(), "--slot", "0"}, kExitUsage, "--slot takes one number from 1 to 20"},
      {"slot 21", {Out(), "--slot", "21"}, kExitUsage, "--slot takes"},
      {"slot x", {Out(), "--slot", "3x"}, kExitUsage, "--slot takes"},
      {"slot without number", {Out(), "--slot"}, kExitUsage, "option '--slot' needs an argument"},
      // Without Tintmill.Res every slot is empty, as --check --slot N says too.
      {"no stored sets", {Out(), "--slot", "2", Dir("golded")}, kExitNoStoredSet, "slot 2 of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.args), c.code);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    os::ChangeDir(cwd_);
  }
  EXPECT_FALSE(root_.Exists("prog/Tintmill.Res")) << "none made";
  EXPECT_TRUE(std::filesystem::is_empty(Out()));
}

TEST_F(PicturesTest, AnEmptySlotOrAMissingGoldedConfigurationEndsTheRun) {
  root_.Write("prog/Tintmill.Res", std::string(kResSize, '\0'));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run({Out(), "--slot", "4", Dir("golded")}), 111);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("slot 4 of"), std::string::npos);
  os::ChangeDir(cwd_);
  EXPECT_EQ(Run({Out(), Dir("nothing-here")}), 1);
  EXPECT_TRUE(std::filesystem::is_empty(Out()));
}

TEST_F(PicturesTest, AMissingDirectoryIsMadeAndGoldedIsNotNeeded) {
  // GoldED's directory is not given, and nothing GoldED's search would find exists.
  ::setenv("GOLDED", Dir("no-golded-here").c_str(), 1);
  ::testing::internal::CaptureStdout();
  int code = Run({Dir("new/deeper/")});
  std::string out = ::testing::internal::GetCapturedStdout();
  ::unsetenv("GOLDED");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find(Dir("new/deeper/")), std::string::npos) << out;
  EXPECT_EQ(
      *os::ModeOf(Dir("new/deeper")) & 0777, 0755 & ~[] {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
      }());
  for (const Picture& picture : PictureList()) {
    EXPECT_TRUE(root_.Exists("new/deeper/" + std::string(picture.name) + ".png")) << picture.name;
    EXPECT_TRUE(root_.Exists("new/deeper/" + std::string(picture.name) + ".ans")) << picture.name;
  }
  EXPECT_EQ(ParseAnsi(root_.Read("new/deeper/arealist.ans")).video.at({1, 2}).ch, 'H');  // "Harbour at dusk"
}

}  // namespace
}  // namespace tintmill
