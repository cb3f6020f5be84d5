// The two start screens: the program's own, shown once at start-up with its
// countdown, and the mock-up of GoldED's, the canvas of the startscreen
// colours section. Both are painted from the working colour set.
#pragma once
#include <cstdint>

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

}  // namespace tintmill
