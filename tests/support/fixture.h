// Test support: the one headless fixture (a headless screen with a key
// script, a reset program state, and the screen as it was at each key),
// a scratch directory that is removed afterwards, and a few text helpers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/section.h"
#include "program/state.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/video.h"

namespace tintmill::testing {

// The glyphs of a UTF-8 text, one string each.
inline std::vector<std::string> SplitGlyphs(std::string_view utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    size_t len = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.emplace_back(utf8.substr(i, len));
    i += len;
  }
  return out;
}

// n copies of a (UTF-8) text.
inline std::string Repeat(std::string_view text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// A scratch directory, removed with everything in it when it goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The directory with a trailing '/'.
  std::string Path() const { return path_.string() + "/"; }
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Runs f, which must end the program; gives the exit code.
struct EndsProgram {
  template <typename F>
  static int ExitCodeOf(F f) {
    try {
      f();
    } catch (const screen::ProgramEnd& end) {
      return end.code;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
  }
};

// A headless backend that keeps a copy of the screen as it was when each
// key of the script arrived, so a test can look at a window while it
// waited, after it has closed. A test may also look at the program itself
// then (atEachKey), and at every screen presented (onPresent).
class ShotBackend : public screen::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    auto key = HeadlessBackend::WaitKey(timeoutMs);
    if (key) {
      shots.push_back(screen::VideoMemory());
      if (atEachKey) atEachKey();
    }
    return key;
  }
  void Present(const screen::Video& video) override {
    HeadlessBackend::Present(video);
    if (onPresent) onPresent(video);
  }
  std::vector<screen::Video> shots;  // one per key taken from the script
  std::function<void()> atEachKey;
  std::function<void(const screen::Video&)> onPresent;
};

// Joins keys with a pause before each, so every key arrives after the
// program has flushed the keyboard and begun to wait (and each shot shows
// the screen that key answered).
inline std::string Paced(std::initializer_list<const char*> keys) {
  std::string script;
  for (const char* k : keys) script += std::string("<wait 100ms>") + k;
  return script;
}

// A headless run: the kit on a headless backend with the given key script
// and a freshly reset program state; the screen now, and as it was when
// each key arrived.
class HeadlessTest : public ::testing::Test, public EndsProgram {
 protected:
  void SetUp() override { Start(""); }
  // The kit lets go of the backend before it goes.
  ~HeadlessTest() override { screen::UseBackend(nullptr); }
  // A new run of the script, the program state reset (every colour 0).
  void Start(const std::string& script) {
    backend_ = std::make_unique<ShotBackend>(script);
    screen::UseBackend(backend_.get());
    ResetProgramState();
    SetCurrentSection(nullptr);
  }
  // The same in the default colours.
  void Begin(const std::string& script) {
    Start(script);
    SetDefaultColors();
  }
  ShotBackend& Backend() { return *backend_; }
  screen::Video& Screen() { return screen::VideoMemory(); }
  const screen::Cell& Cell(int row, int col) { return Screen().at({row, col}); }
  // The glyphs of a row (or part of one), as UTF-8.
  std::string Row(int row, int first = 1, int last = screen::kCols) {
    return screen::RowText(Screen(), row, first, last);
  }
  // The screen when key i (from 0) arrived.
  const screen::Video& Shot(size_t i) {
    if (i >= backend_->shots.size()) {
      ADD_FAILURE() << "no key " << i << " arrived";
      static screen::Video empty;
      return empty;
    }
    return backend_->shots[i];
  }
  // The glyphs of part of a row of a screen, as UTF-8.
  static std::string Text(const screen::Video& v, int row, int first, int last) {
    return screen::RowText(v, row, first, last);
  }
  // Every attribute of the n cells from (row, col) equals attr.
  static ::testing::AssertionResult AttrsAre(const screen::Video& v, int row, int col, int n, uint8_t attr) {
    for (int c = col; c < col + n; ++c)
      if (v.at({row, c}).attr != attr) {
        char what[64];
        std::snprintf(what, sizeof what, "row %d col %d: attr 0x%02X, expected 0x%02X", row, c, v.at({row, c}).attr,
                      attr);
        return ::testing::AssertionFailure() << what;
      }
    return ::testing::AssertionSuccess();
  }
  // The two screens agree above the clock row.
  static ::testing::AssertionResult SameAboveClock(const screen::Video& a, const screen::Video& b) {
    for (int row = 1; row < screen::kRows; ++row)
      for (int col = 1; col <= screen::kCols; ++col)
        if (a.at({row, col}) != b.at({row, col}))
          return ::testing::AssertionFailure() << "the screens differ at row " << row << " col " << col;
    return ::testing::AssertionSuccess();
  }

 private:
  std::unique_ptr<ShotBackend> backend_;
};

}  // namespace tintmill::testing
