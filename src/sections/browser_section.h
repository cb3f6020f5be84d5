// The browser colours section: GoldED's nodelist lookup over the reader
// mock-up, with the five MENU elements edited in turn. They are also the
// colours of the program's own pop-ups.
#pragma once
#include "editor/section.h"

namespace tintmill {

extern const Section kBrowserSection;
// The "BROWSE" section: paints its mock-up, then returns when the user presses Esc.
void EditBrowserColors();
// The list's frame and title, from the stored colours.
void PaintLookupFrame();
// The detail lines, the list rows, the highlight and the bottom-line text.
void PaintLookupList();

}  // namespace tintmill
