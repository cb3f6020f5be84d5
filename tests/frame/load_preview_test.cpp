// The load dialog's preview as the main menu's "Load Configurations" runs
// it: the mock-up and the main menu behind the dialog in the colours of the
// slot under the bar, compared cell for cell with the same mock-up painted
// straight in that set; Tab and Shift+Tab through the seven mock-ups, each
// section's second page after its first (ten screens in all), F2,
// F1, and the screen Esc leaves, which is the one the dialog without a
// preview leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/config_dialogs.h"
#include "files/stored_configs.h"
#include "frame/main_menu.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "sections/mockups.h"
#include "sections/startscreen_section.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

constexpr screen::Rect kDialog{3, 15, 24, 65};
constexpr int kLoadItem = 9;
constexpr int kMockups = 10;  // the seven mock-ups and the three second pages

// The screens the preview walks: start screen, area list, its page 2,
// reader, its page 2, menu, help, lookup, message list, info.
const std::vector<Mockup>& Previewed() {
  static const std::vector<Mockup> list = PreviewMockups(SecondPageList());
  return list;
}

bool InDialog(int row, int col) { return kDialog.Contains({row, col}); }
bool InDialogShadow(int row, int col) {
  return (row == kDialog.bottom + 1 && col >= kDialog.left + 2 && col <= kDialog.right + 2) ||
         (row > kDialog.top && row <= kDialog.bottom && (col == kDialog.right + 1 || col == kDialog.right + 2));
}
bool InClock(int row, int col) { return kClockField.Contains({row, col}); }

// Slot 1 and slot 3 hold sets unlike the defaults and unlike each other
// (slot 1 another colour for every element, its shadow included); slot 2
// and the rest are free.
StoredConfigs PreviewSlots() {
  StoredConfigs slots{};
  slots[1].SetName("Dusk");
  slots[3].SetName("Paper");
  for (int e = 1; e <= kElementCount; ++e) {
    bool type = IsBorderTypeElement(e);
    slots[1].Attr(e) = type ? static_cast<uint8_t>(e % 4) : static_cast<uint8_t>((e * 37 + 5) & 0x7F);
    slots[3].Attr(e) = type ? uint8_t{2} : uint8_t{0x70};
  }
  return slots;
}

class LoadPreviewTest : public HeadlessTest {
 protected:
  void Begin(const std::string& script) {
    HeadlessTest::Begin(script);
    Backend().SetBudgetMs(20000);
    Program().ProgramDir = prog.Path();
    Program().MenuChoice = kLoadItem;
    prog.Write("Tintmill.Res", PackStoredConfigs(PreviewSlots()));
    working = Program().Colors;
  }
  // "Load Configurations" with the keys, left open where they run out.
  void RunOpen(const std::string& keys) {
    Begin(keys);
    EXPECT_THROW(RunMenuItem(kLoadItem), screen::HeadlessTimeout) << keys;
  }
  // The colours slot k shows: its set as a load makes it, the working set for a free slot.
  ColorSet SetOf(int k) {
    StoredConfigs slots = PreviewSlots();
    if (slots[static_cast<size_t>(k)].IsFree()) return working;
    ColorSet set;
    set.Clear();
    ApplySlot(slots[static_cast<size_t>(k)], set);
    return set;
  }
  // Mock-up i (and the main menu over it) painted straight in slot k's set, on a screen of its own.
  screen::Video Painted(int k, int mockup, bool withMenu) {
    const screen::Video shown = Screen();
    const ColorSet colors = Program().Colors;
    Program().Colors = SetOf(k);
    PaintMockup(Previewed()[static_cast<size_t>(mockup)]);
    if (withMenu) PaintMainMenu();
    screen::Video painted = Screen();
    Program().Colors = colors;
    Screen() = shown;
    return painted;
  }
  ScratchDir prog;
  ColorSet working;
};

