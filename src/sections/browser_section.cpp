// Painting the nodelist lookup mock-up and GoldED+'s message list, and
// running the browser section.
#include "sections/browser_section.h"

#include <string>

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/browser_layout.h"
#include "sections/editor_section.h"
#include "sections/page_bar.h"

namespace tintmill {

namespace {

using namespace browser_layout;

std::string DetailLine(int row) {
  std::string line(screen::kCols, ' ');
  for (const PlacedText& t : kDetailTexts)
    if (t.row == row) PlaceText(line, 1, t.col, t.text);
  return line;
}

// A list row, written from kListCol inside the frame.
std::string ListLine(const ListRow& r) {
  std::string line(kListWidth, ' ');
  PlaceText(line, kListCol, kAddressCol, r.address);
  PlaceText(line, kListCol, kTextCol, r.text);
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

// The message list's page bar: its arrows show the edited colour reversed.
void ReverseListPageBarArrows() { ColorPageBarArrows(msglist::kPageBar, Program().Edit.Attr); }

// clang-format off
constexpr SectionElement kListElements[] = {
    {.element = MENU_UNREAD, .label = kColonLabel<MENU_UNREAD>, .runs = msglist::kUnreadRuns},
    {.element = MENU_UNREADHIGH, .label = kColonLabel<MENU_UNREADHIGH>, .runs = msglist::kUnreadHighRuns},
    {.element = MENU_UNSENT, .label = kColonLabel<MENU_UNSENT>, .runs = msglist::kUnsentRuns},
    {.element = MENU_UNSENTHIGH, .label = kColonLabel<MENU_UNSENTHIGH>, .runs = msglist::kUnsentHighRuns},
    {.element = MENU_PAGEBAR, .label = kColonLabel<MENU_PAGEBAR>, .runs = msglist::kPageBarRuns, .afterRuns = ReverseListPageBarArrows},
    {.element = MENU_NOSELECT, .label = kColonLabel<MENU_NOSELECT>, .runs = msglist::kNoSelectRuns},
    {.element = MENU_BORDER, .label = kColonLabel<MENU_BORDER>, .runs = msglist::kBorderRuns},
    {.element = MENU_TITLE, .label = kColonLabel<MENU_TITLE>, .runs = msglist::kTitleRuns},
    {.element = MENU_WINDOW, .label = kColonLabel<MENU_WINDOW>, .runs = msglist::kWindowRuns},
    {.element = MENU_SELECTOR, .label = kColonLabel<MENU_SELECTOR>, .runs = msglist::kSelectorRuns},
    {.element = MENU_HIGHLIGHT, .label = kColonLabel<MENU_HIGHLIGHT>, .runs = msglist::kHighlightRuns},
};
// clang-format on

// A message's row, columns 2 to 79, in code page 437.
std::string MessageLine(const msglist::MessageRow& m) {
  using namespace msglist;
  constexpr int first = 2;
  std::string line(78, ' ');
  PlaceNumber(line, first, kNumberEnd, m.number);
  if (m.bookmark) line[kMarkCol - first] = static_cast<char>(screen::glyphs::kPointerLeft);
  PlaceText(line, first, kFromCol, m.from.substr(0, kNameWidth));
  PlaceText(line, first, kToCol, m.to.substr(0, kNameWidth));
  PlaceText(line, first, kSubjectCol, m.subject.substr(0, kSubjectWidth));
  PlaceText(line, first, kWrittenCol, m.written);
  return line;
}

// The characters of the list and of the pop-up over it, in the frame
// characters of MENU BTYPE.
void WriteMessageListChars() {
  using namespace msglist;
  SelectFrameChars(MENU_BTYPE);
  screen::DrawFrame(kFrame, 0x07, 0x07, "");
  WriteTextChars(kTitleTexts);
  WriteTextChars(kBottomText);
  int row = kFirstRow;
  for (const MessageRow& m : kMessageRows) screen::WriteChars({row++, 2}, MessageLine(m));
  screen::DrawFrame(kMenuFrame, 0x07, 0x07, "");
  WriteTextChars(kMenuTitleText);
  WriteTextChars(kMenuItems);
}

// Over a cleared screen, so that nothing of the screen before it (the
// message list's "²" in column 1 of the status row, the reader's second
// page) stays where the reader mock-up writes no character.
void PaintBackdrop() {
  PaintEditorScreen();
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

void PaintMessageListPage() {
  WriteMessageListChars();
  PaintPlusStatusRow(msglist::kStatusTexts);
  for (const SectionElement& e : kListElements) ColorRuns(e.runs, PaintAs(e.element).attr);
  const PaintAs bar(MENU_PAGEBAR);
  PaintPageBar(msglist::kPageBar, bar.attr);
}

std::span<const SectionElement> MessageListPageElements() { return kListElements; }

// Page 2's walk: GoldED+'s four list colours, its page bar and MENU
// NOSELECT, the table's first six rows; the rows after them are page 1's
// elements where they show on this page.
constexpr SectionPage kPage2{.paint = PaintMessageListPage,
                             .elements = std::span<const SectionElement>(kListElements).first(6)};

const Section kBrowserSection{.id = SectionId::Browse,
                              .name = "BROWSE",
                              .borderType = MENU_BTYPE,
                              .repaint = PaintLookupFrame,
                              .paint = PaintBackdrop,
                              .elements = kElements,
                              .second = &kPage2};

void EditBrowserColors() { RunSection(kBrowserSection); }

}  // namespace tintmill
