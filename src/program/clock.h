// The running clock on row 25 and the key waits that keep it running.
#pragma once
#include <cstdint>

#include "screen/pos.h"

namespace tintmill {

// Where the clock stands: HH:MM:SS.
constexpr screen::Rect kClockField{25, 72, 25, 79};

// Writes the time of day as HH:MM:SS into the clock field, characters only.
void ShowClock();
// Keeps the clock running until a key is waiting; the key is not taken.
void WaitForKeyWithClock();
// Keeps the clock running until a key is waiting, then reads one character
// of the key stream.
uint8_t ReadKeyWithClock();

}  // namespace tintmill