// The two screens agree in the cells of r.
::testing::AssertionResult SameIn(const screen::Video& a, const screen::Video& b, const screen::Rect& r) {
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col)
      if (a.at({row, col}) != b.at({row, col}))
        return ::testing::AssertionFailure() << "the screens differ at row " << row << " col " << col;
  return ::testing::AssertionSuccess();
}

// The two screens agree but in the clock's field.
::testing::AssertionResult SameButClock(const screen::Video& a, const screen::Video& b) {
  for (int row = 1; row <= screen::kRows; ++row)
    for (int col = 1; col <= screen::kCols; ++col)
      if (!InClock(row, col) && a.at({row, col}) != b.at({row, col}))
        return ::testing::AssertionFailure() << "the screens differ at row " << row << " col " << col;
  return ::testing::AssertionSuccess();
}

// Behind the dialog: the mock-up and the menu of the slot under the bar,
// cell for cell; the dialog's shadow falls on them in the working set's
// SHADOW; the dialog itself is the one without a preview, in the colours it
// opened with. The keys the preview adds act only as those keys.
TEST_F(LoadPreviewTest, BehindTheDialogStandsTheMockupInTheSetUnderTheBar) {
  struct Case {
    const char* keys;
    int slot;
    int mockup;
  } cases[] = {
      {"", 1, 0},        // opens on the start screen, in the set of CurrentSlot
      {"<Down>", 2, 0},  // a free slot shows the working set
      {"<Down><Down>", 3, 0},
      {"<Down><Down><Up><Up>", 1, 0},                                // back again
      {"<Up>", 20, 0},                                               // round to the last slot
      {"P", 2, 0},                                                   // the design's stand-in for Down still moves
      {"<Tab>", 1, 1},                                               // the area list
      {"<Tab><Tab>", 1, 2},                                          // its second page
      {"<Tab><Tab><Down><Down>", 3, 2},                              // the area list's page 2, in slot 3's set
      {"<Tab><Tab><Tab><Down><Down>", 3, 3},                         // the reader, in slot 3's set
      {"<Tab><Tab><Tab><Tab><Down><Down>", 3, 4},                    // its second page
      {"<Tab><Tab><Tab><Tab><Tab>", 1, 5},                           // the menu pop-up over the reader
      {"<Tab><Tab><Tab><Tab><Tab><Tab>", 1, 6},                      // help
      {"<S-Tab><S-Tab><S-Tab>", 1, 7},                               // browser
      {"<S-Tab><S-Tab>", 1, 8},                                      // its second page, the message list
      {"<S-Tab>", 1, 9},                                             // info, before the start screen
      {"<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>", 1, 0},  // round
      {"<Tab><S-Tab>", 1, 0},
      {"<Down><F1><Esc>", 2, 0},  // painted again after the help menu
      {"<Down>;<Esc>", 2, 0},     // and after the design's stand-in for F1
      {"<Tab><Down><Down><F1><Esc>", 3, 1},
      {"<C-o>", 1, 0},        // Shift+Tab's scan code typed: nothing
      {"<lt>", 1, 0},         // F2's
      {"<0:9>", 1, 0},        // Tab's code after a 0
      {"<F2>x<Down>", 2, 0},  // F2, then the key that only puts it back
  };
  for (const Case& c : cases) {
    RunOpen(c.keys);
    const screen::Video shown = Screen();
    EXPECT_EQ(Program().Colors, working) << c.keys << ": the working set is back";
    const screen::Video backdrop = Painted(c.slot, c.mockup, true);
    const uint8_t shadow = EntryAttr(SHADOW);
    for (int row = 1; row <= screen::kRows; ++row)
      for (int col = 1; col <= screen::kCols; ++col) {
        if (InDialog(row, col) || InClock(row, col)) continue;
        const screen::Cell& want = backdrop.at({row, col});
        const screen::Cell& got = shown.at({row, col});
        bool shadowed = InDialogShadow(row, col);
        ASSERT_EQ(got.ch, want.ch) << c.keys << " at " << row << "," << col;
        ASSERT_EQ(got.attr, shadowed ? shadow : want.attr) << c.keys << " at " << row << "," << col;
      }
    // The dialog as the one without a preview shows it after the same keys.
    std::string plainKeys = c.keys;
    if (plainKeys.starts_with("<F2>x")) plainKeys.erase(0, 5);
    HeadlessTest::Begin(plainKeys);
    Program().ProgramDir = prog.Path();
    EXPECT_THROW(LoadConfigurationDialog(), screen::HeadlessTimeout);
    EXPECT_TRUE(SameIn(shown, Screen(), kDialog)) << c.keys;
  }
}

