// The checked standard output.
#include "screen/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace screen {
namespace {

int g_failure = 0;  // the errno of the first write that failed; -1 when it is not known

}  // namespace

void FlushStandardOutput() {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return;
  if (g_failure == 0) g_failure = errno ? errno : -1;
}

void WriteStandardOutput(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && g_failure == 0) g_failure = errno ? errno : -1;
  FlushStandardOutput();
}

int FinishStandardOutput(int code) {
  FlushStandardOutput();
  if (g_failure == 0) return code;
  std::string line = "tintmill: write error on standard output: ";
  line += g_failure > 0 ? std::strerror(g_failure) : "unknown error";
  line += '\n';
  std::fputs(line.c_str(), stderr);
  g_failure = 0;
  std::clearerr(stdout);
  return code == 0 ? 1 : code;
}

}  // namespace screen
