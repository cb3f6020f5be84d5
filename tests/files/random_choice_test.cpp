// CHOOSE, run in-process through start-up: which command lines select it,
// the pick and its report, the colour file it writes, and the ends without
// any stored configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/colorfile_writer.h"
#include "files/random_choice.h"
#include "files/stored_configs.h"
#include "frame/startup.h"
#include "os/files.h"
#include "os/process.h"
#include "program/state.h"
#include "screen/console.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

// A record file with the given slots named, slot k's attributes all 0x10 + k.
std::string ResWith(const std::map<int, std::string>& named) {
  StoredConfigs slots{};
  for (int k = 1; k <= kSlotCount; ++k)
    for (int i = 1; i <= kElementCount; ++i) slots[static_cast<size_t>(k)].Attr(i) = static_cast<uint8_t>(0x10 + k);
  for (const auto& [k, name] : named) slots[static_cast<size_t>(k)].SetName(name);
  return PackStoredConfigs(slots);
}

class RandomChoiceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    golded.Write("golded.cfg", "USERNAME Wim\n");
  }
  // Runs start-up with the parameters; the exit code, or -1 when start-up
  // went on past CHOOSE (it ends in the shut-down then, with 0, which is why
  // the session count tells the two apart).
  int Run(std::vector<std::string> params) {
    screen::ResetConsole();
    int code = ExitCodeOf([&] { RunTintmill(params, prog.Path()); });
    return Backend().SessionStarts() > 0 ? -1 : code;
  }
  std::string Console() { return screen::RenderConsole(false); }
  ScratchDir prog;
  ScratchDir golded;
};

TEST_F(RandomChoiceTest, TheLastParameterSelectsTheMode) {
  prog.Write("Tintmill.Res", ResWith({{9, "only"}}));
  struct Case {
    std::vector<std::string> params;
    bool choose;
  } cases[] = {
      {{golded.Path(), "CHOOSE"}, true},
      {{golded.Path(), "choose"}, true},
      {{golded.Path(), "Choose"}, true},
      {{golded.Path(), "x", "CHOOSE"}, true},
      {{golded.Path()}, false},
      {{golded.Path(), "CHOOSE", "x"}, false},
      {{golded.Path(), "CHOOSEX"}, false},
  };
  for (const auto& c : cases) {
    // Without CHOOSE the start screen and the main menu open: a key ends
    // the first, Esc and Enter end the program in the second.
    Start("<wait 100ms><Space><wait 100ms><Esc><Enter>");
    prog.Write("Tintmill.Cfg", "");
    int code = Run(c.params);
    EXPECT_EQ(code, c.choose ? 0 : -1) << c.params.back();
    EXPECT_EQ(prog.Read("Tintmill.Cfg").empty(), !c.choose) << c.params.back();
  }
}

TEST_F(RandomChoiceTest, TheOneNamedSlotIsPickedWrittenAndReported) {
  prog.Write("Tintmill.Res", ResWith({{7, "Blue Monday"}}));
  // The previous colour file blinks everything: the pick starts from the defaults.
  prog.Write("Tintmill.Cfg", "COLOR AREA TITLE WHITE ON RED BLINKING\r\n");
  std::string cwd = os::CurrentDir();
  EXPECT_EQ(Run({golded.Path(), "CHOOSE"}), 0);
  EXPECT_EQ(os::CurrentDir(), cwd) << "back in the directory it was started from";
  ColorSet expected;
  SetDefaultColors(expected);
  StoredConfig slot;
  for (int i = 1; i <= kElementCount; ++i) slot.Attr(i) = 0x17;
  ApplySlot(slot, expected);
  EXPECT_EQ(prog.Read("Tintmill.Cfg"), ColorFileText(expected, "Blue Monday (TINTMILL Configuration #7)"));
  EXPECT_EQ(golded.Read("golded.cfg"), "USERNAME Wim\nINCLUDE " + prog.Path() + "Tintmill.Cfg\n");
  EXPECT_EQ(Console(),
            "  TINTMILL Picked Color Configuration #7\n"
            "  Blue Monday\n"
            "  Sigrid Holmvik 94\n"
            "\n");
  EXPECT_EQ(prog.Read("Tintmill.Res"), ResWith({{7, "Blue Monday"}}));
}

