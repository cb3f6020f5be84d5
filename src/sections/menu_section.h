// The menu colours section: GoldED's "Mark What?" menu over the reader
// mock-up, and the walk through its ASK elements and SHADOW.
#pragma once
#include "editor/section.h"

namespace tintmill {

extern const Section kMenuSection;
// The "MENU" section: paints its mock-up, then returns when the user presses Esc.
void EditMenuColors();
// The "Mark What?" menu in the stored colours.
void PaintMarkWhatMenu();
// The Enter action's redraw: the menu's frame and title with ASK BTYPE's characters.
void RedrawMarkWhatFrame();

}  // namespace tintmill
