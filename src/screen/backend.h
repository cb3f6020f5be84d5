// The platform seam: what the screen kit needs from a terminal (or from a
// test). The terminal backend runs on ncursesw; the headless backend runs
// a key script against a test clock. Program code never sees which one runs.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "screen/pos.h"
#include "screen/video.h"

namespace screen {

// One key of the DOS key stream: a plain key has its CP437 code in ch; a
// cursor or function key has ch 0 and its PC scan code in scan.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

struct Tone {
  int freq = 0;  // Hz
  int ms = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Enters the full-screen session; false when there is no terminal for it.
  virtual bool StartSession() = 0;
  // After StartSession failed: one line naming the cause.
  virtual std::string WhyNoSession() const { return "TINTMILL needs a terminal to run in"; }
  // Leaves the session and puts the terminal back as it was. Safe to repeat.
  virtual void EndSession() = 0;
  virtual bool InSession() const = 0;

  // Shows the video memory (cells, cursor). Sends only what changed.
  virtual void Present(const Video& video) = 0;

  // Waits up to timeoutMs (0 polls) for a key and returns it if one came.
  // Returns early, without a key, when a terminating signal arrived.
  virtual std::optional<Key> WaitKey(int timeoutMs) = 0;

  // A click that came instead of a key: when WaitKey gave no key, the place
  // of the mouse click it read, if one came (taken: a second call gives none).
  virtual std::optional<Pos> TakeClick() { return std::nullopt; }

  // Waits ms milliseconds; a key ends the wait early when keyEnds is set
  // (the key is kept for the next WaitKey).
  virtual void Delay(int ms, bool keyEnds) = 0;

  // Milliseconds since local midnight.
  virtual int64_t NowMs() = 0;

  // One tone sequence (a beep).
  virtual void PlayTones(std::span<const Tone> tones) = 0;

  // The free-memory figure of the status lines, in KiB.
  virtual int FreeMemoryKiB() = 0;

  // A terminating signal (SIGINT, SIGTERM, SIGHUP) that arrived, or 0.
  virtual int PendingSignal() { return 0; }
};

}  // namespace screen
