// The info colours section: GoldED's "DELETING" progress box over the reader
// mock-up, its bar filling while the section waits for keys, with INFO
// BORDER, INFO WINDOW and INFO TITLE edited in turn.
#pragma once
#include "editor/section.h"

namespace tintmill {

// While it waits for a key the section runs the animation.
extern const Section kInfoSection;
// The "INFO" section: paints its mock-up, then returns when the user presses Esc.
void EditInfoColors();
// The box's frame, title, top-edge mark and shadow, and the bottom-line texts.
void PaintDeletingBox();
// The empty progress track in INFO WINDOW's stored colour.
void PaintDeleteTrack();
// One step of the animation: a 5 ms wait that a key ends, then the bar and
// the count from DeleteCounter, which lives for the whole run.
void StepDeleteAnimation();
// The bar and the count as step (1..490) of the animation leaves them, at once.
void PaintDeleteProgress(int step);

}  // namespace tintmill
