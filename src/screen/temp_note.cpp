// The noted temporary file.
#include "screen/temp_note.h"

#include <climits>
#include <csignal>
#include <cstring>

namespace screen {
namespace {

char g_path[PATH_MAX];
volatile sig_atomic_t g_noted = 0;

}  // namespace

void NoteTempFile(const char* path) {
  g_noted = 0;
  // The flag is already 0 here, so a null path or one too long for the buffer with its ending zero
  // leaves nothing noted.
  if (path == nullptr || std::strlen(path) >= sizeof g_path) return;
  std::memcpy(g_path, path, std::strlen(path) + 1);
  g_noted = 1;
}

const char* NotedTempFile() { return g_noted ? g_path : nullptr; }

}  // namespace screen
