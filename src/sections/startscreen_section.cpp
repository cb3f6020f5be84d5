// The start screens and the startscreen section. The program's own start
// screen and the mock-up of GoldED's are painted by one painter from the
// working colour set; the own one counts down once at start-up, GoldED's is
// the canvas of the section. The logo's three layers overlap, so their
// editors store every key and repaint the whole logo from the stored colours.
#include "sections/startscreen_section.h"

#include <string>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/startscreen_layout.h"

namespace tintmill {

namespace {

using namespace startscreen_layout;

// Each layer of the logo over the one before.
void PaintLogo(const ScreenTexts& screenTexts) {
  WriteTexts(kBlockLayer, PaintAs(BRAG_BLOCK).attr);
  WriteTexts(kBand, PaintAs(BRAG_HIGHLIGHT).attr);
  WriteTexts(screenTexts.title, PaintAs(BRAG_TITLE).attr);
}

void PaintStartScreen(const ScreenTexts& screenTexts) {
  screen::ClearScreen();
  SelectFrameChars(BRAG_BTYPE);
  FillRuns(kShadedRows, screen::glyphs::kShade, PaintAs(BACKGROUND_WINDOW).attr);
  {
    const PaintAs shadow(SHADOW);
    for (const screen::Rect& box : kShadowedBoxes) screen::DrawShadow(box, shadow.attr);
  }
  PaintLogo(screenTexts);
  {
    const PaintAs border(BRAG_BORDER);
    DrawStartFrames(border.attr);
    WriteTexts(kSeparator, border.attr);
  }
  WriteTexts(screenTexts.windowTexts, PaintAs(BRAG_WINDOW).attr);
  PaintStatusRow(screenTexts.bar);
}

// Nine down to zero, one step each time the clock's seconds change; every
// pass redraws the clock and the wait between passes sleeps.
void CountDown() {
  int count = 9;
  int previous = screen::GetTime().second;
  for (;;) {
    ShowClock();
    int seconds = screen::GetTime().second;
    if (seconds != previous) {
      --count;
      previous = seconds;
      screen::WriteChars({kCountdownRow, kCountdownCol}, std::to_string(count));
    }
    if (screen::KeyPressed() || count == 0) break;
    screen::IdleForKey();
  }
  screen::FlushKeyboard();
}

void SelectBragFrameChars() { SelectFrameChars(BRAG_BTYPE); }

void DrawFramesInEditedColour() { DrawStartFrames(Program().Edit.Attr); }

void PaintStartShadows() {
  uint8_t attr = Program().Edit.Attr;
  for (const screen::Rect& box : kShadowedBoxes) screen::DrawShadow(box, attr);
  // Without the notice these cells are background, which must keep its colour.
  if (Program().NoticeOpen) screen::DrawShadow(kNoticeArea, attr);
}

const SectionElement kElements[] = {
    {.element = BACKGROUND_WINDOW,
     .label = kColonLabel<BACKGROUND_WINDOW>,
     .runs = kBackground,
     .entry = SelectBragFrameChars},
    {.element = BRAG_BORDER,
     .label = kColonLabel<BRAG_BORDER>,
     .runs = kSeparatorRun,
     .afterRuns = DrawFramesInEditedColour},
    {.element = BRAG_WINDOW, .label = kColonLabel<BRAG_WINDOW>, .runs = kBragWindowRuns},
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
    kStatusWindowElement,
};

}  // namespace

void DrawStartFrames(uint8_t attr) {
  for (const screen::Rect& box : {kBragBox, kNoticeBox}) screen::DrawFrame(box, attr, attr, "");
}

void PaintGoldedLogo() { PaintLogo(kGoldedScreen); }

void ShowStartScreen() {
  PaintStartScreen(kOwnScreen);
  CountDown();
}

void PaintGoldedStartScreen() { PaintStartScreen(kGoldedScreen); }

void RedrawStartFrames() {
  SelectFrameChars(BRAG_BTYPE);
  DrawStartFrames(PaintAs(BRAG_BORDER).attr);
}

const Section kStartSection{.id = SectionId::Start,
                            .name = "START",
                            .borderType = BRAG_BTYPE,
                            .repaint = RedrawStartFrames,
                            .paint = PaintGoldedStartScreen,
                            .elements = kElements};

void EditStartscreenColors() { RunSection(kStartSection); }

}  // namespace tintmill
