// The headless backend and its key-script notation.
#include "screen/headless.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <utility>

#include "screen/cp437.h"
#include "screen/dos_keys.h"
#include "screen/kit.h"

namespace screen {
namespace {

// Turns key-script text into steps and back, and plays the steps against a simulated clock. Type
// parses text and appends it to script_; WaitKey and Delay ask ReleaseIn how long the front step
// is still held back, and WaitKey then has Take remove it. A click yields no key from WaitKey and
// stays in click_ until TakeClick collects it. WaitKey, Delay and PlayTones spend time through
// Advance, which throws once the budget is exceeded. Parsing and printing share one table of named
// keys.
const std::map<std::string, Key>& NamedKeys() {
  using namespace keys;
  constexpr uint8_t kX = kExtended;
  // clang-format off
  static const std::map<std::string, Key> named = {
      {"Enter", {kEnter, 0}}, {"Esc", {kEsc, 0}},     {"Space", {kSpace, 0}},  {"Tab", {kTab, 0}},
      {"Bksp", {kBackspace, 0}}, {"Up", {kX, kUp}},   {"Down", {kX, kDown}},   {"Left", {kX, kLeft}},
      {"Right", {kX, kRight}}, {"PgUp", {kX, kPgUp}}, {"PgDn", {kX, kPgDn}},   {"Home", {kX, kHome}},
      {"End", {kX, kEnd}},    {"Ins", {kX, kIns}},    {"Del", {kX, kDel}},     {"F1", {kX, kF1}},
      {"F2", {kX, kF2}},      {"F3", {kX, kF3}},      {"F4", {kX, kF4}},       {"F5", {kX, kF5}},
      {"F6", {kX, kF6}},      {"F7", {kX, kF7}},      {"F8", {kX, kF8}},       {"F9", {kX, kF9}},
      {"F10", {kX, kF10}},    {"C-F5", {kX, kCtrlF5}}, {"S-Tab", {kX, kShiftTab}}, {"lt", {'<', 0}},
  };
  // clang-format on
  return named;
}

// The DOS scan codes of Alt+letter, a to z.
constexpr uint8_t kAltLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

Key ParseToken(const std::string& t) {
  const auto& named = NamedKeys();
  if (auto it = named.find(t); it != named.end()) return it->second;
  // Ctrl+letter is the letter's place in the alphabet: <C-a> gives 1 and <C-z> gives 26.
  if (t.size() == 3 && t[0] == 'C' && t[1] == '-' && std::islower(static_cast<unsigned char>(t[2])))
    return Key{static_cast<uint8_t>(t[2] - 'a' + 1), 0};
  // The letter indexes the scan table: <A-c> takes entry 2, scan code 46.
  if (t.size() == 3 && t[0] == 'A' && t[1] == '-' && std::islower(static_cast<unsigned char>(t[2])))
    return Key{0, kAltLetter[t[2] - 'a']};
  if (t.size() == 4 && t.rfind("0x", 0) == 0) return Key{static_cast<uint8_t>(std::stoi(t.substr(2), nullptr, 16)), 0};
  if (t.size() > 2 && t.rfind("0:", 0) == 0) return Key{0, static_cast<uint8_t>(std::stoi(t.substr(2)))};
  throw std::invalid_argument("unknown key token <" + t + ">");
}

}  // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '<') {
      size_t end = script.find('>', i + 1);
      if (end == std::string_view::npos) throw std::invalid_argument("unclosed '<' in key script");
      std::string token(script.substr(i + 1, end - i - 1));
      i = end + 1;
      if (token.rfind("wait ", 0) == 0) {
        std::string amount = token.substr(5);
        if (amount.size() < 3 || amount.substr(amount.size() - 2) != "ms")
          throw std::invalid_argument("a wait is written <wait Nms>");
        steps.push_back(ScriptStep{Key{}, std::stoi(amount.substr(0, amount.size() - 2))});
        continue;
      }
      if (token.rfind("click ", 0) == 0) {
        int row = 0, col = 0;
        char tail = 0;
        // The extra %c detects trailing text: "5,10" converts two fields and passes, "5,10x"
        // converts three and is refused.
        if (std::sscanf(token.c_str() + 6, "%d,%d%c", &row, &col, &tail) != 2)
          throw std::invalid_argument("a click is written <click ROW,COL>");
        steps.push_back(ScriptStep{Key{}, 0, true, Pos{row, col}});
        continue;
      }
      steps.push_back(ScriptStep{ParseToken(token), 0});
      continue;
    }
    // One UTF-8 character.
    size_t len = 1;
    auto c = static_cast<unsigned char>(script[i]);
    // The lead byte gives the length of the character: 0xC3 starts two bytes, 0xE2 three. ASCII
    // keeps the length 1.
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    std::string ch = Cp437(script.substr(i, len));
    i += len;
    steps.push_back(ScriptStep{Key{static_cast<uint8_t>(ch[0]), 0}, 0});
  }
  return steps;
}

