// Support of the help, browser and info section tests: colours given as
// attribute bytes, and the mock-up over the reader with the cells it left alone.
#pragma once
#include <cstdint>
#include <string>

#include "model/colorset.h"
#include "program/state.h"
#include "sections/editor_section.h"
#include "support/editor.h"

namespace tintmill::testing {

class SectionTest : public EditorTest {
 protected:
  // Paints the reader mock-up, keeps it, then paints the section's mock-up over it.
  template <typename F>
  void PaintOverReader(F paint) {
    PaintReaderMockup();
    reader_ = Screen();
    paint();
  }
  // The cells outside `cells` are as the reader mock-up left them.
  void ExpectReaderOutside(const CellSet& cells) {
    for (auto cell : ChangedCells(reader_, Screen()))
      EXPECT_TRUE(cells.count(cell)) << "changed outside the mock-up: " << cell.first << "," << cell.second;
  }
  const screen::Cell& ReaderCell(int row, int col) { return reader_.at({row, col}); }

 private:
  screen::Video reader_;
};

}  // namespace tintmill::testing
