// The editor colours section: the mock-up of GoldED's message reader (also
// the backdrop of the menu, help, browser and info sections) and the walk
// through the reader's elements; the second page, GoldED+'s reader, and
// the table of the elements it shows besides page 1's.
#pragma once
#include <span>

#include "editor/section.h"

namespace tintmill {

// Paints rows 2 to 25 from the stored colours; row 1 and the cursor stay.
void PaintReaderMockup();
// The editor section's own screen: the reader mock-up on a cleared screen.
void PaintEditorScreen();
// The second page: GoldED+'s reader with every colour GoldED+ reads there,
// rows 2 to 25 from the working colours (an element not set shows what
// GoldED+ gives it); row 1 and the cursor stay.
void PaintReaderPage2();
// The second page's elements, GoldED+'s own (HEADER FROM to STYLECODE
// RBIU), each with the cells it colours.
std::span<const SectionElement> ReaderPage2Elements();
extern const Section kEditorSection;
// The "EDITOR" section: paints its mock-up, then returns when the user presses Esc.
void EditEditorColors();

}  // namespace tintmill
