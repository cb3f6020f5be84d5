// The terminal's key decoder: turns the bytes a terminal sends (plain
// characters, UTF-8, and the escape sequences of xterm, the Linux console,
// rxvt, screen and tmux) into the DOS key stream the program reads. It reads
// through a small byte-source seam so that it needs no terminal and tests can
// feed it byte strings; the terminal backend feeds it from standard input.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/pos.h"

namespace screen {

// Where the decoder's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte, waiting up to timeoutMs for it (0: only what is already
  // there; negative: as long as it takes); -1 when none came in time.
  virtual int GetByte(int timeoutMs) = 0;
  // Puts a byte back: the next GetByte returns it.
  virtual void Unget(uint8_t byte) = 0;
};

// A byte source over a script of bytes that arrive at given times of a
// simulated clock, so waits and timeouts need no real time.
class ScriptedByteSource : public ByteSource {
 public:
  ScriptedByteSource() = default;
  // The bytes arrive at once (at the current time).
  explicit ScriptedByteSource(std::string_view bytes);
  // Appends bytes that arrive afterMs after the previous ones.
  void Add(std::string_view bytes, int afterMs = 0);
  int GetByte(int timeoutMs) override;
  void Unget(uint8_t byte) override;
  bool Empty() const { return pending_.empty() && back_.empty(); }
  int64_t NowMs() const { return now_; }

 private:
  struct Arrival {
    int64_t at;
    uint8_t byte;
  };
  std::deque<Arrival> pending_;
  std::vector<uint8_t> back_;  // put back, the last one first
  int64_t now_ = 0;
  int64_t lastAt_ = 0;
};

// The wait after a lone Esc before it counts as the Esc key: ESCDELAY (in
// milliseconds, as ncurses reads it) when set to a number, else 25.
int EscDelayFromEnv();
// The same rule on a given ESCDELAY value (nullptr: unset).
int EscDelayFrom(const char* value);

// What the terminal's terminfo entry names F1-F4 (kf1-kf4) and Delete
// (kdch1): an unmodified CSI P, Q, R or S, which terminals disagree on, is
// read as the key terminfo names with it, and as no key where it names none.
struct TerminfoKeys {
  std::string kf[4];
  std::string kdch1;
};

enum class DecodeStatus {
  NoInput,  // no byte came in time
  Key,      // a key was decoded
  Nothing,  // bytes were consumed that stand for no DOS key
  Click,    // a press of the left mouse button (an SGR mouse report) at `at`
};

struct Decoded {
  DecodeStatus status = DecodeStatus::NoInput;
  Key key;
  Pos at{};  // where a click landed: the terminal's row and column, from 1
};

// Reads one key's worth of bytes: waits up to timeoutMs for the first byte;
// the bytes of a sequence that follow it are waited for escDelayMs each.
// An SGR mouse report (CSI < b ; x ; y M or m) gives a Click for a press of
// the left button and Up or Down for the wheel; releases, motion, the other
// buttons and broken reports give Nothing. Other mouse reports, focus
// events, unknown sequences and characters without a code page 437 code are
// consumed whole and give Nothing.
Decoded DecodeKey(ByteSource& source, int timeoutMs, int escDelayMs, const TerminfoKeys& names = {});

// Decodes every key of a scripted source, however late its bytes arrive;
// for tests and tools.
std::vector<Key> DecodeAll(ScriptedByteSource& source, int escDelayMs = 25);

// The DOS scan code of Alt with a key (a letter of either case, a digit,
// - = and the punctuation of the enhanced keyboard), or 0 when DOS has none.
uint8_t AltScanOf(uint8_t ascii);

}  // namespace screen