// The pick takes the slot's extension record too (elements 54..88 of its
// own), from a file with one; an older file of only the 20 DOS records picks
// as before, with none of them set, and stays as it is.
TEST_F(RandomChoiceTest, ThePickTakesItsSlotsExtensionRecord) {
  StoredConfigs slots{};
  UnpackStoredConfigs(ResWith({{7, "Blue Monday"}}), slots);
  slots[7].PlusAttr(READER_TAGLINE) = 0x1E;
  slots[7].SetPlusOwn(READER_TAGLINE, true);
  slots[7].PlusAttr(STYLECODE_B) = 0x0F;
  slots[7].SetPlusOwn(STYLECODE_B, true);
  struct Case {
    const char* what;
    std::string file;
    bool own;
  } cases[] = {
      {"a file with the extension", PackStoredConfigs(slots), true},
      {"an older file of 1,980 bytes", PackStoredConfigs(slots).substr(0, 1980), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    prog.Write("Tintmill.Res", c.file);
    ASSERT_EQ(Run({golded.Path(), "CHOOSE"}), 0);
    ColorSet expected;
    SetDefaultColors(expected);
    ApplySlot(slots[7], expected);
    expected.Unset(READER_TAGLINE);
    expected.Unset(STYLECODE_B);
    if (c.own) {
      expected.SetOwn(READER_TAGLINE, ColorEntry{14, 1, 0});
      expected.SetOwn(STYLECODE_B, ColorEntry{15, 0, 0});
    }
    EXPECT_EQ(Program().Colors, expected) << "the set CHOOSE wrote";
    EXPECT_EQ(prog.Read("Tintmill.Cfg"), ColorFileText(expected, "Blue Monday (TINTMILL Configuration #7)"));
    EXPECT_EQ(prog.Read("Tintmill.Res"), c.file);
  }
}

TEST_F(RandomChoiceTest, TwoNamedSlotsArePickedAboutHalfEach) {
  prog.Write("Tintmill.Res", ResWith({{4, "four"}, {17, "seventeen"}}));
  std::map<std::string, int> picks;
  const int runs = 300;
  for (int n = 0; n < runs; ++n) {
    Start("");
    ASSERT_EQ(Run({golded.Path(), "CHOOSE"}), 0);
    std::string report = Console();
    std::string file = prog.Read("Tintmill.Cfg");
    if (report.find("#4\n  four\n") != std::string::npos) {
      EXPECT_NE(file.find("DESCRIPTION: four (TINTMILL Configuration #4)\r\n"), std::string::npos);
      ++picks["4"];
    } else if (report.find("#17\n  seventeen\n") != std::string::npos) {
      EXPECT_NE(file.find("DESCRIPTION: seventeen (TINTMILL Configuration #17)\r\n"), std::string::npos);
      ++picks["17"];
    } else {
      ADD_FAILURE() << "the report names neither slot 4 nor 17:\n" << report;
    }
  }
  // Six standard deviations either side of 150.
  EXPECT_GT(picks["4"], 150 - 52);
  EXPECT_GT(picks["17"], 150 - 52);
  EXPECT_EQ(picks["4"] + picks["17"], runs);
}

TEST_F(RandomChoiceTest, NothingToPickBeepsAndWritesNothing) {
  struct Case {
    const char* name;
    bool res;
  } cases[] = {{"no Tintmill.Res", false}, {"all 20 slots free", true}};
  for (const auto& c : cases) {
    Start("");
    std::filesystem::remove(prog.Path() + "Tintmill.Res");
    if (c.res) prog.Write("Tintmill.Res", ResWith({}));
    EXPECT_EQ(Run({golded.Path(), "CHOOSE"}), 111) << c.name;
    EXPECT_EQ(Console(), "  TINTMILL Could not find any stored configurations\n") << c.name;
    EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{1000, 100}})) << c.name;
    EXPECT_FALSE(prog.Exists("Tintmill.Cfg")) << c.name;
    EXPECT_EQ(prog.Exists("Tintmill.Res"), c.res) << c.name << ": the file is not created";
    EXPECT_EQ(golded.Read("golded.cfg"), "USERNAME Wim\n") << c.name;
  }
}

TEST_F(RandomChoiceTest, AShortRecordFileIsAFatalError) {
  std::string shortFile = ResWith({{2, "two"}}).substr(0, 99 * 19);
  prog.Write("Tintmill.Res", shortFile);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run({golded.Path(), "CHOOSE"}), 100);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(prog.Read("Tintmill.Res"), shortFile);
  EXPECT_FALSE(prog.Exists("Tintmill.Cfg"));
}

TEST(CompactStoredConfigs, PacksTheNamedSlotsToTheFront) {
  StoredConfigs file{};
  file[4].SetName("four");
  file[17].SetName("seventeen");
  file[20].SetName("twenty");
  StoredConfigs slots{};
  std::array<int, kSlotCount + 1> map{};
  EXPECT_EQ(CompactStoredConfigs(file, slots, map), 3);
  EXPECT_EQ(slots[1].Name(), "four");
  EXPECT_EQ(slots[3].Name(), "twenty");
  EXPECT_EQ(map[1], 4);
  EXPECT_EQ(map[2], 17);
  EXPECT_EQ(map[3], 20);
  EXPECT_EQ(map[4], 0);
}

}  // namespace
}  // namespace tintmill
