// Painting the "Mark What?" menu and running the menu section over its table.
#include "sections/menu_section.h"

#include "editor/element_editor.h"
#include "editor/section.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/editor_section.h"
#include "sections/menu_layout.h"

namespace tintmill {

namespace {

// The frame's cells are ASK BORDER's, the title's ASK TITLE's.
void DrawMenuFrame(uint8_t frameAttr, uint8_t titleAttr) {
  const screen::Rect& f = menu_layout::kFrame;
  {
    const screen::PaintOwner border(ASK_BORDER);
    screen::DrawFrame(f, frameAttr, frameAttr, "");
  }
  const screen::PaintOwner title(ASK_TITLE);
  screen::DrawFrameHeader(f, titleAttr, menu_layout::kTitle);
}

void RestoreHotLetters() { ColorRuns(menu_layout::kHotLetters, PaintAs(ASK_HIGHLIGHT).attr); }

void DrawFrameInEditedColour() { DrawMenuFrame(Program().Edit.Attr, EntryAttr(ASK_TITLE)); }
void DrawTitleInEditedColour() { DrawMenuFrame(EntryAttr(ASK_BORDER), Program().Edit.Attr); }

// The items are written again, characters and all, so the hot letters
// need their own colour back after them.
void WriteItemsInEditedColour() {
  WriteTexts(menu_layout::kOtherItems, Program().Edit.Attr);
  RestoreHotLetters();
}

// The menu section shows no notice: SHADOW's cells are all on its own mock-up.
void PaintShadowInEditedColour() { screen::DrawShadow(menu_layout::kFrame, Program().Edit.Attr); }

void PaintBackdrop() {
  PaintReaderMockup();
  PaintMarkWhatMenu();
}

// clang-format off
const SectionElement kSection[] = {
    {.element = ASK_BORDER, .label = kColonLabel<ASK_BORDER>, .afterRuns = DrawFrameInEditedColour},
    {.element = ASK_TITLE, .label = kColonLabel<ASK_TITLE>, .afterRuns = DrawTitleInEditedColour},
    {.element = ASK_WINDOW, .label = kColonLabel<ASK_WINDOW>, .afterRuns = WriteItemsInEditedColour},
    {.element = ASK_HIGHLIGHT, .label = kColonLabel<ASK_HIGHLIGHT>, .runs = menu_layout::kHotLetters, .colorAfterKey = true},
    {.element = ASK_SELECTOR, .label = kColonLabel<ASK_SELECTOR>, .runs = menu_layout::kSelectorRun, .colorAfterKey = true},
    {.element = SHADOW, .label = kColonLabel<SHADOW>, .afterRuns = PaintShadowInEditedColour},
};
// clang-format on

}  // namespace

void PaintMarkWhatMenu() {
  SelectFrameChars(ASK_BTYPE);
  DrawMenuFrame(EntryAttr(ASK_BORDER), EntryAttr(ASK_TITLE));
  WriteTexts(menu_layout::kSelectedItem, PaintAs(ASK_SELECTOR).attr);
  WriteTexts(menu_layout::kOtherItems, PaintAs(ASK_WINDOW).attr);
  RestoreHotLetters();
  screen::DrawShadow(menu_layout::kFrame, PaintAs(SHADOW).attr);
}

void RedrawMarkWhatFrame() {
  SelectFrameChars(ASK_BTYPE);
  DrawMenuFrame(EntryAttr(ASK_BORDER), EntryAttr(ASK_TITLE));
}

const Section kMenuSection{.id = SectionId::Menu,
                           .name = "MENU",
                           .borderType = ASK_BTYPE,
                           .repaint = RedrawMarkWhatFrame,
                           .paint = PaintBackdrop,
                           .elements = kSection};

void EditMenuColors() { RunSection(kMenuSection); }

}  // namespace tintmill
