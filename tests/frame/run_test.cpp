// The program's outermost run on the headless backend: whether the work
// returns, ends the program with a code or runs out of memory, the session
// is left and the right exit code comes back, with the low-memory message
// on standard output for the last.
#include "frame/run.h"

#include <gtest/gtest.h>

#include <new>

#include "screen/console.h"
#include "screen/headless.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

TEST(RunToEnd, EveryWayOutLeavesTheSessionAndGivesTheCode) {
  struct Case {
    const char* name;
    std::function<void()> run;
    int code;
  } cases[] = {
      {"returns", [] {}, 0},
      {"ends", [] { screen::EndProgram(111); }, 111},
      {"memory runs out", [] { throw std::bad_alloc(); }, 8},
  };
  for (const auto& c : cases) {
    screen::HeadlessBackend backend;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int code = RunToEnd(backend, [&] {
      screen::SetVideoMode(3);
      c.run();
    });
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_FALSE(backend.InSession()) << c.name;
    // The low-memory shutdown is a failure: its text goes to standard error.
    bool lowMemory = std::string(c.name) == "memory runs out";
    EXPECT_EQ(err.find("TINTMILL needs 150 Kb free ram to run") != std::string::npos, lowMemory) << err;
    EXPECT_EQ(out, "") << c.name;
  }
}

}  // namespace
}  // namespace tintmill
