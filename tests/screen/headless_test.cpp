// The headless backend: the key-script notation parsed, written back and
// refused when malformed; waits that hold keys back in test time, a delay
// that a key ends, and a run past its time budget failing with the screen.
#include <gtest/gtest.h>

#include "screen/headless.h"
#include "screen/kit.h"

namespace screen {
namespace {

TEST(KeyScript, ParsesTheNotation) {
  auto steps = ParseKeyScript("<F1><Down>x<Esc><wait 1500ms>é<lt><C-a><A-x><0x7F><0:98>");
  std::vector<ScriptStep> expected = {
      {{0, 59}, 0},  {{0, 80}, 0}, {{'x', 0}, 0}, {{27, 0}, 0},   {{}, 1500},   {{0x82, 0}, 0},
      {{'<', 0}, 0}, {{1, 0}, 0},  {{0, 45}, 0},  {{0x7F, 0}, 0}, {{0, 98}, 0},
  };
  EXPECT_EQ(steps, expected);
}

TEST(KeyScript, RoundTrips) {
  for (const char* script :
       {"<F1><Down>x<Esc>", "<wait 1500ms>ab", "<Enter><Tab><Bksp><PgUp><PgDn>", "<C-F5><F8><F10><Home><End><Ins><Del>",
        "<S-Tab><C-o>", "<lt>é<A-q><C-z><0x00>", " <Space>"}) {
    auto steps = ParseKeyScript(script);
    EXPECT_EQ(ParseKeyScript(FormatKeyScript(steps)), steps) << script;
  }
}

// Shift+Tab is the extended key 15; Ctrl+O is the plain character 15.
TEST(KeyScript, ShiftTabIsTheExtendedKeyOfItsScanCode) {
  EXPECT_EQ(ParseKeyScript("<S-Tab><C-o>"), (std::vector<ScriptStep>{{{0, 15}, 0}, {{15, 0}, 0}}));
}

TEST(KeyScript, RejectsMalformedTokens) {
  EXPECT_THROW(ParseKeyScript("<Nope>"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("<F1"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("<wait 10>"), std::invalid_argument);
}

TEST(HeadlessBackend, WaitsHoldKeysBackInTestTime) {
  HeadlessBackend b("a<wait 300ms>b");
  EXPECT_EQ(b.WaitKey(0), (Key{'a', 0}));
  EXPECT_EQ(b.WaitKey(0), std::nullopt);  // a poll advances the clock by one step
  EXPECT_EQ(b.ElapsedMs(), 1);
  EXPECT_EQ(b.WaitKey(100), std::nullopt);
  EXPECT_EQ(b.WaitKey(1000), (Key{'b', 0}));
  EXPECT_EQ(b.ElapsedMs(), 300);
}

TEST(HeadlessBackend, DelayThatAKeyEnds) {
  HeadlessBackend b("<wait 3ms>k");
  b.Delay(5, true);
  EXPECT_EQ(b.ElapsedMs(), 3);
  b.Delay(5, false);
  EXPECT_EQ(b.ElapsedMs(), 8);
  EXPECT_EQ(b.Delays(), (std::vector<int>{5, 5}));
}

TEST(HeadlessBackend, ScenarioPastItsBudgetFailsWithTheScreen) {
  HeadlessBackend b;
  UseBackend(&b);
  WriteText({1, 1}, "still here", 0x07);
  b.SetBudgetMs(2000);
  try {
    for (;;) ReadKey();
  } catch (const HeadlessTimeout& e) {
    EXPECT_NE(std::string(e.what()).find("still here"), std::string::npos);
    return;
  }
}

}  // namespace
}  // namespace screen
