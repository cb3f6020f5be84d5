// What the program asks of terminfo: whether the terminal TERM names can
// carry the full-screen session (asked before ncurses starts, whose newterm
// gives no reason when it fails), and the control strings and glyphs the
// cell encoder sends. Kept apart from the backend because term.h defines a
// macro for every capability name.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "screen/terminal/cell_encoder.h"
#include "screen/terminal/terminal_backend.h"

namespace screen {

// None when TERM names a terminal whose cursor can be moved; else the cause.
std::optional<NoSessionCause> CheckTerminalType();

// A terminfo string of the terminal ncurses set up, its parameters filled
// in, without the padding marks ($<5>) that only tputs understands; empty
// when the terminal lacks it.
std::string Cap(const char* name, std::initializer_list<int> params = {});

// The control strings and glyphs the cell encoder sends, for the terminal
// ncurses set up.
TermStrings ReadTermStrings(int colors);

}  // namespace screen
