// Every mock-up and dialog the program paints, reached by running the whole
// program on the headless backend with a key script, and compared cell by
// cell (glyph and attribute) with its golden in tests/golden/. Each screen is
// taken once the script is used up and the program has waited for the next
// key for a fixed stretch of test time.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/stored_configs.h"
#include "frame/startup.h"
#include "model/colorset.h"
#include "os/process.h"
#include "program/state.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "support/golden.h"

namespace tintmill {
namespace {

// Raised when the program has waited long enough after the last key.
struct Settled {};

// A headless backend that, once its script is used up, lets the program wait
// for settleMs of test time and then stops it where it is.
class SettlingBackend : public screen::HeadlessBackend {
 public:
  SettlingBackend(const std::string& script, int settleMs) : HeadlessBackend(script), settleMs_(settleMs) {}
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    if (ScriptDone()) {
      if (settleAt_ < 0) settleAt_ = NowMs() + settleMs_;
      if (NowMs() >= settleAt_) throw Settled{};
    }
    return HeadlessBackend::WaitKey(timeoutMs);
  }

 private:
  int settleMs_;
  int64_t settleAt_ = -1;
};

// The program's directory and GoldED's, with small files in both, under a
// scratch root of a fixed length in /tmp. The viewers show file paths: the
// six random letters of the root are masked before a screen is compared.
class Dirs {
 public:
  Dirs() {
    std::string tmpl = "/tmp/tintmill-golden-XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
  }
  ~Dirs() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Dirs(const Dirs&) = delete;
  Dirs& operator=(const Dirs&) = delete;
  std::string Prog() const { return root_ + "/prog/"; }
  std::string Golded() const { return root_ + "/golded/"; }
  void WriteProg(const std::string& name, const std::string& bytes) const { Write(Prog() + name, bytes); }
  void WriteGolded(const std::string& name, const std::string& bytes) const { Write(Golded() + name, bytes); }
  // The root as the screen shows it, and as the goldens hold it.
  const std::string& Root() const { return root_; }
  static std::string MaskedRoot() { return "/tmp/tintmill-golden-XXXXXX"; }

 private:
  static void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string root_;
};

// Writes `to` over every occurrence of `from` (of the same length) on the screen.
void Mask(screen::Video& v, const std::string& from, const std::string& to) {
  for (int row = 1; row <= screen::kRows; ++row)
    for (int col = 1; col + static_cast<int>(from.size()) - 1 <= screen::kCols; ++col) {
      bool match = true;
      for (size_t i = 0; i < from.size() && match; ++i)
        match = v.at({row, col + static_cast<int>(i)}).ch == static_cast<uint8_t>(from[i]);
      if (!match) continue;
      for (size_t i = 0; i < to.size(); ++i) v.at({row, col + static_cast<int>(i)}).ch = static_cast<uint8_t>(to[i]);
    }
}

constexpr const char* kColorFile =
    "; TINTMILL colours\n"
    "COLOR AREA WINDOW LGREY ON BLACK\n"
    "COLOR SHADOW DGREY ON BLACK\n";
constexpr const char* kGoldedCfg =
    "; GoldED configuration\n"
    "USERNAME Wim Holmvik\n"
    "ADDRESS 2:240/127.3\n"
    "@INCLUDE Tintmill.Cfg\n";

// Two named stored sets, in slots 1 and 4.
std::string StoredSets() {
  ColorSet set;
  SetDefaultColors(set);
  StoredConfigs slots{};
  slots[1].SetName("Blue Night");
  slots[4].SetName("Grey Day");
  for (int e = 1; e <= kElementCount; ++e) {
    slots[1].Attr(e) = PackEntry(set[e]);
    slots[4].Attr(e) = 0x70;
  }
  return PackStoredConfigs(slots);
}

void StandardFiles(Dirs& d) {
  d.WriteProg("Tintmill.Cfg", kColorFile);
  d.WriteProg("Tintmill.Res", StoredSets());
  d.WriteGolded("golded.cfg", kGoldedCfg);
}

struct Case {
  const char* name;
  std::vector<const char*> keys;  // each after a pause, so the program waits for it
  int settleMs = 100;
  std::function<void(Dirs&)> setup = StandardFiles;
};

// The start screen takes the first key; S, A, E, M, H, I and B open the
// colour sections; Space walks to the next element, Enter cycles the border type.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"start_screen", {}},
      {"start_screen_after_5s", {}, 5000},
      {"error_no_colour_file",
       {},
       100,
       [](Dirs& d) {
         d.WriteProg("Tintmill.Res", StoredSets());
         d.WriteGolded("golded.cfg", kGoldedCfg);
       }},
      {"main_menu", {"<Space>"}},
      {"main_menu_bar_down", {"<Space>", "<Down>"}},
      {"startscreen_section", {"<Space>", "s"}},
      {"startscreen_section_enter", {"<Space>", "s", "<Enter>"}},
      {"startscreen_section_obs_notice", {"<Space>", "s", "<Space>", "<Space>", "<Space>"}},
      {"area_section", {"<Space>", "a"}},
      {"area_section_enter", {"<Space>", "a", "<Enter>"}},
      {"area_section_obs_notice", {"<Space>", "a", "<Space>", "<Space>", "<Space>", "<Space>", "<Space>"}},
      {"reader_section", {"<Space>", "e"}},
      {"reader_section_enter", {"<Space>", "e", "<Enter>"}},
      {"menu_section", {"<Space>", "m"}},
      {"menu_section_enter", {"<Space>", "m", "<Enter>"}},
      {"help_section", {"<Space>", "h"}},
      {"help_section_enter", {"<Space>", "h", "<Enter>"}},
      {"info_section", {"<Space>", "i"}, 250},
      {"info_section_enter", {"<Space>", "i", "<Enter>"}, 250},
      {"browser_section", {"<Space>", "b"}},
      {"browser_section_enter", {"<Space>", "b", "<Enter>"}},
      {"help_menu", {"<Space>", "<F1>"}},
      {"viewer_documentation", {"<Space>", "<F1>", "<F1>"}},
      {"viewer_documentation_pgdn", {"<Space>", "<F1>", "<F1>", "<PgDn>"}},
      {"viewer_golded_cfg", {"<Space>", "<F1>", "<F2>"}},
      {"viewer_colour_file", {"<Space>", "<F1>", "<F3>"}},
      {"viewer_missing_file",
       {"<Space>", "<Space>", "<F1>", "<F3>"},
       100,
       [](Dirs& d) {
         d.WriteProg("Tintmill.Res", StoredSets());
         d.WriteGolded("golded.cfg", kGoldedCfg);
       }},
      {"ask_save", {"<Space>", "c"}},
      {"save_dialog", {"<Space>", "c", "y"}},
      {"ask_update", {"<Space>", "c", "n"}},
      {"ask_end", {"<Space>", "d"}},
      {"load_dialog", {"<Space>", "l"}},
      {"after_load_dialog", {"<Space>", "l", "<Esc>"}},
  };
  return cases;
}

