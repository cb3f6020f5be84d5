// Clicks on a colour section's mock-up: a cell makes current the element
// that painted it last, the one whose colour it shows; a click on a cell that
// shows none of the section's elements, or on the notice, changes nothing.
//
// Which element a cell shows is found from the screen itself: the cells that
// change when only that element's colours change. So every cell of every
// section is checked, and a new element or a new part of a mock-up is
// covered without a line here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/section.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"
#include "support/editor.h"
#include "support/paged_section.h"

namespace tintmill {
namespace {

using testing::Repeat;

const Section* const kSections[] = {&kStartSection, &kAreaSection, &kEditorSection,  &kMenuSection,
                                    &kHelpSection,  &kInfoSection, &kBrowserSection, &testing::kPagedSection};

class SectionClicksTest : public testing::EditorTest {
 protected:
  // The COLOR line after the keys, with the area section still waiting.
  std::string ColorLineAfter(const std::string& keys) {
    Begin(keys);
    PaintAreaListMockup();
    EXPECT_FALSE(RunUntilIdle(EditAreaColors)) << keys;
    std::string line = Row(1, 2, 40);
    return line.substr(0, line.find(':') + 1);
  }
};

TEST_F(SectionClicksTest, ACellMakesItsElementCurrent) {
  struct Case {
    const char* keys;
    const char* element;
  } cases[] = {
      {"<click 4,10>", "COLOR AREA WINDOW:"},
      {"<click 2,12>", "COLOR AREA TITLE:"},
      {"<click 5,20>", "COLOR AREA SELECTOR:"},
      {"<click 6,6>", "COLOR AREA HIGHLIGHT:"},
      {"<click 24,40>", "COLOR AREA BORDER:"},  // already current: nothing to do
      // From a later element round to an earlier one.
      {"<click 5,20><click 4,10>", "COLOR AREA WINDOW:"},
      {"<click 6,6><click 24,1>", "COLOR AREA BORDER:"},
      // The wheel steps the ink on the element the click made current.
      {"<click 4,10><Up>", "COLOR AREA WINDOW:"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorLineAfter(c.keys), c.element) << c.keys;
}

TEST_F(SectionClicksTest, AClickOnTheStatusRowShowsTheNoticeAndAClickOnTheNoticeDoesNothing) {
  EXPECT_EQ(ColorLineAfter("<click 25,70>"), "COLOR STATUS WINDOW:");
  EXPECT_TRUE(Program().NoticeOpen);
  EXPECT_EQ(ColorLineAfter("<click 25,70><click 20,30>"), "COLOR STATUS WINDOW:");
  // Beside the notice the mock-up answers again.
  EXPECT_EQ(ColorLineAfter("<click 25,70><click 4,10>"), "COLOR AREA WINDOW:");
}

TEST_F(SectionClicksTest, AClickMovesNoColourAndEndsWithTheSection) {
  Begin("<click 4,10><click 2,12><Esc>");
  PaintAreaListMockup();
  const ColorSet before = Program().Colors;
  ASSERT_TRUE(RunUntilIdle(EditAreaColors));
  EXPECT_EQ(Program().Colors, before);
  EXPECT_TRUE(screen::KeysForClick({4, 10}).empty());
}

// A walk by Space through every element of a section, over both its pages,
// and at each arrival (row i of the walk current) the screen and what a
// click on each of its cells asks. Every element 54..88 has a value of its
// own, so that a change of a parent shows on its own cells only.
class EveryCellTest : public testing::EditorTest {
 protected:
  struct Probe {
    screen::Video screen;
    std::vector<screen::ClickAnswer> answers;  // by the video memory's cell index
  };
  std::vector<Probe> Walk(const Section& section, int changedElement) {
    Begin(Repeat("<Space>", static_cast<int>(WalkLength(section))));
    ColorSet& set = Program().Colors;
    for (const PlusElementRow& plus : kPlusElementTable) set.SetOwn(plus.id, ShownEntry(set, plus.id));
    if (changedElement > 0) {
      ColorEntry& c = set[changedElement];
      c.Foreground = static_cast<uint8_t>((c.Foreground + 1) % 16);
      c.Background = static_cast<uint8_t>((c.Background + 1) % 8);
    }
    std::vector<Probe> probes;
    Backend().atEachKey = [&] {
      Probe p{screen::VideoMemory(), {}};
      for (int row = 1; row <= screen::kRows; ++row)
        for (int col = 1; col <= screen::kCols; ++col) p.answers.push_back(screen::AnswerForClick({row, col}));
      probes.push_back(std::move(p));
    };
    EXPECT_FALSE(RunUntilIdle([&] { RunSection(section); })) << section.name;
    Backend().atEachKey = nullptr;
    return probes;
  }

  // For each arrival and cell, the row of the element whose colour change
  // changes the cell: the element it shows; -1 for none of the section's.
  using Shown = std::vector<std::vector<int>>;
  Shown ShownElements(const Section& section, const std::vector<Probe>& base) {
    Shown shown(base.size(), std::vector<int>(base.empty() ? 0 : base[0].answers.size(), -1));
    for (size_t row = 0; row < WalkLength(section); ++row) {
      const std::vector<Probe> changed = Walk(section, WalkRow(section, row).element);
      EXPECT_EQ(changed.size(), base.size()) << section.name;
      for (size_t i = 0; i < std::min(changed.size(), base.size()); ++i)
        for (size_t cell = screen::kCols; cell < base[i].screen.cells.size(); ++cell) {  // row 1 is the COLOR line
          if (changed[i].screen.cells[cell] == base[i].screen.cells[cell]) continue;
          EXPECT_EQ(shown[i][cell], -1) << section.name << ": cell " << cell << " shows two elements";
          shown[i][cell] = static_cast<int>(row);
        }
    }
    return shown;
  }

  static std::string Where(size_t cell) {
    return std::to_string(cell / screen::kCols + 1) + "," + std::to_string(cell % screen::kCols + 1);
  }
};

TEST_F(EveryCellTest, EachCellAsksForTheElementWhoseColourItShows) {
  for (const Section* section : kSections) {
    SCOPED_TRACE(std::string(section->name));
    const std::vector<Probe> base = Walk(*section, -1);
    ASSERT_EQ(base.size(), WalkLength(*section));
    const Shown shown = ShownElements(*section, base);
    const screen::ClickKeys space{screen::Key{screen::keys::kSpace, 0}};
    std::vector<int> cellsOf(WalkLength(*section), 0);
    int wrong = 0;
    for (size_t i = 0; i < base.size(); ++i)
      for (size_t cell = 0; cell < base[i].answers.size(); ++cell) {
        const screen::ClickAnswer& answer = base[i].answers[cell];
        const int want = shown[i][cell];
        if (want >= 0) ++cellsOf[static_cast<size_t>(want)];
        const bool right = want < 0 ? answer.keys.empty() : answer.keys == space && answer.request == want;
        if (right || ++wrong > 10) continue;  // ten are enough to see what is wrong
        ADD_FAILURE() << "with row " << i << " current, " << Where(cell) << " shows "
                      << (want < 0 ? "no element" : WalkRow(*section, static_cast<size_t>(want)).label)
                      << "; a click there gives " << answer.keys.size() << " keys asking for row " << answer.request;
      }
    EXPECT_EQ(wrong, 0) << "cells whose click asks for another element than they show";
    for (size_t row = 0; row < cellsOf.size(); ++row)
      EXPECT_GT(cellsOf[row], 0) << WalkRow(*section, row).label << "shows on no cell";
  }
}

// For every element a click on one of its cells from the arrival before it
// could be clicked: the COLOR line names it. An element whose cells show it
// only while it is current (HEADER INPUT, HEADER EDIT) is clicked then, and
// the click changes nothing.
TEST_F(EveryCellTest, AClickOnACellOfEachElementMakesItCurrent) {
  for (const Section* section : kSections) {
    SCOPED_TRACE(std::string(section->name));
    const std::vector<Probe> base = Walk(*section, -1);
    const Shown shown = ShownElements(*section, base);
    const size_t n = WalkLength(*section);
    for (size_t row = 0; row < n; ++row) {
      // The first arrival with the element not current that shows it, else the one that makes it current.
      size_t arrival = n, cell = 0;
      for (size_t pass = 0; pass < 2 && arrival == n; ++pass)
        for (size_t i = 0; i < shown.size() && arrival == n; ++i) {
          if ((i == row) != (pass == 1)) continue;
          for (size_t c = 0; c < shown[i].size() && arrival == n; ++c)
            if (shown[i][c] == static_cast<int>(row)) arrival = i, cell = c;
        }
      ASSERT_LT(arrival, n) << WalkRow(*section, row).label;
      const std::string walk = Repeat("<Space>", static_cast<int>(arrival));
      const std::string keys = walk + "<click " + Where(cell) + ">";
      Begin(keys);
      EXPECT_FALSE(RunUntilIdle([&] { RunSection(*section); })) << keys;
      EXPECT_EQ(Row(1, 2, 7 + static_cast<int>(WalkRow(*section, row).label.size())),
                "COLOR " + std::string(WalkRow(*section, row).label))
          << keys;
      if (arrival != row) continue;
      const screen::Video clicked = Screen();
      Begin(walk);
      EXPECT_FALSE(RunUntilIdle([&] { RunSection(*section); })) << walk;
      EXPECT_TRUE(SameAboveClock(Screen(), clicked)) << keys;
    }
  }
}

}  // namespace
}  // namespace tintmill
