// The fatal I/O reports: each leaves the full-screen session, writes its text
// on standard error byte for byte (the path quoted) and ends the program with
// the DOS number of its cause.
#include "files/fatal_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "os/files.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;

class FatalIoTest : public HeadlessTest {};

TEST_F(FatalIoTest, EachReportLeavesTheSessionWritesItsTextAndEnds) {
  // Fetched at run time, as the wording belongs to the C library, and copied into strings because
  // strerror may reuse its buffer at the next call.
  const std::string eio = std::strerror(EIO), enoent = std::strerror(ENOENT);
  struct Case {
    const char* name;
    // Held back as a callable: each report ends the program, so it must start inside ExitCodeOf.
    std::function<void()> report;
    std::string text;
    int code;
  } cases[] = {
      {"a short record file", [] { FatalIoError("read", "/x/Tintmill.Res", os::kShortFile); },
       "TINTMILL: read /x/Tintmill.Res: the file is too short\n", 100},
      {"a read error", [] { FatalIoError("read", "/x/f", EIO); }, "TINTMILL: read /x/f: " + eio + "\n", 100},
      {"a write error", [] { FatalIoError("write", "/x/f", EIO); }, "TINTMILL: write /x/f: " + eio + "\n", 101},
      {"a missing file, its path quoted", [] { FatalIoError("read", "/x/a\x1b[2J", ENOENT); },
       "TINTMILL: read /x/a^[[2J: " + enoent + "\n", 2},
      {"no regular file, told as an open", [] { FatalIoError("write", "/x/f", os::kNotRegular); },
       "TINTMILL: open /x/f: not a regular file\n", 5},
      {"the lock held by another session", [] { FatalIoError("lock", "/x/Tintmill.Res", os::kInUse); },
       "/x/Tintmill.Res is in use by another TINTMILL\n", 5},
      {"no regular file", [] { FatalNotRegular("/x/f"); }, "/x/f is not a regular file\n", 5},
      {"no regular file, the update aborted", [] { FatalNotRegular("/x/f\x7f", true); },
       "/x/f^? is not a regular file\nProgram aborted\n", 5},
  };
  for (const Case& c : cases) {
    // A new session for each case, since the report before has left the last one; without it the
    // InSession check below would prove nothing.
    ASSERT_TRUE(Backend().StartSession());
    ::testing::internal::CaptureStderr();
    int code = ExitCodeOf(c.report);
    // This ends the capture too, which must happen before the next case starts another.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.text) << c.name;
    // A failed read or a short file gives 100 and a failed write 101; a missing file gives 2, and
    // a file of the wrong kind or in use gives 5.
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_FALSE(Backend().InSession()) << c.name;
  }
}

}  // namespace
}  // namespace tintmill
