// The editor colours section: the mock-up of GoldED's message reader (also
// the backdrop of the menu, help, browser and info sections) and the walk
// through the reader's elements.
#pragma once
#include "editor/section.h"

namespace tintmill {

// Paints rows 2 to 25 from the stored colours; row 1 and the cursor stay.
void PaintReaderMockup();
// The editor section's own screen: the reader mock-up on a cleared screen.
void PaintEditorScreen();
extern const Section kEditorSection;
// The "EDITOR" section: paints its mock-up, then returns when the user presses Esc.
void EditEditorColors();

}  // namespace tintmill
