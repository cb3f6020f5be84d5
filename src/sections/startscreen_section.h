// The startscreen colours section: the walk through the elements of the
// GoldED start-screen mock-up.
#pragma once
#include "editor/section.h"

namespace tintmill {

extern const Section kStartSection;
// The "START" section; expects the GoldED start-screen mock-up on screen
// and returns when the user presses Esc.
void EditStartscreenColors();
// The Enter action's redraw: both frames with BRAG BTYPE's characters in BRAG BORDER's colour.
void RedrawStartFrames();

}  // namespace tintmill
