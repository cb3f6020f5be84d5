// Painting the progress box mock-up, its animation and the info section.
#include "sections/info_section.h"

#include <string>

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/state.h"
#include "screen/glyphs.h"
#include "screen/kit.h"
#include "sections/editor_section.h"
#include "sections/info_layout.h"

namespace tintmill {

namespace {

using namespace info_layout;

// Draws the progress box over the reader mock-up and animates it while the section is idle. Each
// idle step advances Program().DeleteCounter, from which PaintDeleteProgress works out both the
// bar's length and the count. Drawing the box, the empty track and the progress separately lets an
// element or a step repaint just its own part.
constexpr uint8_t kTrack = screen::glyphs::kLightShade;
constexpr uint8_t kBar = screen::glyphs::kFullBlock;
constexpr int kLastStep = 490;  // the bar is full; one step later it starts again
constexpr int kStepMs = 5;

// Each element stores every key and repaints its part from the stored set.
// clang-format off
constexpr SectionElement kElements[] = {
    {.element = INFO_BORDER, .label = kBlankLabel<INFO_BORDER>, .afterRuns = PaintDeletingBox, .colorAfterKey = true, .storeEachKey = true},
    {.element = INFO_WINDOW, .label = kBlankLabel<INFO_WINDOW>, .afterRuns = PaintDeleteTrack, .colorAfterKey = true, .storeEachKey = true},
    {.element = INFO_TITLE, .label = kBlankLabel<INFO_TITLE>, .afterRuns = PaintDeletingBox, .colorAfterKey = true, .storeEachKey = true},
};
// clang-format on

void PaintBackdrop() {
  // The mock-up also writes the status line, so painting it later would wipe out the box's texts
  // there.
  PaintReaderMockup();
  PaintDeletingBox();
  PaintDeleteTrack();
}

}  // namespace

void PaintDeletingBox() {
  SelectFrameChars(INFO_BTYPE);
  {
    // The block ends this PaintAs before the one for INFO_TITLE is made.
    const PaintAs border(INFO_BORDER);
    screen::DrawFrame(kInfoBox, border.attr, border.attr, "");
  }
  screen::DrawFrameHeader(kInfoBox, PaintAs(INFO_TITLE).attr, "DELETING");
  screen::WriteChars(kTitleMarkAt, kTitleMark);
  screen::DrawShadow(kInfoShadowCaster, PaintAs(SHADOW).attr);
  screen::WriteChars(kStatusLabelAt, kStatusLabel);
  screen::WriteChars({kStatusBlank.top, kStatusBlank.left},
                     std::string(static_cast<size_t>(kStatusBlank.Width()), ' '));
}

void PaintDeleteTrack() {
  screen::FillCells({kProgressTrack.top, kProgressTrack.left}, kProgressTrack.Width(), kTrack,
                    PaintAs(INFO_WINDOW).attr);
}

void StepDeleteAnimation() {
  // A reference, so the count outlives the call and the bar resumes where it stopped.
  int& counter = Program().DeleteCounter;
  if (counter > kLastStep) {
    // PaintDeleteProgress never clears cells, so the full bar has to be wiped here. Step 491 is
    // still painted before this reset, and 491 / 10 keeps it within the 49 cells.
    counter = 0;
    PaintDeleteTrack();
  }
  screen::Delay(kStepMs, true);
  ++counter;
  PaintDeleteProgress(counter);
}

void PaintDeleteProgress(int step) {
  screen::FillCells({kProgressTrack.top, kProgressTrack.left}, step / 10, kBar, PaintAs(INFO_WINDOW).attr);
  // The blank erases the second digit when the count drops from 37 to 0 on restart.
  screen::WriteChars(kCountAt, std::to_string(step / 13) + " ");
}

const Section kInfoSection{.id = SectionId::Info,
                           .name = "INFO",
                           .borderType = INFO_BTYPE,
                           .repaint = PaintDeletingBox,
                           .idle = StepDeleteAnimation,
                           .paint = PaintBackdrop,
                           .elements = kElements,
                           .live = kAnimatedCells};

void EditInfoColors() { RunSection(kInfoSection); }

}  // namespace tintmill
