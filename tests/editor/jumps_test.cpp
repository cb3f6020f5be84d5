// Jumps in a colour section: a click (or an undo) that makes another element
// current runs the current element's exit action and the other's entry
// action, and nothing for the elements between: no notice, no bell, no
// cells of theirs left recoloured. The screen after a jump is the one the
// walk by Space reaches, but where the elements between leave marks; after an
// undo it is the screen the change was made on. Whole screens and the cursor
// are compared, as goldens are, but the clock's field (and the info
// section's animation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/element_editor.h"
#include "editor/section.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_layout.h"
#include "sections/area_section.h"
#include "sections/browser_layout.h"
#include "sections/browser_section.h"
#include "sections/editor_layout.h"
#include "sections/editor_section.h"
#include "sections/help_layout.h"
#include "sections/help_section.h"
#include "sections/info_layout.h"
#include "sections/info_section.h"
#include "sections/menu_layout.h"
#include "sections/menu_section.h"
#include "sections/startscreen_layout.h"
#include "sections/startscreen_section.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::Repeat;

using Outcome = testing::SectionOutcome;

class JumpsTest : public testing::EditorTest {
 protected:
  // The section from its mock-up, the cursor hidden as start-up leaves it,
  // until the keys are used up (or Esc leaves it).
  Outcome Run(const Section& section, const std::string& keys) {
    Begin(keys);
    DistinctColors();
    return RunSectionToIdle(section);
  }
  // Every element its own colours, so that no mark hides in a colour two share.
  static void DistinctColors() {
    int k = 0;
    for (const ElementRow& row : kElementTable) {
      if (row.borderType) continue;
      Program().Colors[row.id] = ColorEntry{static_cast<uint8_t>(k % 16), static_cast<uint8_t>(k / 16), 0};
      ++k;
    }
  }
  // The cells a comparison leaves out: the clock's, and those the section keeps moving.
  static std::vector<screen::Rect> Ignored(const Section& section) {
    std::vector<screen::Rect> out{kClockField};
    out.insert(out.end(), section.live.begin(), section.live.end());
    return out;
  }
  static bool RingsOnEntry(const SectionElement& row) { return row.entry == OpenGlobalNotice; }
};

// From the element `from` Space presses from the first, a click on a cell
// of the element of row `to`.
struct JumpCase {
  const Section* section;
  int from, to;
  screen::Pos cell;
  std::vector<screen::Rect> marks;  // cells the walk's elements between leave recoloured
};

TEST_F(JumpsTest, AJumpReachesTheScreenOfTheWalkWithoutItsNoticesBellsAndMarks) {
  using namespace editor_layout;
  const JumpCase cases[] = {
      // Over SHADOW, whose notice rings and flashes on the walk.
      {&kStartSection, 0, 4, {startscreen_layout::kBand[0].row, startscreen_layout::kBand[0].col + 1}, {}},
      // Onto STATUS WINDOW, whose own notice and bell come with it.
      {&kStartSection, 2, 7, {area_layout::kStatusRow[0].top, 10}, {}},
      {&kAreaSection, 3, 0, {area_layout::kFrame.bottom, 40}, {}},
      // Over HEADER INPUT and HEADER EDIT, whose exit actions recolour their cells.
      {&kEditorSection, 0, 6, {kTextRows[0].top, 1}, {kInputRuns[0], kEditRuns[0]}},
      // From HEADER INPUT: its own exit action runs.
      {&kEditorSection, 4, 7, {kQuoteRows[0].top, 1}, {kEditRuns[0]}},
      // Over READER CURSOR, whose cell keeps its colour after it.
      {&kEditorSection, 6, 11, {area_layout::kStatusRow[0].top, 10}, {kCursorRuns[0]}},
      // Back to READER CURSOR's cell, which shows it once it was visited.
      {&kEditorSection, 11, 10, kReaderCursor, {}},
      {&kMenuSection, 0, 5, {menu_layout::kFrame.bottom + 1, 5}, {}},
      {&kHelpSection, 1, 0, {help_layout::kHelpWindow.top, help_layout::kHelpWindow.left}, {}},
      {&kInfoSection,
       0,
       2,
       {info_layout::kInfoBox.top, info_layout::kInfoBox.left + info_layout::kInfoBox.Width() / 2},
       {}},
      {&kBrowserSection, 0, 4, {browser_layout::kHighlightRun.top, browser_layout::kHighlightRun.left}, {}},
  };
  for (const JumpCase& c : cases) {
    const Section& s = *c.section;
    const auto n = static_cast<int>(WalkLength(s));
    const std::string before = Repeat("<Space>", c.from);
    const std::string click = before + "<click " + std::to_string(c.cell.row) + "," + std::to_string(c.cell.col) + ">";
    const std::string walk = before + Repeat("<Space>", (c.to - c.from + n) % n);
    SCOPED_TRACE(click);
    const Outcome start = Run(s, before);
    const Outcome jumped = Run(s, click);
    const Outcome walked = Run(s, walk);

    const std::string label = "COLOR " + std::string(WalkRow(s, static_cast<size_t>(c.to)).label);
    EXPECT_EQ(screen::RowText(jumped.screen, 1, 2, 1 + static_cast<int>(label.size())), label);
    std::vector<screen::Rect> ignored = Ignored(s);
    ignored.insert(ignored.end(), c.marks.begin(), c.marks.end());
    EXPECT_TRUE(testing::SameScreen(walked.screen, jumped.screen, ignored, click));
    // Where the walk left marks, the jump left the screen as it was.
    bool marked = false;
    for (const screen::Rect& m : c.marks)
      for (int row = m.top; row <= m.bottom; ++row)
        for (int col = m.left; col <= m.right; ++col) {
          EXPECT_EQ(jumped.screen.at({row, col}), start.screen.at({row, col})) << row << "," << col;
          marked = marked || walked.screen.at({row, col}) != start.screen.at({row, col});
        }
    EXPECT_EQ(marked, !c.marks.empty()) << "the walk leaves the marks named";

    const bool ringsThere = RingsOnEntry(WalkRow(s, static_cast<size_t>(c.to)));
    EXPECT_EQ(jumped.bells - start.bells, ringsThere ? 1u : 0u);
    if (!ringsThere) {
      EXPECT_EQ(jumped.notices, start.notices) << "the notice showed on the way";
    }
    bool ringsBetween = false;
    for (int r = (c.from + 1) % n; r != c.to; r = (r + 1) % n)
      ringsBetween = ringsBetween || RingsOnEntry(WalkRow(s, static_cast<size_t>(r)));
    if (ringsBetween) {
      EXPECT_GT(walked.bells, jumped.bells) << "the walk rings on the way";
      EXPECT_GT(walked.notices, jumped.notices) << "the walk shows the notice on the way";
    }
  }
}

