// The process and its surroundings, on POSIX.
#include "os/process.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "os/files.h"

namespace os {

std::optional<std::string> ExecutableDir() {
  char buf[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  // A path that filled the buffer may have been cut: it is not the path.
  if (n <= 0 || n >= PATH_MAX) return std::nullopt;
  std::string path(buf, static_cast<size_t>(n));
  std::string dir = DirName(path);
  if (dir.empty()) return std::nullopt;
  return dir;
}

std::optional<std::string> GetEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::string CurrentDir() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return ".";
  return buf;
}

bool ChangeDir(const std::string& dir) { return ::chdir(dir.c_str()) == 0; }

std::string HomeDir() {
  if (auto home = GetEnv("HOME")) return *home;
  const passwd* pw = ::getpwuid(::getuid());
  if (pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace os