// The backdrop is the stored set's own: the start screen's shade in slot
// 1's BACKGROUND WINDOW, the status row's clock field in its colours, so
// the clock ticks in them.
TEST_F(LoadPreviewTest, TheBackdropShowsTheStoredColours) {
  RunOpen("");
  StoredConfigs slots = PreviewSlots();
  EXPECT_EQ(Cell(2, 1).ch, 0xB1);
  EXPECT_EQ(Cell(2, 1).attr, slots[1].Attr(BACKGROUND_WINDOW));
  EXPECT_EQ(Cell(25, 80).attr, Painted(1, 0, true).at({25, 80}).attr);
  EXPECT_NE(Cell(25, 75).attr, Painted(2, 0, true).at({25, 75}).attr) << "slot 1 paints the clock field otherwise";
  EXPECT_NE(Row(25, 72, 79).find(':'), std::string::npos) << "the clock runs";
}

// Tab walks the ten screens in order (each second page after its first)
// and Shift+Tab walks back, the eleventh step coming back to the start
// screen: the cells left of the
// dialog and right of it (its shadow aside) are the mock-up's in slot 1's
// set at every step.
TEST_F(LoadPreviewTest, TabAndShiftTabWalkTheMockupsAndTheirSecondPages) {
  for (const char* key : {"<Tab>", "<S-Tab>"}) {
    std::string keys;
    for (int i = 0; i <= kMockups; ++i) keys += std::string("<wait 100ms>") + key;
    RunOpen(keys);
    for (int i = 1; i <= kMockups + 1; ++i) {
      int mockup = std::string(key) == "<Tab>" ? i % kMockups : (kMockups - i % kMockups) % kMockups;
      const screen::Video painted = Painted(1, mockup, true);
      const screen::Video& shot = i <= kMockups ? Shot(static_cast<size_t>(i)) : Screen();
      EXPECT_TRUE(SameIn(shot, painted, {1, 1, 2, 80})) << key << " " << i;
      EXPECT_TRUE(SameIn(shot, painted, {3, 1, 25, 14})) << key << " " << i;
      EXPECT_TRUE(SameIn(shot, painted, {1, 68, 24, 80})) << key << " " << i;
    }
  }
}

// Second pages in the walk: Tab shows each after its first page (here two
// stand-ins that name themselves in the slot's AREA PAGEBAR and READER
// TAGLINE), Shift+Tab walks back over them.
void PaintAreaPageTwo() {
  screen::ClearScreen(0x07);
  screen::WriteChars({2, 1}, "AREA LIST, PAGE TWO");
  screen::SetAttrs({2, 1}, 19, EntryAttr(AREA_PAGEBAR));
}
void PaintReaderPageTwo() {
  screen::ClearScreen(0x07);
  screen::WriteChars({2, 1}, "READER, PAGE TWO");
  screen::SetAttrs({2, 1}, 16, EntryAttr(READER_TAGLINE));
}
const std::vector<Mockup>& PagedList() {
  static const Mockup second[] = {{"reader-2", PaintReaderPageTwo}, {"arealist-2", PaintAreaPageTwo}};
  static const std::vector<Mockup> list = PreviewMockups(second);
  return list;
}
void PaintPagedMockup(int index) { PaintMockup(PagedList()[static_cast<size_t>(index)]); }

