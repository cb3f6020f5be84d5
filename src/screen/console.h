// The console: the text the program leaves in the user's terminal after the
// full-screen session (the exit banner, abort messages, the CHOOSE report).
// Text placed at a position of the DOS screen becomes line `row` of the
// output, reached with column - 1 blanks; it is written out as lines in the
// console's charset (UTF-8 unless the locale names another).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/pos.h"

namespace screen {

void ResetConsole();
// The text colour of console output.
void SetTextAttr(uint8_t attr);
uint8_t TextAttr();
// Starts the console output afresh (the DOS "clear screen"; the user's
// terminal itself is never cleared).
void ConsoleClear();
// Makes the console an error report: it is written to standard error.
void ConsoleToErrors();
bool ConsoleIsErrors();
void ConsoleGoto(Pos at);
int ConsoleRow();
// Writes text at the console cursor in the text colour (or attr) and moves the cursor on.
void ConsoleWrite(std::string_view cp437);
void ConsoleWrite(std::string_view cp437, uint8_t attr);
// Writes a host string (a path, say) or a stored name (code page 437) as
// messages show them (see console_text.h).
void ConsoleWriteHost(std::string_view host);
void ConsoleWriteName(std::string_view cp437, uint8_t attr);
// Writes text, then moves to the start of the next line.
void ConsoleWriteLn(std::string_view cp437 = {});
// The flex write of the kit, onto the console.
void ConsoleFlexWrite(Pos at, std::string_view text, const std::array<uint8_t, 4>& attrs);

// The console as UTF-8 lines; with colour, attributes become ANSI escapes.
std::string RenderConsole(bool colour);
// Writes the console to standard output, or standard error for an error
// report (colour when that is a terminal and NO_COLOR is unset), and empties it.
void FlushConsole();

}  // namespace screen
