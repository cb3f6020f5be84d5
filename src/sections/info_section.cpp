// Painting the progress box mock-up, its animation and the info section.
#include "sections/info_section.h"

#include <string>

#include "model/colorset.h"
#include "editor/element_editor.h"
#include "state/state.h"
#include "sections/storing_section.h"
#include "screen/glyphs.h"
#include "screen/kit.h"

namespace tintmill {

namespace {

constexpr int kLeft = 15, kTop = 12, kRight = 65, kBottom = 14;
constexpr int kTrackRow = 13, kTrackCol = 16, kTrackCells = 49;
constexpr uint8_t kTrack = screen::glyphs::kLightShade;
constexpr uint8_t kBar = screen::glyphs::kFullBlock;
constexpr int kLastStep = 490;    // the bar is full; one step later it starts again
constexpr int kStepMs = 5;

void CycleInfoBorder() {
  NextBorderType(INFO_BTYPE);
  PaintDeletingBox();
}

constexpr StoringEditor kEditors[] = {
    {INFO_BORDER, kBlankLabel<INFO_BORDER>, PaintDeletingBox},
    {INFO_WINDOW, kBlankLabel<INFO_WINDOW>, PaintDeleteTrack},
    {INFO_TITLE, kBlankLabel<INFO_TITLE>, PaintDeletingBox},
};

void PaintBackdrop() {
  PaintDeletingBox();
  PaintDeleteTrack();
}

}  // namespace

void PaintDeletingBox() {
  SelectFrameChars(INFO_BTYPE);
  screen::DrawFrame(kLeft, kTop, kRight, kBottom, EntryAttr(INFO_BORDER), EntryAttr(INFO_TITLE), "DELETING");
  screen::WriteChars(kTop, 48, "(Not really :-)");
  uint8_t shadow = EntryAttr(SHADOW);
  for (int row = kTop + 1; row <= kBottom + 1; ++row) screen::SetAttrs(row, kRight + 1, 2, shadow);
  screen::SetAttrs(kBottom + 1, kLeft + 1, kRight + 1 - (kLeft + 1) + 1, shadow);
  screen::WriteChars(25, 17, "Deleting");
  screen::WriteChars(25, 41, std::string(20, ' '));
}

void PaintDeleteTrack() { screen::FillCells(kTrackRow, kTrackCol, kTrackCells, kTrack, EntryAttr(INFO_WINDOW)); }

void StepDeleteAnimation() {
  int& counter = Program().DeleteCounter;
  if (counter > kLastStep) {
    counter = 0;
    PaintDeleteTrack();
  }
  screen::Delay(kStepMs, true);
  ++counter;
  screen::FillCells(kTrackRow, kTrackCol, counter / 10, kBar, EntryAttr(INFO_WINDOW));
  screen::WriteChars(25, 32, std::to_string(counter / 13) + " ");
}

void InfoKeyStep() { StoringKeyStep(CycleInfoBorder, StepDeleteAnimation); }

void EditInfoColors() { RunStoringSection({"INFO", PaintBackdrop, InfoKeyStep, kEditors}); }

}  // namespace tintmill
