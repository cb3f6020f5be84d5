// The help colours section: GoldED's area-list help window over the reader
// mock-up, with HELP BORDER and HELP WINDOW edited in turn.
#pragma once
#include "editor/section.h"

namespace tintmill {

extern const Section kHelpSection;
// The "HELP" section: paints its mock-up, then returns when the user presses Esc.
void EditHelpColors();
// The window's frame, its shadow and the "ESC" mark, from the stored colours.
void PaintHelpWindow();
// The sixteen text lines in HELP WINDOW's stored colour.
void PaintHelpText();

}  // namespace tintmill