std::string FormatKeyScript(const std::vector<ScriptStep>& steps) {
  std::string out;
  for (const ScriptStep& step : steps) {
    if (step.waitMs > 0) {
      out += "<wait " + std::to_string(step.waitMs) + "ms>";
      continue;
    }
    if (step.click) {
      out += "<click " + std::to_string(step.at.row) + "," + std::to_string(step.at.col) + ">";
      continue;
    }
    std::string name;
    // A space is printed as itself, so its name is skipped here; '<' would open a token and gets
    // its name just below. Named keys win over the Ctrl form, so Ctrl+M comes out as <Enter>.
    for (const auto& [n, k] : NamedKeys())
      if (k == step.key && n != "lt" && n != "Space") name = n;
    if (step.key == Key{'<', 0}) name = "lt";
    if (!name.empty()) {
      out += "<" + name + ">";
    } else if (step.key.ch == keys::kExtended) {
      std::string alt;
      for (int l = 0; l < 26; ++l)
        if (kAltLetter[l] == step.key.scan) alt = std::string("A-") + static_cast<char>('a' + l);
      out += alt.empty() ? "<0:" + std::to_string(step.key.scan) + ">" : "<" + alt + ">";
    } else if (step.key.ch >= 1 && step.key.ch <= 26 && step.key.ch != keys::kBackspace && step.key.ch != keys::kTab &&
               step.key.ch != keys::kEnter) {
      out += std::string("<C-") + static_cast<char>('a' + step.key.ch - 1) + ">";
    } else if (step.key.ch < 32 || step.key.ch == 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<0x%02X>", step.key.ch);
      out += hex;
    } else {
      AppendUtf8(out, GlyphOf(step.key.ch));
    }
  }
  return out;
}

HeadlessBackend::HeadlessBackend(std::string_view script, int64_t startMs)
    : startMs_(startMs), now_(startMs), releaseAt_(startMs) {
  Type(script);
}

// The whole text is parsed before the first step is appended, so a malformed token throws and
// leaves script_ unchanged.
void HeadlessBackend::Type(std::string_view script) {
  for (const ScriptStep& step : ParseKeyScript(script)) script_.push_back(step);
}

bool HeadlessBackend::StartSession() {
  if (noTerminal_) return false;
  inSession_ = true;
  ++sessionStarts_;
  return true;
}

void HeadlessBackend::EndSession() { inSession_ = false; }

void HeadlessBackend::Present(const Video& video) {
  ++presents_;
  shown_ = video;
}

bool HeadlessBackend::ScriptDone() const { return script_.empty(); }

std::string HeadlessBackend::RemainingScript() const {
  return FormatKeyScript(std::vector<ScriptStep>(script_.begin(), script_.end()));
}

// Pauses at the front are consumed here and added to releaseAt_, so asking again does not restart
// them. A pause counts from now, or from the end of one still running: at 1000, waits of 500 and
// 200 ms set releaseAt_ to 1700 and give 700; at 1200 the answer is 500.
int64_t HeadlessBackend::ReleaseIn() {
  while (!script_.empty() && script_.front().waitMs > 0) {
    releaseAt_ = std::max(releaseAt_, now_) + script_.front().waitMs;
    script_.pop_front();
  }
  if (script_.empty()) return -1;
  return std::max<int64_t>(0, releaseAt_ - now_);
}

void HeadlessBackend::Advance(int64_t ms) {
  now_ += ms;
  // Using up the budget exactly is still allowed; the clock has already moved when this throws.
  if (now_ - startMs_ > budgetMs_) {
    std::string what = "headless scenario ran past its budget of " + std::to_string(budgetMs_) +
                       " ms of test time\nscreen:\n" + DumpText(VideoMemory()) + "script left: " + RemainingScript() +
                       "\n";
    throw HeadlessTimeout(what);
  }
}

// Needs a non-empty script with no pause in front, which a ReleaseIn result of 0 or more ensures.
// A click gives no key, and replaces an earlier one not yet collected.
std::optional<Key> HeadlessBackend::Take() {
  ScriptStep step = script_.front();
  script_.pop_front();
  if (!step.click) return step.key;
  click_ = step.at;
  return std::nullopt;
}

// The exchange empties click_, so a click is reported once.
std::optional<Pos> HeadlessBackend::TakeClick() { return std::exchange(click_, std::nullopt); }

std::optional<Key> HeadlessBackend::WaitKey(int timeoutMs) {
  int64_t in = ReleaseIn();
  if (in == 0) return Take();
  // A poll that finds nothing ready still costs pollStepMs_, so a polling loop reaches the next
  // key or the budget instead of spinning forever on a still clock.
  if (timeoutMs <= 0) {
    Advance(pollStepMs_);
    return std::nullopt;
  }
  // With 300 ms to go, a timeout of 500 moves the clock 300 and takes the step; a timeout of 200
  // moves it 200 and leaves 100 for the next call.
  if (in > 0 && in <= timeoutMs) {
    Advance(in);
    return Take();
  }
  Advance(timeoutMs);
  return std::nullopt;
}

void HeadlessBackend::Delay(int ms, bool keyEnds) {
  // The requested length is recorded, even if a key cuts the delay short.
  delays_.push_back(ms);
  if (keyEnds) {
    int64_t in = ReleaseIn();
    // The step that ends the delay is not taken; it stays in front for the next WaitKey.
    if (in >= 0 && in < ms) {
      Advance(in);
      return;
    }
  }
  Advance(ms);
}

void HeadlessBackend::PlayTones(std::span<const Tone> tones) {
  // One dump is stored per call, before any tone moves the clock, so it shows the screen as the
  // sequence starts.
  shownAtTones_.push_back(DumpText(shown_));
  for (const Tone& t : tones) {
    tones_.push_back(t);
    Advance(t.ms);
  }
}

}  // namespace screen
