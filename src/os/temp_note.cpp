// The noted temporary file.
#include "os/temp_note.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>

namespace os {
namespace {

char g_path[PATH_MAX];
volatile sig_atomic_t g_dirfd = AT_FDCWD;
volatile sig_atomic_t g_noted = 0;

}  // namespace

void NoteTempFile(const char* path, int dirfd) {
  // Lowered first, so nullptr or a path too long for g_path with its NUL leaves nothing noted, and
  // a handler that runs during the copy does not act on a half-written name.
  g_noted = 0;
  if (path == nullptr || std::strlen(path) >= sizeof g_path) return;
  std::memcpy(g_path, path, std::strlen(path) + 1);
  g_dirfd = dirfd;
  g_noted = 1;
}

void NoteTempFile(const char* path) { NoteTempFile(path, AT_FDCWD); }

void RemoveNotedTempFile() {
  if (g_noted) unlinkat(g_dirfd, g_path, 0);
}

}  // namespace os
