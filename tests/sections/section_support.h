// Support of the help, browser and info section tests: colours given as
// attribute bytes, and the mock-up over the reader with the cells it left alone.
#pragma once
#include <cstdint>
#include <string>

#include "model/colorset.h"
#include "editor/editor_support.h"
#include "sections/reader_section.h"
#include "state/state.h"

namespace tintmill::testing {

inline std::string Repeat(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// Gives the element the colours of an attribute byte.
inline void SetColor(int element, uint8_t attr) {
  Program().Colors[element] =
      ColorEntry{static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7), static_cast<uint8_t>(attr >> 7)};
}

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
  const screen::Cell& ReaderCell(int row, int col) { return reader_.at(row, col); }

 private:
  screen::Video reader_;
};

}  // namespace tintmill::testing
