// The running clock on row 25 and the key waits that keep it running.
#pragma once
#include <cstdint>

namespace tintmill {

// Writes the time of day as HH:MM:SS into row 25, columns 72-79, characters only.
void ShowClock();
// Keeps the clock running until a key is waiting; the key is not taken.
void WaitForKeyWithClock();
// Keeps the clock running until a key is waiting, then reads one character
// of the key stream.
uint8_t ReadKeyWithClock();

}  // namespace tintmill
