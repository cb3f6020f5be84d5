// What the program asks of terminfo: whether the terminal can carry the
// full-screen session and, when ncurses cannot start on it (its newterm
// gives no reason), why; and the control strings and glyphs the cell encoder
// sends. Kept apart from the backend because term.h defines a macro for
// every capability name.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "screen/console_text.h"
#include "screen/keydecode.h"
#include "screen/terminal/cell_encoder.h"
#include "screen/terminal/terminal_backend.h"

namespace screen {

// None when TERM names a terminal whose cursor can be moved; else the cause.
// It reads terminfo for TERM by itself and lets it go after.
std::optional<NoSessionCause> CheckTerminalType();

// Whether the cursor of the terminal ncurses set up can be moved: a
// hard-copy terminal, or one without cursor addressing (TERM=dumb), would
// show the screen as scrambled lines.
bool CursorAddressable();

// A terminfo string of the terminal ncurses set up, its parameters filled
// in, without the padding marks ($<5>) that only tputs understands; empty
// when the terminal lacks it.
std::string Cap(const char* name, std::initializer_list<int> params = {});

// The keys the key decoder reads as the terminal's terminfo entry names
// them, for the terminal ncurses set up.
TerminfoKeys ReadTerminfoKeys();

// The control strings and glyphs the cell encoder sends, for the terminal
// ncurses set up and the charset the glyphs are drawn in.
TermStrings ReadTermStrings(int colors, const ConsoleCharset& charset = ConsoleCharset());

}  // namespace screen
