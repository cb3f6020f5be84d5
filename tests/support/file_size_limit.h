// Test support: a file-size limit for the process (it binds root too), so
// writes fail with EFBIG as on a full disk; SIGXFSZ is ignored meanwhile.
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace tintmill::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace tintmill::testing
