// The ERROR box start-up shows when there is no colour file to read.
#pragma once

namespace tintmill {

// Explains that the built-in colours are used and waits for a key.
void ShowColorFileMissing();

}  // namespace tintmill
