// The pseudo-terminal of the in-process benchmarks.
#include "support/pty_screen.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "support/pty_child.h"

namespace bench {

PtyScreen::PtyScreen(const char* term) {
  if (!tintmill::testing::OpenPty(80, 25, master_, slave_)) throw std::runtime_error("openpty");
  setenv("TERM", term, 1);
  // Text buffered earlier belongs to the real standard output; flushed after the dup2 it would
  // land in the pseudo-terminal and count as sent bytes.
  std::fflush(stdout);
  savedIn_ = dup(0);
  savedOut_ = dup(1);
  dup2(slave_, 0);
  dup2(slave_, 1);
  reader_ = std::thread([this] { ReadLoop(); });
}

PtyScreen::~PtyScreen() {
  // Flushed while descriptor 1 is still the slave, so leftovers don't mix into the printed
  // figures.
  std::fflush(stdout);
  dup2(savedIn_, 0);
  dup2(savedOut_, 1);
  close(savedIn_);
  close(savedOut_);
  stop_ = true;
  // The loop notices stop_ after at most about one 5 ms poll; the master stays open until the
  // thread that polls it has ended.
  reader_.join();
  close(slave_);
  close(master_);
}

void PtyScreen::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the next round sends the rest.
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) throw std::runtime_error("write to the pty");
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void PtyScreen::ReadLoop() {
  char buf[65536];
  while (!stop_) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, 5) <= 0) continue;
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    received_.append(buf, static_cast<size_t>(n));
    total_ += static_cast<size_t>(n);
  }
}

std::string PtyScreen::TakeSettled() {
  std::fflush(stdout);
  // The kernel hands the slave's output to the master side a moment later:
  // nothing new for 30 ms means all of it has come.
  size_t seen = total_;
  auto quietSince = std::chrono::steady_clock::now();
  // Each arrival restarts the wait: if the last bytes come at 12 ms, the call returns at about 42
  // ms.
  while (std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(30)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (total_ != seen) {
      seen = total_;
      quietSince = std::chrono::steady_clock::now();
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  out.swap(received_);
  return out;
}

}  // namespace bench
