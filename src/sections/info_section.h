// The info colours section: GoldED's "DELETING" progress box over the reader
// mock-up, its bar filling while the section waits for keys, with INFO
// BORDER, INFO WINDOW and INFO TITLE edited in turn.
#pragma once

namespace tintmill {

// The "INFO" section; returns when the user presses Esc.
void EditInfoColors();
// The box's frame, title, top-edge mark and shadow, and the bottom-line texts.
void PaintDeletingBox();
// The empty progress track in INFO WINDOW's stored colour.
void PaintDeleteTrack();
// One step of the animation: a 5 ms wait that a key ends, then the bar and
// the count from DeleteCounter, which lives for the whole run.
void StepDeleteAnimation();
// One key step: the animation runs on every poll; Enter moves INFO BTYPE on
// and redraws the box.
void InfoKeyStep();

}  // namespace tintmill
