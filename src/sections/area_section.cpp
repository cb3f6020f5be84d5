// Painting the area-list mock-up and running the area section over its
// table of elements, in the order the section edits them.
#include "sections/area_section.h"

#include <algorithm>
#include <string>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/cp437.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/area_layout.h"

namespace tintmill {

namespace {

using namespace area_layout;

constexpr uint8_t kMark = screen::glyphs::kPointerRight;

bool OnBorder(screen::Pos at) {
  return std::ranges::any_of(kBorderRuns, [at](const screen::Rect& run) { return run.Contains(at); });
}

// The frame character of a cell of the border's runs: a corner, a tee where
// a line of the runs meets the top or bottom edge, the horizontal line along
// those edges, the vertical line between them.
uint8_t FrameCharAt(screen::Pos at, const BorderChars& b) {
  const screen::FrameChars& f = b.frame;
  const bool top = at.row == kFrame.top;
  if (!top && at.row != kFrame.bottom) return f.v;
  if (at.col == kFrame.left) return top ? f.tl : f.bl;
  if (at.col == kFrame.right) return top ? f.tr : f.br;
  if (OnBorder({top ? at.row + 1 : at.row - 1, at.col})) return top ? b.ttee : b.btee;
  return f.h;
}

// The frame is painted from AREA BORDER's runs; the titles stand in the
// gaps of its top edge.
void PaintAreaFrame(uint8_t attr) {
  const BorderChars& f = Program().MockFrame;
  for (const screen::Rect& run : kBorderRuns)
    for (int row = run.top; row <= run.bottom; ++row)
      for (int col = run.left; col <= run.right; ++col)
        screen::FillCells({row, col}, 1, FrameCharAt({row, col}, f), attr);
}

// The marks beside the areas with new mail keep their own colour while the
// list around them is recoloured.
void RestoreMarks() { ColorRuns(kMarks, PaintAs(AREA_HIGHLIGHT).attr); }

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
  const PaintAs status(STATUS_WINDOW);
  ColorRuns(kStatusRow, status.attr);
  screen::WriteText(kStatusTextAt, screen::Cp437(text), status.attr);
  std::string memory = screen::Cp437("│ ") + std::to_string(screen::FreeMemoryKiB()) + screen::Cp437("k │ ");
  screen::WriteText(kMemoryFieldAt, memory, status.attr);
}

void PaintAreaListMockup() {
  const ColorSet& c = Program().Colors;
  {
    // The screen is cleared in the window's paper: the blanks are the window's.
    const PaintAs window(AREA_WINDOW);
    screen::ClearScreen(static_cast<uint8_t>((c[AREA_WINDOW].Background & 7) << 4));
    WriteTexts(kWindowTexts, window.attr);
    FillRuns(kRow7Line, screen::glyphs::kLineH, window.attr);
  }
  PaintStatusRow(kStatusText);
  SetMockFrame(c[AREA_BTYPE].Foreground);
  PaintAreaFrame(PaintAs(AREA_BORDER).attr);
  WriteTexts(kTitleTexts, PaintAs(AREA_TITLE).attr);
  FillRuns(kMarkCells, kMark, PaintAs(AREA_HIGHLIGHT).attr);
  ColorRuns(kSelectorRuns, PaintAs(AREA_SELECTOR).attr);
}

const Section kAreaSection{.id = SectionId::Area,
                           .name = "AREA",
                           .borderType = AREA_BTYPE,
                           .repaint = PaintAreaListMockup,
                           .paint = PaintAreaListMockup,
                           .elements = kElements};

void EditAreaColors() { RunSection(kAreaSection); }

}  // namespace tintmill
