// The fatal ends of a failed file operation: the message on standard error,
// the full-screen session left first so that it lands on a normal terminal,
// and the program ended with the DOS I/O error number of the cause. The
// functions of os/ give error numbers; these turn them into the end.
#pragma once
#include <string>
#include <string_view>

namespace tintmill {

// The reason an error number gives, as the messages word it: the errno's
// text, or that of one of os/'s own numbers (kShortFile, kNotRegular, kInUse).
std::string ReasonOf(int err);
// "TINTMILL: OPERATION PATH: REASON" on standard error, then the program ends
// with the DOS I/O error number (a write error for an operation that begins
// with "write"). os::kShortFile names a short record file; os::kNotRegular is
// reported as "open PATH: not a regular file", os::kInUse as "PATH is in use
// by another TINTMILL".
[[noreturn]] void FatalIoError(std::string_view operation, const std::string& path, int err);
// "PATH is not a regular file" (with "Program aborted" when aborted is set)
// on standard error; the program ends with 5.
[[noreturn]] void FatalNotRegular(const std::string& path, bool aborted = false);

}  // namespace tintmill
