// Painting the area-list mock-up and running the area section over its
// table of elements, in the order the section edits them.
#include "sections/area_section.h"

#include <string>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "model/colorset.h"
#include "screen/cp437.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/area_layout.h"
#include "state/state.h"

namespace tintmill {

namespace {

using namespace area_layout;

constexpr uint8_t kMark = screen::glyphs::kPointerRight;

void PaintAreaFrame(uint8_t attr) {
  const MockFrameChars& f = Program().MockFrame;
  for (int row : {2, 24}) screen::FillCells({row, 2}, 78, f.h, attr);
  for (int row = 3; row <= 23; ++row) {
    screen::FillCells({row, 1}, 1, f.v, attr);
    screen::FillCells({row, screen::kCols}, 1, f.v, attr);
    for (int col : kInnerLineColumns) screen::FillCells({row, col}, 1, f.v, attr);
  }
  screen::FillCells({2, 1}, 1, f.tl, attr);
  screen::FillCells({24, 1}, 1, f.bl, attr);
  screen::FillCells({2, screen::kCols}, 1, f.tr, attr);
  screen::FillCells({24, screen::kCols}, 1, f.br, attr);
  for (int col : kInnerLineColumns) {
    screen::FillCells({2, col}, 1, f.ttee, attr);
    screen::FillCells({24, col}, 1, f.btee, attr);
  }
}

// The marks beside the areas with new mail keep their own colour while the
// list around them is recoloured.
void RestoreMarks() { ColorRuns(kMarks, EntryAttr(AREA_HIGHLIGHT)); }

constexpr SectionElement kElements[] = {
    {.element = AREA_BORDER, .label = kColonLabel<AREA_BORDER>, .runs = kBorderRuns},
    {.element = AREA_WINDOW, .label = kColonLabel<AREA_WINDOW>, .runs = kWindowRuns, .afterRuns = RestoreMarks},
    {.element = AREA_TITLE, .label = kColonLabel<AREA_TITLE>, .runs = kTitleRuns},
    {.element = AREA_SELECTOR, .label = kColonLabel<AREA_SELECTOR>, .runs = kSelectorRuns},
    {.element = AREA_HIGHLIGHT, .label = kColonLabel<AREA_HIGHLIGHT>, .runs = kMarks},
    kStatusWindowElement,
};

}  // namespace

void PaintStatusRow(std::string_view text) {
  uint8_t attr = EntryAttr(STATUS_WINDOW);
  screen::SetAttrs({25, 1}, screen::kCols, attr);
  screen::WriteText({25, 2}, screen::Cp437(text), attr);
  std::string memory = screen::Cp437("│ ") + std::to_string(screen::FreeMemoryKiB()) + screen::Cp437("k │ ");
  screen::WriteText({25, 63}, memory, attr);
}

void PaintAreaListMockup() {
  const ColorSet& c = Program().Colors;
  screen::ClearScreen(static_cast<uint8_t>((c[AREA_WINDOW].Background & 7) << 4));
  uint8_t window = EntryAttr(AREA_WINDOW);
  WriteTexts(kWindowTexts, window);
  FillRuns(kRow7Line, screen::glyphs::kLineH, window);
  PaintStatusRow(kStatusText);
  SetMockFrame(c[AREA_BTYPE].Foreground);
  PaintAreaFrame(EntryAttr(AREA_BORDER));
  WriteTexts(kTitleTexts, EntryAttr(AREA_TITLE));
  for (int row : {3, 5, 6}) screen::FillCells({row, 6}, 1, kMark, EntryAttr(AREA_HIGHLIGHT));
  ColorRuns(kSelectorRuns, EntryAttr(AREA_SELECTOR));
}

const Section kAreaSection{.id = SectionId::Area,
                           .name = "AREA",
                           .borderType = AREA_BTYPE,
                           .repaint = PaintAreaListMockup,
                           .paint = PaintAreaListMockup,
                           .elements = kElements};

void EditAreaColors() { RunSection(kAreaSection); }

}  // namespace tintmill
