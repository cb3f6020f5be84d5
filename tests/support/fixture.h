// Test support: a headless screen with a key script, a reset program state
// and a scratch directory that is removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/video.h"
#include "state/state.h"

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

// A headless run: the kit on a headless backend with the given key script
// and a freshly reset program state.
class HeadlessTest : public ::testing::Test, public EndsProgram {
 protected:
  void SetUp() override { Start(""); }
  void Start(const std::string& script) {
    backend_ = std::make_unique<screen::HeadlessBackend>(script);
    screen::UseBackend(backend_.get());
    ResetProgramState();
  }
  screen::HeadlessBackend& Backend() { return *backend_; }
  screen::Video& Screen() { return screen::VideoMemory(); }
  const screen::Cell& Cell(int row, int col) { return Screen().at({row, col}); }
  // The glyphs of a row (or part of one), as UTF-8.
  std::string Row(int row, int first = 1, int last = screen::kCols) {
    return screen::RowText(Screen(), row, first, last);
  }

 private:
  std::unique_ptr<screen::HeadlessBackend> backend_;
};

}  // namespace tintmill::testing
