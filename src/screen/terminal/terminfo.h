// Whether the terminal TERM names can carry the full-screen session, asked
// of terminfo before ncurses starts (whose newterm gives no reason when it
// fails). Kept apart from the backend because term.h defines a macro for
// every capability name.
#pragma once
#include <optional>

#include "screen/terminal/terminal_backend.h"

namespace screen {

// None when TERM names a terminal whose cursor can be moved; else the cause.
std::optional<NoSessionCause> CheckTerminalType();

}  // namespace screen
