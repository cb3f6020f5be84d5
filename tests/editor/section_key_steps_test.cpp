// The key steps of the help, browser and info sections: the key set of the
// element editors, each section's own Enter action, Esc, and F1.
#include <gtest/gtest.h>

#include <string>

#include "editor/element_editor.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "support/sections.h"

namespace tintmill {
namespace {

using testing::CellSet;

// Runs the key steps of three sections and of the element editor on scripted keys, then checks the
// shared program state and the painted cells. Begin loads the script, and stored colours are set
// after it. From there a test either calls one step directly or runs a whole section editor
// through RunUntilIdle, which gives true when the editor returned and false when it was still
// waiting for a key. The rows of kSections let one test body cover the three sections, so a row
// has to agree with the place where its section draws its frame and with the colour entries it
// edits.
struct SectionCase {
  const char* name;
  void (*edit)();
  const Section* section;
  int btype;
  int cornerRow, cornerCol;  // the top-left corner of the section's frame
  int firstElement;
  CellSet animated;  // cells that change with time alone
};
// Only INFO has animated cells: row 13, columns 16 to 64, and row 25, columns 32 to 34. A
// comparison of two screens must leave them out, or its result would depend on how much time
// passed between the two.
const SectionCase kSections[] = {
    {"HELP", EditHelpColors, &kHelpSection, HELP_BTYPE, 4, 8, HELP_BORDER, {}},
    {"BROWSE", EditBrowserColors, &kBrowserSection, MENU_BTYPE, 10, 1, MENU_BORDER, {}},
    {"INFO", EditInfoColors, &kInfoSection, INFO_BTYPE, 12, 15, INFO_BORDER, testing::ParseCells("13:16-64; 25:32-34")},
};

class KeyStepsTest : public testing::SectionTest {
 protected:
  // The screen where the section waits for a key the script does not have.
  screen::Video IdleScreen(const SectionCase& s, const std::string& script) {
    Begin(script);
    // False means the section was still waiting when the script ran out. The Esc in "<F1><Esc>"
    // does not change that, because it closes the help menu and not the section.
    EXPECT_FALSE(RunUntilIdle(s.edit)) << s.name << " " << script;
    return Screen();
  }
};

// The key set of every element editor, run over each key step: the element
// editing core's and those of the sections that store as they go.
TEST_F(KeyStepsTest, EveryKeyStepActsOnTheCharacterItReads) {
  struct Step {
    const char* name;
    void (*step)();
  } steps[] = {{"EDIT", EditKeyStep},
               {"HELP", [] { SectionKeyStep(&kHelpSection); }},
               {"BROWSE", [] { SectionKeyStep(&kBrowserSection); }},
               {"INFO", [] { SectionKeyStep(&kInfoSection); }}};
  // A cursor or function key acts like a capital letter because its scan code is that letter's
  // character code: Up is 72, which is 'H', Down 80 'P', Right 77 'M', Left 75 'K' and F8 66 'B'.
  // Ctrl-F5 gives 98, the code of 'b', so it toggles blink as well.
  struct Case {
    const char* script;
    int fore, back;
    bool blink;
    int wantFore, wantBack;
    bool wantBlink;
    int lastKey;
  } cases[] = {
      {"H", 3, 0, false, 4, 0, false, 'H'},
      {"<Up>", 14, 0, false, 15, 0, false, 72},
      {"H", 15, 2, false, 0, 2, false, 'H'},  // wraps to 0
      {"<Down>", 5, 0, false, 4, 0, false, 80},
      {"<Down>", 0, 2, false, 15, 2, false, 80},  // wraps to 15
      {"P", 0, 0, false, 15, 0, false, 'P'},
      {"<Right>", 1, 3, false, 1, 4, false, 77},
      {"<Right>", 3, 7, false, 3, 0, false, 77},  // wraps to 0
      {"M", 1, 7, false, 1, 0, false, 'M'},
      {"M", 1, 12, false, 1, 0, false, 'M'},  // a stored 8..15 goes to 0
      {"<Left>", 1, 3, false, 1, 2, false, 75},
      {"<Left>", 3, 12, false, 3, 11, false, 75},  // a stored 8..15 counts down
      {"K", 1, 0, false, 1, 7, false, 'K'},        // wraps to 7
      {"K", 1, 12, false, 1, 11, false, 'K'},
      {"B", 1, 1, false, 1, 1, true, 'B'},
      {"b", 1, 1, true, 1, 1, false, 'b'},
      {"b", 3, 3, false, 3, 3, true, 'b'},
      {"<F8>", 1, 1, false, 1, 1, true, 66},
      {"<F8>", 3, 3, true, 3, 3, false, 66},
      {"<C-F5>", 1, 1, true, 1, 1, false, 98},
      {"h", 3, 3, false, 3, 3, false, 'h'},  // only the capital letters act
      {"m", 3, 3, false, 3, 3, false, 'm'},
      {"x", 3, 3, false, 3, 3, false, 'x'},
      {"<Esc>", 3, 3, true, 3, 3, true, 27},
      {"<Space>", 3, 3, false, 3, 3, false, 32},
      {"<F2>", 3, 3, false, 3, 3, false, 60},
  };
  for (const Step& s : steps)
    for (const Case& c : cases) {
      Begin(c.script);
      EditState& e = Program().Edit;
      e.Fore = static_cast<uint8_t>(c.fore);
      e.Back = static_cast<uint8_t>(c.back);
      e.Blink = c.blink;
      // A cursor or function key is a 0 and then its scan code: two steps.
      const std::string script = c.script;
      // "<Up>" needs two steps, "H" one. Esc and Space are written in angle brackets too but
      // arrive as a single character, so they are excepted by name.
      int n = script[0] == '<' && script != "<Esc>" && script != "<Space>" ? 2 : 1;
      for (int i = 0; i < n; ++i) s.step();
      EXPECT_EQ(e.Fore, c.wantFore) << s.name << " " << script;
      EXPECT_EQ(e.Back, c.wantBack) << s.name << " " << script;
      EXPECT_EQ(e.Blink, c.wantBlink) << s.name << " " << script;
      EXPECT_EQ(e.LastKey, c.lastKey) << s.name << " " << script;
      // A wrong number of steps would leave a key unread, so this also checks the count worked out
      // above.
      EXPECT_TRUE(Backend().ScriptDone()) << s.name << " " << script;
      if (c.lastKey != 27) {
        EXPECT_FALSE(Program().LeaveSection) << s.name << " " << script;
      }
    }
}

TEST_F(KeyStepsTest, EnterCyclesTheSectionsOwnBorderTypeAndRedrawsItsFrame) {
  const char* corners[] = {"┌", "╔", "╓", "╒"};
  struct Case {
    // The wanted type is also the index of the wanted corner. A stored 3 wraps to 0, and so does
    // 9, which lies outside the four types.
    int stored, want;
  } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {9, 0}};
  for (const SectionCase& s : kSections)
    for (const Case& c : cases)
      for (const char* before : {"", "<Space>"}) {  // in the first element and in the second
        Begin(std::string(before) + "<Enter>");
        Program().Colors[s.btype].Foreground = static_cast<uint8_t>(c.stored);
        EXPECT_FALSE(RunUntilIdle(s.edit));
        EXPECT_EQ(Program().Colors[s.btype].Foreground, c.want) << s.name << " " << c.stored;
        EXPECT_EQ(Row(s.cornerRow, s.cornerCol, s.cornerCol), corners[c.want]) << s.name << " " << c.stored;
      }
}

// The step gets its section as an argument while AREA is made the current one. If it looked at the
// current section instead, AREA's type would go from 1 to 2 and the section's own would stay at 2.
TEST_F(KeyStepsTest, EnterCyclesTheStepsSectionNotTheCurrentOne) {
  for (const SectionCase& s : kSections) {
    Begin("<Enter>");
    SetCurrentSection(&kAreaSection);
    Program().Colors[AREA_BTYPE].Foreground = 1;
    Program().Colors[s.btype].Foreground = 2;
    SectionKeyStep(s.section);
    EXPECT_EQ(Program().Colors[AREA_BTYPE].Foreground, 1) << s.name;
    EXPECT_EQ(Program().Colors[s.btype].Foreground, 3) << s.name;
  }
}

TEST_F(KeyStepsTest, AnUnknownBorderTypeSelectsNoFrameCharactersUntilEnter) {
  for (const SectionCase& s : kSections) {
    Begin("");
    Program().Colors[s.btype].Foreground = 5;
    screen::SetFrameChars({0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA});  // double, selected earlier
    EXPECT_FALSE(RunUntilIdle(s.edit));
    EXPECT_EQ(Row(s.cornerRow, s.cornerCol, s.cornerCol), "╔") << s.name;
    Backend().Type("<Enter>");
    // The first step handles Enter. The second finds no key left and waits, which is what ends the
    // run with false; with one step alone the function would return and give true.
    EXPECT_FALSE(RunUntilIdle([&] {
      SectionKeyStep(s.section);
      SectionKeyStep(s.section);
    }));
    EXPECT_EQ(Program().Colors[s.btype].Foreground, 0) << s.name;
    EXPECT_EQ(Row(s.cornerRow, s.cornerCol, s.cornerCol), "┌") << s.name;
  }
}

TEST_F(KeyStepsTest, EscInTheStepLeavesTheSectionAfterStoringTheElement) {
  for (const SectionCase& s : kSections) {
    Begin("<Esc>");
    SectionKeyStep(s.section);
    EXPECT_TRUE(Program().LeaveSection) << s.name;
    EXPECT_EQ(Program().Edit.LastKey, 27) << s.name;

    Begin("P<Esc>");
    int fore = Program().Colors[s.firstElement].Foreground;
    EXPECT_TRUE(RunUntilIdle(s.edit)) << s.name;
    // Adding 15 modulo 16 is one step down with the wrap: 7 becomes 6 and 0 becomes 15. It shows
    // that the P was stored before Esc left the section.
    EXPECT_EQ(Program().Colors[s.firstElement].Foreground, (fore + 15) % 16) << s.name;
    EXPECT_TRUE(Backend().ScriptDone()) << s.name;
  }
}

TEST_F(KeyStepsTest, F1OpensTheHelpMenuAndTheScreenComesBackUnchanged) {
  for (const SectionCase& s : kSections) {
    screen::Video waiting = IdleScreen(s, "");
    IdleScreen(s, "<F1>");
    EXPECT_EQ(Row(6, 38, 41), "HELP") << s.name;
    EXPECT_EQ(Row(8, 24, 52), "F1     TINTMILL Documentation") << s.name;
    screen::Video after = IdleScreen(s, "<F1><Esc>");
    CellSet changed;
    for (auto cell : testing::ChangedCells(waiting, after))
      if (!s.animated.count(cell) && !(cell.first == 25 && cell.second >= 72)) changed.insert(cell);
    EXPECT_TRUE(changed.empty()) << s.name << ": " << testing::Describe(changed);
    // 59 is F1's scan code. The Esc that closed the menu was read by the menu and has not replaced
    // it.
    EXPECT_EQ(Program().Edit.LastKey, 59) << s.name;
  }
}

TEST_F(KeyStepsTest, TheElementEditorsStepOpensTheHelpMenuOnF1AndSemicolon) {
  for (const char* script : {"<F1>", ";"}) {
    Begin(script);
    EXPECT_FALSE(RunUntilIdle([] {
      EditKeyStep();
      // F1 arrives as 0 and then 59, so the first step leaves LastKey at 0 and a second is needed.
      // The character ';' is 59 itself and opens the menu in the first step, which then waits
      // inside the menu.
      if (Program().Edit.LastKey == 0) EditKeyStep();
    })) << script;
    EXPECT_EQ(Row(6, 38, 41), "HELP") << script;
  }
}

}  // namespace
}  // namespace tintmill
