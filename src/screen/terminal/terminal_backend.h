// The terminal backend: shows the kit's video memory on a real terminal with
// ncursesw, reads keys from standard input as raw bytes (decoded by the key
// decoder), and turns signals, resizes, stops and a closed terminal into
// things the kit's main flow can act on. ncurses stays behind this header
// (no curses type appears here), so the rest of the program never sees it.
// The decisions that need no terminal are plain functions here and in
// cell_encoder.h, so tests can check them without one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/terminal/cell_encoder.h"
#include "screen/video.h"

namespace screen {

// The lines shown instead of the screen while the terminal is smaller than
// 80x25, each cut to the terminal's width.
std::vector<std::string> TooSmallMessage(int cols, int rows);

// xterm's window-size request (CSI 8 ; rows ; columns t), which terminals
// without it ignore.
std::string WindowSizeRequest(int rows, int cols);

// Why no full-screen session could be started, and the line that says so.
enum class NoSessionCause {
  InputNotTerminal,
  OutputNotTerminal,
  TermUnset,
  TermUnknown,
  NoTerminfo,
  NoCursorAddressing
};
std::string NoSessionMessage(NoSessionCause cause, std::string_view term);

// MemAvailable of /proc/meminfo in KiB, or -1 when the text has none.
long MemAvailableKiB(std::string_view meminfo);
// The status lines' free-memory figure: at most three digits.
int FreeMemoryFigure(long availableKiB);

// The terminal backend. One may run a session at a time. main() creates it
// and hands it to screen::UseBackend; nothing else needs calling: the
// session starts when the kit sets video mode 3, and its signal handling is
// installed with it and removed when it ends.
class TerminalBackend : public Backend {
 public:
  // Installs the handling of the fatal signals (os/fatal_signals.h) for
  // the whole run, its first step giving the terminal back.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  bool StartSession() override;
  std::string WhyNoSession() const override;
  void EndSession() override;
  bool InSession() const override;
  void Present(const Video& video) override;
  std::optional<Key> WaitKey(int timeoutMs) override;
  std::optional<Pos> TakeClick() override;
  void Delay(int ms, bool keyEnds) override;
  int64_t NowMs() override;
  void PlayTones(std::span<const Tone> tones) override;
  int FreeMemoryKiB() override;
  int PendingSignal() override;

  // Leaves the session of whichever terminal backend runs one, restoring the
  // terminal; for fatal paths. Runs at exit and on std::terminate as well.
  static void EndActiveSession();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace screen
