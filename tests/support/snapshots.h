// Test support: a headless run that keeps a copy of the screen as it was
// when each key of the script arrived, so tests can look at a window while
// it waits, after it has closed.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/colorset.h"
#include "screen/console.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/video.h"
#include "state/state.h"
#include "support/fixture.h"

namespace tintmill::testing {

class SnapshotBackend : public screen::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::optional<screen::Key> WaitKey(int timeoutMs) override {
    auto key = HeadlessBackend::WaitKey(timeoutMs);
    if (key) shots.push_back(screen::VideoMemory());
    return key;
  }
  std::vector<screen::Video> shots;  // one per key taken from the script
};

// Joins keys with a pause before each, so every key arrives after the
// program has flushed the keyboard and begun to wait.
inline std::string Paced(std::initializer_list<const char*> keys) {
  std::string script;
  for (const char* k : keys) script += std::string("<wait 100ms>") + k;
  return script;
}

class SnapshotTest : public ::testing::Test, public EndsProgram {
 protected:
  void SetUp() override { Start(""); }
  void Start(const std::string& script) {
    backend_ = std::make_unique<SnapshotBackend>(script);
    screen::UseBackend(backend_.get());
    ResetProgramState();
    SetDefaultColors();
  }
  SnapshotBackend& Backend() { return *backend_; }
  // The screen when key i (from 0) arrived.
  const screen::Video& Shot(size_t i) {
    if (i >= backend_->shots.size()) {
      ADD_FAILURE() << "no key " << i << " arrived";
      static screen::Video empty;
      return empty;
    }
    return backend_->shots[i];
  }
  const screen::Video& Now() { return screen::VideoMemory(); }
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
  std::unique_ptr<SnapshotBackend> backend_;
};

// The pop-up tests: a snapshot run in colours that tell the pop-up elements
// apart, in text mode 3.
class PopupTest : public SnapshotTest {
 protected:
  // The attributes of the colours UseTestColors gives.
  static constexpr uint8_t kWindow = 0x1F, kBorder = 0x1E, kTitle = 0x1C, kSelector = 0x70, kHighlight = 0x9B,
                           kHighlightNoBlink = 0x1B, kShadow = 0x08;
  static constexpr uint8_t kAskWindow = 0x47, kAskBorder = 0x4A, kAskTitle = 0x4E, kAskHighlight = 0x4F;

  void Run(const std::string& script) {
    Start(script);
    UseTestColors();
    screen::SetVideoMode(3);
  }
  static void UseTestColors() {
    ColorSet& c = Program().Colors;
    c[MENU_WINDOW] = {15, 1, 0};
    c[MENU_BORDER] = {14, 1, 0};
    c[MENU_TITLE] = {12, 1, 0};
    c[MENU_SELECTOR] = {0, 7, 0};
    c[MENU_HIGHLIGHT] = {11, 1, 1};  // blinking
    c[SHADOW] = {8, 0, 0};
    c[ASK_WINDOW] = {7, 4, 0};
    c[ASK_BORDER] = {10, 4, 0};
    c[ASK_TITLE] = {14, 4, 0};
    c[ASK_HIGHLIGHT] = {15, 4, 0};
  }
};

}  // namespace tintmill::testing
