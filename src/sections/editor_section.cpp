// Painting the reader mock-ups and running the editor section over its table
// of elements; the second page's painter and its table of GoldED+'s elements.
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
#include "sections/page_bar.h"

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

// The second page.

// While READER PAGEBAR is edited its arrows show the edited colour reversed.
void ReverseEditedArrows() { ColorPageBarArrows(page2::kPageBar, Program().Edit.Attr); }

void PaintLayer(const page2::Layer& layer) {
  const PaintAs ink(layer.element);
  switch (layer.fill) {
    case page2::Fill::Blanks: FillRuns(layer.runs, ' ', ink.attr); break;
    case page2::Fill::HeaderLine: FillRuns(layer.runs, Program().MockFrame.frame.h, ink.attr); break;
    case page2::Fill::PageBar: PaintPageBar(page2::kPageBar, ink.attr); break;
    case page2::Fill::StatusRow: PaintStatusRow(page2::kStatusText); break;
  }
  WriteTexts(layer.texts, ink.attr);
}

// The cells an element of the second page colours: its layer's runs.
constexpr std::span<const screen::Rect> Page2RunsOf(int element) {
  for (const page2::Layer& layer : page2::kLayers)
    if (layer.element == element) return layer.runs;
  return {};
}
template <Element E>
constexpr SectionElement Page2Row(void (*afterRuns)() = nullptr, std::string_view note = {}) {
  static_assert(!Page2RunsOf(E).empty(), "every element of the second page has a layer");
  return {.element = E, .label = kColonLabel<E>, .note = note, .runs = Page2RunsOf(E), .afterRuns = afterRuns};
}

// GoldED+ paints the signature only in its internet areas and the tagline
// only in echo areas, though the page shows both in one message: their
// COLOR lines say so.
constexpr std::string_view kSignatureNote = " [News/EMail areas]";
constexpr std::string_view kTaglineNote = " [Echo areas]";

// GoldED+'s elements of the reader, in their table's order.
constexpr SectionElement kPage2Elements[] = {
    Page2Row<HEADER_FROM>(),
    Page2Row<HEADER_TO>(),
    Page2Row<HEADER_SUBJECT>(),
    Page2Row<HEADER_LOCATION>(),
    Page2Row<READER_KLUDGE>(),
    Page2Row<READER_HIDDEN>(),
    Page2Row<READER_QUOTE2>(),
    Page2Row<READER_HIGHLIGHT>(),
    Page2Row<READER_URL>(),
    Page2Row<READER_SIGNATURE>(nullptr, kSignatureNote),
    Page2Row<READER_TAGLINE>(nullptr, kTaglineNote),
    Page2Row<READER_TEARLINE>(),
    Page2Row<READER_ORIGIN>(),
    Page2Row<READER_PAGEBAR>(ReverseEditedArrows),
    Page2Row<STYLECODE_B>(),
    Page2Row<STYLECODE_I>(),
    Page2Row<STYLECODE_BI>(),
    Page2Row<STYLECODE_U>(),
    Page2Row<STYLECODE_BU>(),
    Page2Row<STYLECODE_IU>(),
    Page2Row<STYLECODE_BIU>(),
    Page2Row<STYLECODE_R>(),
    Page2Row<STYLECODE_RB>(),
    Page2Row<STYLECODE_RI>(),
    Page2Row<STYLECODE_RBI>(),
    Page2Row<STYLECODE_RU>(),
    Page2Row<STYLECODE_RBU>(),
    Page2Row<STYLECODE_RIU>(),
    Page2Row<STYLECODE_RBIU>(),
};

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

void PaintReaderPage2() {
  SetMockFrame(Program().Colors[HEADER_BTYPE].Foreground);
  for (const page2::Layer& layer : page2::kLayers) PaintLayer(layer);
}

std::span<const SectionElement> ReaderPage2Elements() { return kPage2Elements; }

constexpr SectionPage kPage2{.paint = PaintReaderPage2, .elements = kPage2Elements};

const Section kEditorSection{.id = SectionId::Editor,
                             .name = "EDITOR",
                             .borderType = HEADER_BTYPE,
                             .repaint = PaintReaderMockup,
                             .paint = PaintEditorScreen,
                             .elements = kElements,
                             .second = &kPage2};

void EditEditorColors() { RunSection(kEditorSection); }

}  // namespace tintmill