// keys, then Backspaces that take back the changes down to the one made by
// key `change`: the screen is the one that key found.
struct UndoCase {
  const Section* section;
  std::string keys;
  size_t change;
  int backspaces;
  size_t bells;  // of the undo: the element taken back to rings when its entry does
};

// The first n keys of a script.
std::string FirstKeys(const std::string& keys, size_t n) {
  std::vector<screen::ScriptStep> steps = screen::ParseKeyScript(keys);
  steps.resize(std::min(n, steps.size()));
  return screen::FormatKeyScript(steps);
}

TEST_F(JumpsTest, AnUndoLeavesTheScreenAsTheChangeFoundIt) {
  const std::string sp = "<Space>";
  const UndoCase cases[] = {
      {&kAreaSection, "H<Space>M", 0, 2, 0},
      {&kAreaSection, "HMB", 1, 2, 0},
      {&kAreaSection, "<Space><Enter>" + Repeat(sp, 3), 1, 1, 0},
      // The cells HEADER INPUT's and HEADER EDIT's exit actions recoloured after the change come back.
      {&kEditorSection, "H" + Repeat(sp, 6), 0, 1, 0},
      // Back on HEADER INPUT, with the cursor shown in its field.
      {&kEditorSection, Repeat(sp, 4) + "H" + Repeat(sp, 7), 4, 1, 0},
      // A border type taken back on STATUS WINDOW, where it was changed: its notice stands again.
      {&kEditorSection, Repeat(sp, 11) + "<Enter><Space>", 11, 1, 1},
      // A logo layer, over STATUS WINDOW's notice on the walk.
      {&kStartSection, Repeat(sp, 5) + "H" + Repeat(sp, 3), 5, 1, 0},
      {&kStartSection, Repeat(sp, 3) + "K" + Repeat(sp, 2), 3, 1, 1},
      {&kMenuSection, Repeat(sp, 4) + "M" + Repeat(sp, 2), 4, 1, 0},
      {&kHelpSection, "<Enter><Space>", 0, 1, 0},
      {&kInfoSection, Repeat(sp, 2) + "H<Space>", 2, 1, 0},
      {&kBrowserSection, Repeat(sp, 3) + "M" + Repeat(sp, 2), 3, 1, 0},
  };
  for (const UndoCase& c : cases) {
    const Section& s = *c.section;
    const std::string keys = c.keys + Repeat("<Bksp>", c.backspaces);
    SCOPED_TRACE(keys);
    const Outcome changed = Run(s, c.keys);
    const Outcome undone = Run(s, keys);
    ASSERT_GT(undone.shots.size(), c.change);
    EXPECT_TRUE(testing::SameScreen(undone.shots[c.change], undone.screen, Ignored(s), keys));
    EXPECT_EQ(undone.bells - changed.bells, c.bells);
    if (c.bells == 0) {
      EXPECT_EQ(undone.notices, changed.notices) << "the notice showed on the way";
    }
    // The colours, once the section stores them, are those before the change.
    EXPECT_EQ(Run(s, keys + "<Esc>").colors, Run(s, FirstKeys(c.keys, c.change) + "<Esc>").colors);
  }
}

}  // namespace
}  // namespace tintmill
