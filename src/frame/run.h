// The way out of every run: whatever ends it (the normal end, an abort, a
// signal, memory running out), the session is left before the console text
// is written and the exit code handed back.
#pragma once
#include <functional>

#include "screen/backend.h"

namespace tintmill {

// Runs the program on the backend and gives its exit code.
int RunToEnd(screen::Backend& backend, const std::function<void()>& run);

}  // namespace tintmill
