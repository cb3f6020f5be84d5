// Painting the area list of both pages and running the area section over
// its table of elements, in the order the section edits them.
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
#include "sections/page_bar.h"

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

// Page 2's page bar: its arrows show the edited colour reversed.
void ReverseAreaPageBarArrows() { ColorPageBarArrows(page2::kPageBar, Program().Edit.Attr); }

// clang-format off
constexpr SectionElement kPage2Elements[] = {
    {.element = AREA_PAGEBAR, .label = kColonLabel<AREA_PAGEBAR>, .runs = page2::kPageBarRuns, .afterRuns = ReverseAreaPageBarArrows},
    {.element = AREA_BORDER, .label = kColonLabel<AREA_BORDER>, .runs = page2::kBorderRuns},
    {.element = AREA_WINDOW, .label = kColonLabel<AREA_WINDOW>, .runs = page2::kWindowRuns},
    {.element = AREA_TITLE, .label = kColonLabel<AREA_TITLE>, .runs = page2::kTitleRuns},
    {.element = AREA_SELECTOR, .label = kColonLabel<AREA_SELECTOR>, .runs = page2::kSelectorRuns},
    {.element = AREA_HIGHLIGHT, .label = kColonLabel<AREA_HIGHLIGHT>, .runs = page2::kMarks},
    kStatusWindowElement,
};
// clang-format on

// An area row of page 2, columns 2 to 79, in code page 437.
std::string AreaRowLine(const page2::AreaRow& area) {
  namespace p = page2;
  constexpr int first = 2;
  std::string line(78, ' ');
  PlaceNumber(line, first, p::kNumberEnd, area.number);
  if (area.fresh > 0) line[p::kMarkCol - first] = static_cast<char>(kMark);
  PlaceText(line, first, p::kDescriptionCol, area.description);
  PlaceNumber(line, first, p::kMessagesEnd, area.messages);
  PlaceNumber(line, first, p::kFreshEnd, area.fresh);
  PlaceText(line, first, p::kEchoIdCol, area.echoId);
  return line;
}

// The characters of page 2's frame: corners, the top and bottom edges, the left edge.
void WriteAreaFrame2(const screen::FrameChars& f) {
  const screen::Rect& r = page2::kFrame;
  for (int row : {r.top, r.bottom}) {
    screen::FillCells({row, r.left}, r.Width(), f.h, 0x07);
    screen::FillCells({row, r.left}, 1, row == r.top ? f.tl : f.bl, 0x07);
    screen::FillCells({row, r.right}, 1, row == r.top ? f.tr : f.br, 0x07);
  }
  for (int row = r.top + 1; row < r.bottom; ++row) screen::FillCells({row, r.left}, 1, f.v, 0x07);
}

}  // namespace

void PaintPlusStatusRow(std::span<const PlacedText> texts) {
  screen::FillCells({kStatusRow[0].top, 1}, screen::kCols, ' ', PaintAs(STATUS_WINDOW).attr);
  WriteTextChars(texts);
}

void PaintAreaListPage2() {
  const ColorSet& c = Program().Colors;
  {
    const PaintAs window(AREA_WINDOW);
    screen::ClearScreen(static_cast<uint8_t>((c[AREA_WINDOW].Background & 7) << 4));
  }
  SetMockFrame(c[AREA_BTYPE].Foreground);
  WriteAreaFrame2(Program().MockFrame.frame);
  WriteTextChars(page2::kTitleTexts);
  int row = page2::kFirstRow;
  for (const page2::AreaRow& area : page2::kAreaRows) screen::WriteChars({row++, 2}, AreaRowLine(area));
  PaintPlusStatusRow(page2::kStatusTexts);
  for (const SectionElement& e : kPage2Elements) ColorRuns(e.runs, PaintAs(e.element).attr);
  const PaintAs bar(AREA_PAGEBAR);
  PaintPageBar(page2::kPageBar, bar.attr);
}

std::span<const SectionElement> AreaListPage2Elements() { return kPage2Elements; }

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

// Page 2's walk: GoldED+'s own element, the table's first row; the rows
// after it are page 1's elements where they show on this page.
constexpr SectionPage kPage2{.paint = PaintAreaListPage2,
                             .elements = std::span<const SectionElement>(kPage2Elements).first(1)};

const Section kAreaSection{.id = SectionId::Area,
                           .name = "AREA",
                           .borderType = AREA_BTYPE,
                           .repaint = PaintAreaListMockup,
                           .paint = PaintAreaListMockup,
                           .elements = kElements,
                           .second = &kPage2};

void EditAreaColors() { RunSection(kAreaSection); }

}  // namespace tintmill
