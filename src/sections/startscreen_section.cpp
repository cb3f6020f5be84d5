// The startscreen section over its table of elements. The logo's
// three layers overlap, so their editors store every key and repaint the
// whole logo from the stored colours.
#include "sections/startscreen_section.h"

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "screen/kit.h"
#include "sections/area_layout.h"
#include "sections/start_screens.h"
#include "sections/startscreen_layout.h"
#include "state/state.h"

namespace tintmill {

namespace {

void SelectBragFrameChars() { SelectFrameChars(BRAG_BTYPE); }

void DrawFramesInEditedColour() { DrawStartFrames(Program().Edit.Attr); }

void PaintStartShadows() {
  uint8_t attr = Program().Edit.Attr;
  for (const screen::Rect& box : start_layout::kShadowedBoxes) screen::DrawShadow(box, attr);
  // Without the notice these cells are background, which must keep its colour.
  if (Program().NoticeOpen) screen::DrawShadow(kNoticeArea, attr);
}

const SectionElement kSection[] = {
    {.element = BACKGROUND_WINDOW,
     .label = kColonLabel<BACKGROUND_WINDOW>,
     .runs = start_layout::kBackground,
     .entry = SelectBragFrameChars},
    {.element = BRAG_BORDER,
     .label = kColonLabel<BRAG_BORDER>,
     .runs = start_layout::kSeparatorRun,
     .afterRuns = DrawFramesInEditedColour},
    {.element = BRAG_WINDOW, .label = kColonLabel<BRAG_WINDOW>, .runs = start_layout::kBragWindowRuns},
    {.element = SHADOW,
     .label = kColonLabel<SHADOW>,
     .entry = OpenGlobalNotice,
     .exit = CloseGlobalNotice,
     .afterRuns = PaintStartShadows},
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
    area_layout::kStatusWindowElement,
};

}  // namespace

const Section kStartSection{.id = SectionId::Start,
                            .name = "START",
                            .borderType = BRAG_BTYPE,
                            .repaint = RedrawStartFrames,
                            .elements = kSection};

void EditStartscreenColors() { RunSection(kStartSection); }

void RedrawStartFrames() {
  SelectFrameChars(BRAG_BTYPE);
  DrawStartFrames(EntryAttr(BRAG_BORDER));
}

}  // namespace tintmill
