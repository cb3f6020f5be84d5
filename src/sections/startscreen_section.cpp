// The startscreen section over its table of element editors. The logo's
// three layers overlap, so their editors store every key and repaint the
// whole logo from the stored colours.
#include "sections/startscreen_section.h"

#include "model/colorset.h"
#include "sections/area_section.h"
#include "editor/element_editor.h"
#include "state/state.h"
#include "sections/menu_layout.h"
#include "sections/start_layout.h"
#include "sections/start_screens.h"

namespace tintmill {

namespace {

void SelectBragFrameChars() { SelectFrameChars(BRAG_BTYPE); }

void DrawFramesInEditedColour() { DrawStartFrames(Program().Edit.Attr); }

// The menu section shows no notice: SHADOW's cells are all on its own mock-up.
void OpenNoticeOutsideMenu() {
  if (Program().SectionName != "MENU") OpenGlobalNotice();
}

void PaintSectionShadow() {
  const std::string& section = Program().SectionName;
  if (section == "START") PaintStartShadows();
  if (section == "MENU") PaintMenuShadow();
}

constexpr ElementEditor kShadowEditor{.element = SHADOW,
                                      .label = kColonLabel<SHADOW>,
                                      .entry = OpenNoticeOutsideMenu,
                                      .exit = CloseGlobalNotice,
                                      .afterRuns = PaintSectionShadow};

const ElementEditor kSection[] = {
    {.element = BACKGROUND_WINDOW,
     .label = kColonLabel<BACKGROUND_WINDOW>,
     .runs = start_layout::kBackground,
     .entry = SelectBragFrameChars},
    {.element = BRAG_BORDER,
     .label = kColonLabel<BRAG_BORDER>,
     .runs = start_layout::kSeparatorRun,
     .afterRuns = DrawFramesInEditedColour},
    {.element = BRAG_WINDOW, .label = kColonLabel<BRAG_WINDOW>, .runs = start_layout::kBragWindowRuns},
    {.element = SHADOW, .label = kColonLabel<SHADOW>, .run = EditShadow},
    {.element = BRAG_HIGHLIGHT,
     .label = kColonLabel<BRAG_HIGHLIGHT>,
     .afterRuns = PaintGoldedLogo,
     .colorAfterKey = true,
     .storeEachKey = true},
    {.element = BRAG_TITLE,
     .label = kColonLabel<BRAG_TITLE>,
     .afterRuns = PaintGoldedLogo,
     .colorAfterKey = true,
     .storeEachKey = true},
    {.element = BRAG_BLOCK,
     .label = kColonLabel<BRAG_BLOCK>,
     .afterRuns = PaintGoldedLogo,
     .colorAfterKey = true,
     .storeEachKey = true},
    {.element = STATUS_WINDOW, .label = kColonLabel<STATUS_WINDOW>, .run = EditStatusWindow},
};

}  // namespace

void EditStartscreenColors() { RunSection("START", kSection); }

void EditShadow() { RunElementEditor(kShadowEditor); }

void PaintStartShadows() {
  uint8_t attr = Program().Edit.Attr;
  ColorRuns(start_layout::kBoxShadows, attr);
  // Without the notice these cells are background, which must keep its colour.
  if (Program().NoticeOpen) ColorRuns(start_layout::kNoticePopupShadow, attr);
}

void PaintMenuShadow() { ColorRuns(menu_layout::kShadow, Program().Edit.Attr); }

void RedrawStartFrames() {
  SelectFrameChars(BRAG_BTYPE);
  DrawStartFrames(EntryAttr(BRAG_BORDER));
}

}  // namespace tintmill
