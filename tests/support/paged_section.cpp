// The page tests' section: two small pages painted from the stored colours.
#include "support/paged_section.h"

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_section.h"

namespace tintmill::testing {

namespace {

using namespace paged_layout;

// Paints two small pages straight onto the screen and describes each with a table of elements and
// the cells they cover. Both page painters start with the shared frame painter, which clears the
// screen, and then lay their blocks over it in the stored colours. The section record holds page
// one's painter and table and points to a second record with those of page two.
void PaintPageFrame(std::string_view name) {
  screen::ClearScreen(0x07);
  // The corner is read back from the mock frame, so the frame must be set from READER_BTYPE's
  // stored foreground first; otherwise the corner would show the earlier border type.
  SetMockFrame(Program().Colors[READER_BTYPE].Foreground);
  screen::FillCells(kCorner, 1, Program().MockFrame.frame.tl, 0x07);
  screen::WriteChars({kPageName.top, kPageName.left}, name);
  PaintStatusRow(area_layout::kStatusText);
}

// Needs at least one run, because the text starts at the first cell of runs[0]. The fill comes
// first: after the text, its spaces would wipe the text out.
void Block(std::span<const screen::Rect> runs, int element, std::string_view text) {
  const PaintAs ink(element);
  FillRuns(runs, ' ', ink.attr);
  screen::WriteText({runs[0].top, runs[0].left}, screen::Cp437(text), ink.attr);
}

constexpr SectionElement kPageOneRows[] = {
    {.element = READER_WINDOW, .label = kColonLabel<READER_WINDOW>, .runs = kWindowOne},
    {.element = READER_QUOTE, .label = kColonLabel<READER_QUOTE>, .runs = kQuoteOne},
    kStatusWindowElement,
};
constexpr SectionElement kPageTwoRows[] = {
    {.element = READER_TAGLINE, .label = kColonLabel<READER_TAGLINE>, .runs = kTagline},
    {.element = STYLECODE_B, .label = kColonLabel<STYLECODE_B>, .runs = kStyleB},
    {.element = HEADER_LOCATION, .label = kColonLabel<HEADER_LOCATION>, .runs = kLocation},
    {.element = READER_QUOTE2, .label = kColonLabel<READER_QUOTE2>, .runs = kQuote2},
};
constexpr SectionPage kPageTwo{.paint = PaintPageTwo, .elements = kPageTwoRows};

}  // namespace

void PaintPageOne() {
  PaintPageFrame(kPageOneName);
  Block(kWindowOne, READER_WINDOW, "Hello, all.");
  Block(kQuoteOne, READER_QUOTE, " JD> A quoted line.");
}

void PaintPageTwo() {
  PaintPageFrame(kPageTwoName);
  Block(kWindowTwo, READER_WINDOW, "Text and *bold*.");
  Block(kQuoteTwo, READER_QUOTE, " JD> Odd level.");
  Block(kTagline, READER_TAGLINE, "... A tagline.");
  // The run covers columns 5 to 12, so the six characters leave two blank cells in the style's
  // colour.
  Block(kStyleB, STYLECODE_B, "*bold*");
  Block(kLocation, HEADER_LOCATION, "Somewhere");
  Block(kQuote2, READER_QUOTE2, " JD>> Even level.");
}

const Section kPagedSection{.id = SectionId::Editor,
                            .name = "PAGED",
                            .borderType = READER_BTYPE,
                            .repaint = PaintPageOne,
                            .paint = PaintPageOne,
                            .elements = kPageOneRows,
                            .second = &kPageTwo};

}  // namespace tintmill::testing
