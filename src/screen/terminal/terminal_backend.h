// The terminal backend: shows the kit's video memory on a real terminal with
// ncursesw, reads keys from standard input as raw bytes (decoded by the key
// decoder), and turns signals, resizes, stops and a closed terminal into
// things the kit's main flow can act on. ncurses stays behind this header
// (no curses type appears here), so the rest of the program never sees it.
// The colour-pair planning and the other decisions that need no terminal are
// plain functions and classes here, so tests can check them without one.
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
#include "screen/video.h"

namespace screen {

// The curses colour number of a PC colour 0-15: PC and curses number blue and
// red (and so brown/cyan and their bright forms) the other way round.
int CursesColorOf(int pcColor);

// How one PC attribute is drawn: a colour pair and the video attributes.
struct CellLook {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool blank = false;  // a blank stands for the character (its ink is its paper)
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// Plans the colour pairs for PC attributes on a terminal with `colors`
// colours and `pairs` colour pairs (COLORS and COLOR_PAIRS; 0 colours: no
// colour at all). With 16 colours and room for all 128 foreground/background
// combinations every one gets a fixed pair up front. With 8 colours a bright
// foreground is bold of its dark colour and pairs are defined as they are
// needed; a pair whose definition the terminal refuses is never used, and
// when pairs run out the one unused longest that no cell in view shows is
// redefined (redefining a pair in view would recolour those cells).
class ColourPairs {
 public:
  // Defines a pair (curses colour numbers); false when the terminal refused.
  using InitPair = std::function<bool(int pair, int fg, int bg)>;

  ColourPairs(int colors, int pairs, InitPair init);

  // The look of a PC attribute; may define or redefine a pair.
  CellLook LookOf(uint8_t attr);
  // A cell in view took up (delta 1) or gave up (-1) a pair.
  void CountInView(int pair, int delta);
  // The screen was cleared: no pair is in view.
  void ForgetView();

  bool Fixed() const { return fixed_; }
  // The pair defined for curses colours fg on bg, or 0.
  int PairOf(int fg, int bg) const;

 private:
  struct Slot {
    int fg = -1, bg = -1;
    int64_t lastUse = 0;
    int inView = 0;
  };
  bool Define(int pair, int fg, int bg);
  int Allocate(int fg, int bg);

  int colors_;
  int limit_;  // pairs 1 .. limit_ - 1 may be defined
  int next_ = 1;  // the lowest pair never defined
  bool fixed_ = false;
  int64_t tick_ = 0;
  std::vector<Slot> slots_;
  int index_[16][16] = {};  // [fg][bg] -> pair
  InitPair init_;
};

// The lines shown instead of the screen while the terminal is smaller than
// 80x25, each cut to the terminal's width.
std::vector<std::string> TooSmallMessage(int cols, int rows);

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
  // Makes SIGPIPE and SIGXFSZ ignored for the whole run, so a failed write
  // is reported as an error instead of killing the program.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  bool StartSession() override;
  void EndSession() override;
  bool InSession() const override;
  void Present(const Video& video) override;
  std::optional<Key> WaitKey(int timeoutMs) override;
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
