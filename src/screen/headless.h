// The headless backend: no terminal. Keys come from a script in a readable
// notation ("<F1><Down>x<Esc>", "<wait 1500ms>"), time from a test clock that
// moves only when a wait or a poll moves it, and every tone is recorded.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"

namespace screen {

// One step of a key script: a key, a mouse click, or a pause of the test clock.
struct ScriptStep {
  Key key;
  int waitMs = 0;      // > 0: a pause, not a key
  bool click = false;  // a click of the left button at `at`, not a key
  Pos at{};
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// Parses the script notation: plain characters stand for themselves (UTF-8,
// converted to code page 437); <Enter> <Esc> <Space> <Tab> <Bksp> <Up> <Down>
// <Left> <Right> <PgUp> <PgDn> <Home> <End> <Ins> <Del> <F1>..<F10> <C-F5> <S-Tab>
// <C-a>..<C-z> <A-a>..<A-z> <lt> (a literal '<'), <0xNN> (a raw character),
// <0:NN> (an extended key with scan code NN), <wait Nms>, <click R,C> (a
// click of the left mouse button on row R, column C). Throws
// std::invalid_argument on a malformed token.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);
// The notation of a script; ParseKeyScript(FormatKeyScript(s)) == s.
std::string FormatKeyScript(const std::vector<ScriptStep>& steps);

// Raised when a scenario runs past its test-time budget; what() holds the
// screen dump and the rest of the script.
struct HeadlessTimeout : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessBackend : public Backend {
 public:
  // The clock starts at startMs after midnight (12:34:56.000 by default).
  explicit HeadlessBackend(std::string_view script = {}, int64_t startMs = (12 * 3600 + 34 * 60 + 56) * 1000LL);

  // Appends keys to the script.
  void Type(std::string_view script);

  bool StartSession() override;
  void EndSession() override;
  bool InSession() const override { return inSession_; }
  void Present(const Video& video) override;
  std::optional<Key> WaitKey(int timeoutMs) override;
  std::optional<Pos> TakeClick() override;
  void Delay(int ms, bool keyEnds) override;
  int64_t NowMs() override { return now_; }
  void PlayTones(std::span<const Tone> tones) override;
  int FreeMemoryKiB() override { return 512; }

  // Test controls and readings.
  void SetNoTerminal(bool none) { noTerminal_ = none; }
  void SetBudgetMs(int64_t ms) { budgetMs_ = ms; }
  void SetPollStepMs(int ms) { pollStepMs_ = ms; }
  int64_t ElapsedMs() const { return now_ - startMs_; }
  const std::vector<Tone>& Tones() const { return tones_; }
  const std::vector<int>& Delays() const { return delays_; }
  // The text of the screen last presented when each tone sequence began:
  // what the user saw as it rang.
  const std::vector<std::string>& ShownAtTones() const { return shownAtTones_; }
  int Presents() const { return presents_; }
  int SessionStarts() const { return sessionStarts_; }
  bool ScriptDone() const;
  std::string RemainingScript() const;

 private:
  void Advance(int64_t ms);
  // The time until the next key may be taken, or -1 when the script is empty.
  int64_t ReleaseIn();

  // The front step, taken: a key is returned; a click is kept for TakeClick.
  std::optional<Key> Take();

  std::deque<ScriptStep> script_;
  std::optional<Pos> click_;
  int64_t startMs_;
  int64_t now_;
  int64_t releaseAt_;  // keys after a pause wait until this time
  int64_t budgetMs_ = 60000;
  int pollStepMs_ = 1;
  bool inSession_ = false;
  bool noTerminal_ = false;
  int presents_ = 0;
  int sessionStarts_ = 0;
  std::vector<Tone> tones_;
  std::vector<int> delays_;
  Video shown_;
  std::vector<std::string> shownAtTones_;
};

}  // namespace screen