TEST_F(LoadPreviewTest, TabWalksEachSecondPageAfterItsFirst) {
  struct Case {
    const char* keys;
    const char* row2;  // the start of row 2 behind the dialog
    int slot;
  } cases[] = {
      {"<Tab><Tab>", "AREA LIST, PA", 1},
      {"<Tab><Tab><Tab><Tab>", "READER, PAGE ", 1},
      {"<Tab><Tab><Tab><Tab><Down><Down>", "READER, PAGE ", 3},
      {"<S-Tab><S-Tab><S-Tab><S-Tab><S-Tab>", "READER, PAGE ", 1},
      {"<Tab><Tab><Tab><S-Tab>", "AREA LIST, PA", 1},
  };
  const LoadPreview preview{static_cast<int>(PagedList().size()), PaintPagedMockup, PaintMainMenu};
  for (const Case& c : cases) {
    Begin(c.keys);
    EXPECT_THROW(LoadConfigurationDialogWithPreview(preview), screen::HeadlessTimeout) << c.keys;
    EXPECT_EQ(Row(2, 1, 13), c.row2) << c.keys;
    const ColorSet set = SetOf(c.slot);
    const int element = std::string(c.row2).starts_with("AREA") ? AREA_PAGEBAR : READER_TAGLINE;
    EXPECT_EQ(Cell(2, 1).attr, EntryAttr(set, element)) << c.keys;
  }
}

// F2 lifts the dialog and the main menu: the whole mock-up shows, in the
// set under the bar; the next key, whatever it is, only puts both back.
TEST_F(LoadPreviewTest, F2ShowsTheWholeMockupUntilTheNextKey) {
  struct Case {
    const char* keys;
    int slot;
    int mockup;
  } cases[] = {
      {"<F2>", 1, 0},
      {"<Down><Down><F2>", 3, 0},
      {"<Tab><Tab><Tab><Tab><Tab><Tab><Tab><F2>", 1, 7},
      {"<Tab><Tab><Tab><Tab><F2>", 1, 4},  // a second page, the reader's
      {"<Down><S-Tab><F2>", 2, 9},
  };
  for (const Case& c : cases) {
    RunOpen(c.keys);
    EXPECT_TRUE(SameButClock(Screen(), Painted(c.slot, c.mockup, false))) << c.keys;
  }
  for (const char* next : {"<Esc>", "<Enter>", "<Down>", "<F2>", "<Tab>", "x", "<click 6,40>", "<F1>"}) {
    RunOpen(std::string("<wait 100ms><Down><Down><wait 100ms><F2><wait 100ms>") + next);
    EXPECT_TRUE(SameButClock(Screen(), Shot(2))) << next << ": the screen as it was before F2";
    EXPECT_EQ(screen::OpenWindowCount(), 1) << next;
    EXPECT_EQ(Program().CurrentSlot, 1) << next << ": nothing loaded";
    EXPECT_TRUE(Backend().Tones().empty()) << next;
  }
}

// F1 opens the help menu over the dialog in the colours the dialog has (the
// working set's), not the preview's; on return the preview stands again.
TEST_F(LoadPreviewTest, F1OpensTheHelpMenuInTheDialogsColoursAndThePreviewComesBack) {
  RunOpen("<wait 100ms><Down><Down><wait 100ms><F1>");
  ASSERT_EQ(screen::OpenWindowCount(), 2);
  bool titled = false;
  for (int row = 1; row <= screen::kRows && !titled; ++row) {
    size_t at = Row(row).find("HELP");
    if (at == std::string::npos) continue;
    titled = true;
    int col = static_cast<int>(screen::Utf8Length(Row(row).substr(0, at))) + 1;
    EXPECT_EQ(Cell(row, col).attr, EntryAttr(MENU_TITLE));
    EXPECT_EQ(Cell(row, col - 1).attr, EntryAttr(MENU_BORDER));
  }
  EXPECT_TRUE(titled) << "the help menu's title";
  RunOpen("<wait 100ms><Down><Down><wait 100ms><F1><wait 100ms><Esc>");
  EXPECT_TRUE(SameButClock(Screen(), Shot(2))) << "the screen as it was before F1";
}

