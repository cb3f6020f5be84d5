// Asking terminfo about the terminal TERM names.
#include "screen/terminal/terminfo.h"

#define screen curses_screen
#include <curses.h>
#include <term.h>
#undef screen

#include <cstdlib>

namespace screen {

std::optional<NoSessionCause> CheckTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return NoSessionCause::TermUnset;
  int err = 0;
  // With a place for the error, setupterm reports instead of ending the program.
  if (setupterm(term, 1, &err) != OK) return err == 0 ? NoSessionCause::TermUnknown : NoSessionCause::NoTerminfo;
  char* cup = tigetstr("cup");
  // A hard-copy terminal, or one without cursor addressing (TERM=dumb),
  // would show the screen as scrambled lines.
  bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!addressable) return NoSessionCause::NoCursorAddressing;
  return std::nullopt;
}

}  // namespace screen
