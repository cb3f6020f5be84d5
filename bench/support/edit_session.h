// The area section running on the terminal backend over a pseudo-terminal,
// and one edit keystroke taken as the program takes it: the key's bytes
// arrive on the terminal, the element editor's passes read it, and the next
// pass paints and flushes before it waits again.
#pragma once
#include <memory>
#include <string_view>

#include "editor/section.h"
#include "screen/terminal/terminal_backend.h"
#include "support/pty_screen.h"

namespace bench {

// The three elements the benchmarks edit: AREA WINDOW, AREA HIGHLIGHT, STATUS WINDOW.
const tintmill::SectionElement& AreaEditor(std::string_view label);

constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kEnter = "\r";

class EditSession {
 public:
  // Paints the area list, enters the element and waits until the terminal has it all.
  explicit EditSession(const tintmill::SectionElement& editor, const char* term = "xterm-256color");
  ~EditSession();

  void Keystroke(std::string_view keyBytes);
  PtyScreen& Pty() { return pty_; }

 private:
  void PaintPass();

  PtyScreen pty_;
  screen::TerminalBackend backend_;
  const tintmill::SectionElement& editor_;
};

}  // namespace bench