// Esc leaves the screen as the dialog without a preview leaves it: GoldED's
// start screen in the working set, and the main menu opening over it again.
TEST_F(LoadPreviewTest, EscLeavesTheScreenAsTheDialogWithoutAPreview) {
  // The dialog without a preview, the start screen the menu item paints after it, the menu again.
  HeadlessTest::Begin("<Esc>");
  Program().ProgramDir = prog.Path();
  Program().MenuChoice = kLoadItem;
  prog.Write("Tintmill.Res", PackStoredConfigs(PreviewSlots()));
  LoadConfigurationDialog();
  PaintGoldedStartScreen();
  EXPECT_THROW(ChooseMenuItem(), screen::HeadlessTimeout);
  const screen::Video plain = Screen();
  const BorderChars frame = Program().MockFrame;
  for (const char* keys : {"<Esc>", "<Down><Esc>", "<Down><Down><Tab><Tab><Esc>", "<S-Tab><Up><Esc>", "<Tab><F2>x<Esc>",
                           "<Down><Down><Tab><F1><Esc><Esc>", "<Tab><Tab><Tab><Tab><Tab><Tab><Esc>"}) {
    Begin(std::string("<wait 100ms>L") + keys);
    // The main menu chooses the item (the menu drops keys typed ahead of
    // its wait), its dialog ends with Esc, the menu opens again.
    EXPECT_THROW(
        {
          MainMenu();
          ChooseMenuItem();
        },
        screen::HeadlessTimeout)
        << keys;
    EXPECT_TRUE(SameButClock(Screen(), plain)) << keys;
    EXPECT_EQ(Program().Colors, working) << keys;
    EXPECT_EQ(Program().MockFrame.frame, frame.frame) << keys;
    EXPECT_EQ(Program().CurrentSlot, 1) << keys;
  }
}

// Enter, and a click on a slot's row, load as they do without the preview,
// whichever mock-up showed.
TEST_F(LoadPreviewTest, EnterAndAClickLoadTheSlot) {
  for (const char* keys :
       {"<Down><Down><Tab><Tab><Enter>", "<click 6,40>", "<Tab><Down>P<Enter>", "<S-Tab><click 6,20>"}) {
    Begin(keys);
    RunMenuItem(kLoadItem);
    EXPECT_EQ(Program().CurrentSlot, 3) << keys;
    EXPECT_EQ(Program().Colors, SetOf(3)) << keys;
    EXPECT_EQ(Program().Description, "Paper (TINTMILL Configuration #3)") << keys;
    EXPECT_EQ(Cell(2, 1).attr, 0x70) << keys << ": GoldED's start screen in the loaded set";
    EXPECT_EQ(screen::OpenWindowCount(), 0) << keys;
  }
}

// The save dialog has no preview: what stands behind it stays, whatever the keys.
TEST_F(LoadPreviewTest, TheSaveDialogHasNoPreview) {
  Begin("<Down><Down><Tab><S-Tab><F2>x");
  PaintGoldedStartScreen();
  const screen::Video before = Screen();
  EXPECT_THROW(SaveConfigurationDialog(), screen::HeadlessTimeout);
  for (int row = 1; row <= screen::kRows; ++row) {
    for (int col = 1; col <= screen::kCols; ++col) {
      if (InDialog(row, col) || InClock(row, col)) continue;
      screen::Cell want = before.at({row, col});
      if (InDialogShadow(row, col)) want.attr = EntryAttr(SHADOW);
      ASSERT_EQ(Cell(row, col), want) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace tintmill
