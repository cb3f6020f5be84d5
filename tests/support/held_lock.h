// Test support: another session's hold on the data directory. The lock is
// taken on a descriptor of its own, so the program's own lock on the same
// directory, in this process too, waits for it; and a shorter wait, so a
// test sees "in use" in a fraction of a second.
#pragma once
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "files/stored_configs.h"

namespace tintmill::testing {

class HeldDirLock {
 public:
  explicit HeldDirLock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldDirLock() { Release(); }
  HeldDirLock(const HeldDirLock&) = delete;
  HeldDirLock& operator=(const HeldDirLock&) = delete;
  // True while the lock is held (false too when it could not be taken).
  bool Held() const { return held_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_ = false;
  }

 private:
  int fd_;
  bool held_ = false;
};

// The writers' wait for the lock, shortened while one lives.
class ShortLockWait {
 public:
  explicit ShortLockWait(int ms = 100) { SetLockWaitMs(ms); }
  ~ShortLockWait() { SetLockWaitMs(kLockWaitMs); }
  ShortLockWait(const ShortLockWait&) = delete;
  ShortLockWait& operator=(const ShortLockWait&) = delete;
};

}  // namespace tintmill::testing
