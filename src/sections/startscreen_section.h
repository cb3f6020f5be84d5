// The start screens and the startscreen colours section: the program's own
// start screen, shown once at start-up with its countdown, and the mock-up of
// GoldED's, the canvas of the section, with the walk through its elements.
// Both screens are painted from the working colour set.
#pragma once
#include <cstdint>

#include "editor/section.h"

namespace tintmill {

// Paints the own start screen, then waits until a key comes (and is thrown
// away) or the count of nine seconds runs out.
void ShowStartScreen();
// Paints the mock-up of GoldED's start screen and returns at once.
void PaintGoldedStartScreen();
// The logo box of GoldED's start screen, in the stored colours of its three layers.
void PaintGoldedLogo();
// The frames of the brag box and the notice box with the current frame characters.
void DrawStartFrames(uint8_t attr);

extern const Section kStartSection;
// The "START" section: paints the GoldED start-screen mock-up, then returns
// when the user presses Esc.
void EditStartscreenColors();
// The Enter action's redraw: both frames with BRAG BTYPE's characters in BRAG BORDER's colour.
void RedrawStartFrames();

}  // namespace tintmill