std::string ScriptOf(const Case& c) {
  std::string script;
  for (const char* k : c.keys) script += std::string("<wait 100ms>") + k;
  return script;
}

// Runs the program from its start with the case's files and keys; the screen
// where it was stopped.
screen::Video ScreenOf(const Case& c) {
  Dirs dirs;
  c.setup(dirs);
  // The kit keeps the backend until the next test gives it another.
  static std::unique_ptr<SettlingBackend> backend;
  backend = std::make_unique<SettlingBackend>(ScriptOf(c), c.settleMs);
  screen::UseBackend(backend.get());
  ResetProgramState();
  std::string cwd = os::CurrentDir();
  screen::Video shot;
  try {
    RunTintmill({dirs.Golded()}, dirs.Prog());
  } catch (const Settled&) {
    shot = screen::VideoMemory();
    Mask(shot, dirs.Root(), Dirs::MaskedRoot());
  } catch (const screen::ProgramEnd& end) {
    ADD_FAILURE() << c.name << ": the program ended with " << end.code;
  } catch (const screen::HeadlessTimeout& t) {
    ADD_FAILURE() << c.name << ": " << t.what();
  }
  os::ChangeDir(cwd);
  return shot;
}

TEST(ScreensGolden, EveryMockupAndDialogAsRecorded) {
  for (const Case& c : Cases()) {
    screen::Video v = ScreenOf(c);
    EXPECT_TRUE(testing::MatchesGolden(c.name, ScriptOf(c), v)) << c.name;
  }
}

// The same script paints the same screen: nothing in a golden depends on
// the wall clock, the order of the runs or what a run before left behind.
TEST(ScreensGolden, RunsAreRepeatable) {
  for (const Case& c : Cases()) {
    std::string name = c.name;
    if (name != "start_screen_after_5s" && name != "info_section" && name != "save_dialog") continue;
    screen::Video a = ScreenOf(c), b = ScreenOf(c);
    EXPECT_EQ(testing::GoldenText(a), testing::GoldenText(b)) << c.name;
    EXPECT_EQ(testing::GoldenAttrs(a), testing::GoldenAttrs(b)) << c.name;
  }
}

}  // namespace
}  // namespace tintmill
