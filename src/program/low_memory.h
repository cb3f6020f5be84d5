// The shutdown for a failed allocation.
#pragma once

namespace tintmill {

// Closes every window and ends the program with the low-memory message.
[[noreturn]] void AbortLowMemory();

}  // namespace tintmill
