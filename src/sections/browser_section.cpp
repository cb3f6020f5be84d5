// Painting the nodelist lookup mock-up and running the browser section.
#include "sections/browser_section.h"

#include <string>

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/browser_layout.h"
#include "sections/editor_section.h"

namespace tintmill {

namespace {

using namespace browser_layout;

// Puts text into a line that stands on the screen from column lineCol, at column col.
void Place(std::string& line, int lineCol, int col, std::string_view text) {
  line.replace(static_cast<size_t>(col - lineCol), text.size(), text);
}

std::string DetailLine(int row) {
  std::string line(screen::kCols, ' ');
  for (const PlacedText& t : kDetailTexts)
    if (t.row == row) Place(line, 1, t.col, t.text);
  return line;
}

// A list row, written from kListCol inside the frame.
std::string ListLine(const ListRow& r) {
  std::string line(kListWidth, ' ');
  Place(line, kListCol, kAddressCol, r.address);
  Place(line, kListCol, kTextCol, r.text);
  return line;
}

// Each element stores every key and repaints its part from the stored set.
// clang-format off
constexpr SectionElement kElements[] = {
    {.element = MENU_BORDER, .label = kBlankLabel<MENU_BORDER>, .afterRuns = PaintLookupFrame, .colorAfterKey = true, .storeEachKey = true},
    {.element = MENU_TITLE, .label = kBlankLabel<MENU_TITLE>, .afterRuns = PaintLookupFrame, .colorAfterKey = true, .storeEachKey = true},
    {.element = MENU_WINDOW, .label = kBlankLabel<MENU_WINDOW>, .afterRuns = PaintLookupList, .colorAfterKey = true, .storeEachKey = true},
    {.element = MENU_SELECTOR, .label = kBlankLabel<MENU_SELECTOR>, .afterRuns = PaintLookupList, .colorAfterKey = true, .storeEachKey = true},
    {.element = MENU_HIGHLIGHT, .label = kBlankLabel<MENU_HIGHLIGHT>, .afterRuns = PaintLookupList, .colorAfterKey = true, .storeEachKey = true},
};
// clang-format on

void PaintBackdrop() {
  PaintReaderMockup();
  PaintLookupFrame();
  PaintLookupList();
}

}  // namespace

void PaintLookupFrame() {
  SelectFrameChars(MENU_BTYPE);
  {
    const PaintAs border(MENU_BORDER);
    screen::DrawFrame(kLookupFrame, border.attr, border.attr, "");
  }
  screen::DrawFrameHeader(kLookupFrame, PaintAs(MENU_TITLE).attr, " Lookup: " + std::string(kPersonAddress) + " ");
}

void PaintLookupList() {
  for (int row : {kNameRow, kAddressRow}) screen::WriteText({row, 1}, DetailLine(row), PaintAs(MENU_WINDOW).attr);
  int row = kFirstListRow;
  for (const ListRow& r : kListRows) {
    screen::WriteText({row, kListCol}, ListLine(r), PaintAs(row == kSelectedRow ? MENU_SELECTOR : MENU_WINDOW).attr);
    ++row;
  }
  screen::WriteChars(kBottomLineAt, kBottomLineText);
  screen::SetAttrs({kHighlightRun.top, kHighlightRun.left}, kHighlightRun.Width(), PaintAs(MENU_HIGHLIGHT).attr);
}

const Section kBrowserSection{.id = SectionId::Browse,
                              .name = "BROWSE",
                              .borderType = MENU_BTYPE,
                              .repaint = PaintLookupFrame,
                              .paint = PaintBackdrop,
                              .elements = kElements};

void EditBrowserColors() { RunSection(kBrowserSection); }

}  // namespace tintmill
