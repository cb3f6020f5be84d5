// Painting the reader mock-up and running the editor section over its table
// of elements.
#include "sections/editor_section.h"

#include <string>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "editor/section.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/editor_layout.h"

namespace tintmill {

namespace {

using namespace editor_layout;

void PaintScrollBar(uint8_t attr) {
  const std::string glyphs = screen::Cp437(kScrollBar);
  for (size_t i = 0; i < glyphs.size(); ++i)
    screen::FillCells({kScrollBarTop.row + static_cast<int>(i), kScrollBarTop.col}, 1, static_cast<uint8_t>(glyphs[i]),
                      attr);
}

// The field editors show the hardware cursor where GoldED's would stand;
// leaving them gives their cells the highlight colour back.
void ShowCursorAt(screen::Pos at) {
  screen::GotoXY(at);
  screen::NormalCursor();
}
void EnterHeaderInput() { ShowCursorAt(kInputCursor); }
void LeaveHeaderInput() {
  screen::HideCursor();
  ColorRuns(kInputRuns, PaintAs(HEADER_HIGHLIGHT).attr);
}
void EnterHeaderEdit() { ShowCursorAt(kEditCursor); }
void LeaveHeaderEdit() {
  screen::HideCursor();
  ColorRuns(kEditRuns, PaintAs(HEADER_HIGHLIGHT).attr);
}
void EnterReaderCursor() { ShowCursorAt(kReaderCursor); }

// clang-format off
constexpr SectionElement kElements[] = {
    {.element = HEADER_BORDER, .label = kColonLabel<HEADER_BORDER>, .runs = kBorderRuns},
    {.element = HEADER_WINDOW, .label = kColonLabel<HEADER_WINDOW>, .runs = kWindowRuns},
    {.element = HEADER_TITLE, .label = kColonLabel<HEADER_TITLE>, .runs = kTitleRuns},
    {.element = HEADER_HIGHLIGHT, .label = kColonLabel<HEADER_HIGHLIGHT>, .runs = kHighlightRuns},
    {.element = HEADER_INPUT, .label = kColonLabel<HEADER_INPUT>, .runs = kInputRuns,
     .entry = EnterHeaderInput, .exit = LeaveHeaderInput},
    {.element = HEADER_EDIT, .label = kColonLabel<HEADER_EDIT>, .runs = kEditRuns,
     .entry = EnterHeaderEdit, .exit = LeaveHeaderEdit},
    {.element = READER_WINDOW, .label = kColonLabel<READER_WINDOW>, .runs = kTextRows},
    {.element = READER_QUOTE, .label = kColonLabel<READER_QUOTE>, .runs = kQuoteRows},
    {.element = READER_KLUDHIDD, .label = kColonLabel<READER_KLUDHIDD>, .runs = kKludgeRows},
    {.element = READER_TEARORIG, .label = kColonLabel<READER_TEARORIG>, .runs = kTearRows},
    {.element = READER_CURSOR, .label = kColonLabel<READER_CURSOR>, .runs = kCursorRuns,
     .entry = EnterReaderCursor, .exit = screen::HideCursor},
    kStatusWindowElement,
};
// clang-format on

}  // namespace

void PaintEditorScreen() {
  screen::ClearScreen(screen::TextAttr());
  PaintReaderMockup();
}

void PaintReaderMockup() {
  PaintStatusRow(kStatusText);
  SetMockFrame(Program().Colors[HEADER_BTYPE].Foreground);

  // The header is painted from its elements' runs: the window, the border's
  // lines, and the titles and highlights written into the cells left over.
  auto block = [](std::span<const screen::Rect> rows, std::span<const PlacedText> texts, int element) {
    const PaintAs ink(element);
    FillRuns(rows, ' ', ink.attr);
    WriteTexts(texts, ink.attr);
  };
  block(kWindowRuns, kHeaderTexts, HEADER_WINDOW);
  FillRuns(kBorderRuns, Program().MockFrame.frame.h, PaintAs(HEADER_BORDER).attr);
  WriteTexts(kTitleTexts, PaintAs(HEADER_TITLE).attr);
  WriteTexts(kHighlightTexts, PaintAs(HEADER_HIGHLIGHT).attr);

  block(kKludgeRows, kKludgeTexts, READER_KLUDHIDD);
  block(kTextRows, kTextTexts, READER_WINDOW);
  block(kQuoteRows, kQuoteTexts, READER_QUOTE);
  block(kTearRows, kTearTexts, READER_TEARORIG);
  PaintScrollBar(PaintAs(READER_BORDER).attr);
}

const Section kEditorSection{.id = SectionId::Editor,
                             .name = "EDITOR",
                             .borderType = HEADER_BTYPE,
                             .repaint = PaintReaderMockup,
                             .paint = PaintEditorScreen,
                             .elements = kElements};

void EditEditorColors() { RunSection(kEditorSection); }

}  // namespace tintmill
