// Clicks in the kit: the targets of the top window, the resolver under them,
// and the keys a click of the key script becomes.
#include <gtest/gtest.h>

#include <string>

#include "screen/dos_keys.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/lineedit.h"
#include "support/fixture.h"

namespace screen {
namespace {

using tintmill::testing::HeadlessTest;

class ClicksTest : public HeadlessTest {
 protected:
  // Every character the key stream gives until the script is used up.
  std::string Drain() {
    std::string got;
    while (!Backend().ScriptDone() || KeyPressed()) {
      if (!IdleForKey()) continue;
      uint8_t ch = ReadKey();
      got += ch == 0 ? std::string("0/") + std::to_string(ReadKey()) + " " : std::string(1, static_cast<char>(ch));
    }
    return got;
  }
  static WindowLayout Window(Rect area) {
    WindowLayout w;
    w.area = area;
    return w;
  }
};

TEST_F(ClicksTest, TheTopWindowsTargetsAndNothingElse) {
  AddClickTarget({5, 10, 5, 20}, {Key{'a', 0}});
  ASSERT_TRUE(OpenWindow(Window({3, 5, 12, 40})));
  AddClickTarget({5, 10, 5, 20}, {Key{'b', 0}, Key{0, keys::kDown}});
  AddClickTarget({6, 10, 6, 20}, {Key{'c', 0}});
  int resolved = 0;
  SetClickResolver([&](Pos) {
    ++resolved;
    return ClickKeys{Key{'r', 0}};
  });
  struct Case {
    Pos at;
    ClickKeys keys;
  } cases[] = {
      {{5, 10}, {Key{'b', 0}, Key{0, keys::kDown}}},  // the window's target over the one below it
      {{5, 20}, {Key{'b', 0}, Key{0, keys::kDown}}},
      {{6, 15}, {Key{'c', 0}}},
      {{5, 9}, {}},  // beside the targets of a window that has some: nothing, no resolver
      {{7, 15}, {}},
      {{0, 15}, {}},  // off the screen
      {{26, 1}, {}},
      {{5, 81}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysForClick(c.at), c.keys) << c.at.row << "," << c.at.col;
  EXPECT_EQ(resolved, 0);
  // A window over it with no targets of its own: its clicks go to the resolver.
  ASSERT_TRUE(OpenWindow(Window({4, 8, 8, 30})));
  EXPECT_EQ(KeysForClick({5, 10}), (ClickKeys{Key{'r', 0}}));
  EXPECT_EQ(resolved, 1);
  EraseTopWindow();
  EXPECT_EQ(KeysForClick({6, 15}), (ClickKeys{Key{'c', 0}}));
  // Erased, the window's targets go; the screen's own come back.
  EraseTopWindow();
  EXPECT_EQ(KeysForClick({5, 10}), (ClickKeys{Key{'a', 0}}));
  EXPECT_EQ(KeysForClick({6, 15}), ClickKeys{});
  SetClickResolver(nullptr);
  EXPECT_EQ(KeysForClick({6, 15}), ClickKeys{});
}

TEST_F(ClicksTest, TargetsWorkTheirKeysOutWhenTheClickComes) {
  int bar = 4;
  AddClickTarget({8, 1, 8, 80}, std::function<ClickKeys()>([&] {
                   return ClickKeys(static_cast<size_t>(8 - bar), Key{0, keys::kDown});
                 }));
  EXPECT_EQ(KeysForClick({8, 40}).size(), 4u);
  bar = 7;
  EXPECT_EQ(KeysForClick({8, 40}).size(), 1u);
}

TEST_F(ClicksTest, AClickOfTheScriptBecomesItsKeysInTheStream) {
  Start("x<click 5,10>y<click 7,7><click 5,20>z");
  AddClickTarget({5, 10, 5, 20}, {Key{'a', 0}, Key{0, keys::kUp}});
  EXPECT_EQ(Drain(), "xa0/72 ya0/72 z");
}

// A resolver's request comes with the last key of its answer; typed keys
// and keys put in front carry none.
TEST_F(ClicksTest, AClicksRequestComesWithTheLastOfItsKeys) {
  Start("x<click 5,10>y<click 6,10>");
  SetClickResolver([](Pos at) {
    if (at.row == 6) return ClickAnswer{};
    return ClickAnswer{{Key{'a', 0}, Key{'b', 0}}, 4};
  });
  std::string got;
  std::vector<int> requests;
  while (!Backend().ScriptDone() || KeyPressed()) {
    if (!IdleForKey()) continue;
    got += static_cast<char>(ReadKey());
    requests.push_back(LastKeyRequest());
  }
  const Key pushed[] = {Key{'p', 0}};
  PushKeysFront(pushed);
  got += static_cast<char>(ReadKey());
  requests.push_back(LastKeyRequest());
  EXPECT_EQ(got, "xabyp");
  EXPECT_EQ(requests, (std::vector<int>{kNoRequest, kNoRequest, 4, kNoRequest, kNoRequest}));
  SetClickResolver(nullptr);
}

TEST_F(ClicksTest, TheWaitsOfTheKitTakeClicksAsKeys) {
  // KeyPressed sees the click's keys; a flush of the keyboard drops a click
  // made before it, as it drops typed keys.
  Start("<click 5,10>");
  AddClickTarget({5, 10, 5, 20}, {Key{'a', 0}});
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  Start("<click 5,10>q");
  AddClickTarget({5, 10, 5, 20}, {Key{'a', 0}});
  FlushKeyboard();
  EXPECT_FALSE(KeyPressed());
}

TEST_F(ClicksTest, ClicksMeanNothingWhileALineIsEdited) {
  Start("<click 5,10>b<Enter><click 5,10>");
  AddClickTarget({5, 10, 5, 20}, {Key{'a', 0}});
  LineEditLayout layout;
  layout.at = {10, 1};
  std::string text;
  EXPECT_TRUE(EditLine(layout, text));
  EXPECT_EQ(text, "b");
  EXPECT_EQ(Drain(), "a");
}

TEST(KeyScript, ClicksAreWrittenAndReadBack) {
  auto steps = ParseKeyScript("a<click 12,34><wait 5ms><click 1,80>");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_TRUE(steps[1].click);
  EXPECT_EQ(steps[1].at, (Pos{12, 34}));
  EXPECT_EQ(FormatKeyScript(steps), "a<click 12,34><wait 5ms><click 1,80>");
  for (const char* bad : {"<click 12>", "<click 12,>", "<click a,b>", "<click 1,2x>"})
    EXPECT_THROW(ParseKeyScript(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace screen
