// Support of the colour editor tests: cell sets written in a compact
// notation, and runs that stop where the program waits for keys the script
// no longer has.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/section.h"
#include "model/colorset.h"
#include "screen/video.h"
#include "support/fixture.h"

namespace tintmill::testing {

using CellSet = std::set<std::pair<int, int>>;  // (row, column)

// "2:1-2,7-8; 3-23:1,7": groups of rows and columns separated by ';', each
// "rows:columns" with comma lists of single numbers or ranges a-b.
CellSet ParseCells(std::string_view notation);

// The cells whose character or attribute differ.
CellSet ChangedCells(const screen::Video& a, const screen::Video& b);

std::string Describe(const CellSet& cells);

// Runs `prefix` and then `prefix + key` with run (which starts a fresh run
// of the script, paints and edits until the script is used up) and gives the
// cells outside row 1 that the key changed. Those keep their characters:
// an edit recolours. The COLOR line must name the element `label`.
template <typename F>
CellSet CellsRecolouredByKey(F run, const std::string& prefix, const std::string& key, const std::string& label) {
  auto screenAfter = [&](const std::string& keys) {
    run(keys);
    std::string row1 = screen::RowText(screen::VideoMemory(), 1, 2, screen::kCols);
    EXPECT_EQ(row1.find("COLOR " + label + ": "), 0u) << row1;
    return screen::VideoMemory();
  };
  screen::Video before = screenAfter(prefix);
  screen::Video after = screenAfter(prefix + key);
  CellSet changed;
  for (auto cell : ChangedCells(before, after)) {
    if (cell.first == 1) continue;
    changed.insert(cell);
    EXPECT_EQ(before.at({cell.first, cell.second}).ch, after.at({cell.first, cell.second}).ch) << label;
  }
  return changed;
}

// Gives the element the colours of an attribute byte.
inline void SetColor(int element, uint8_t attr) {
  Program().Colors[element] = ColorEntry{static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7),
                                         static_cast<uint8_t>(attr >> 7)};
}

// What a run of a section left: its screen, the screens each key found, its
// colours, its bells, how often the STATUS WINDOW notice came up, and the
// depth of the undo history.
struct SectionOutcome {
  screen::Video screen;
  std::vector<screen::Video> shots;
  ColorSet colors;
  size_t bells = 0;
  size_t notices = 0;
  size_t undoDepth = 0;
};

class EditorTest : public HeadlessTest {
 protected:
  // Runs the section, the cursor hidden as start-up leaves it, until the
  // keys Begin gave are used up (or Esc leaves it).
  SectionOutcome RunSectionToIdle(const Section& section);

  // Runs f until it returns (true) or until it waits for a key the script
  // does not have (false): the screen then shows what the user would see.
  template <typename F>
  bool RunUntilIdle(F f) {
    Backend().SetBudgetMs(Backend().ElapsedMs() + 3000);
    try {
      f();
      return true;
    } catch (const screen::HeadlessTimeout&) {
      return false;
    }
  }
};

}  // namespace tintmill::testing
