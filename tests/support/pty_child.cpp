// The child on a pseudo-terminal: forkpty, then poll and read on the master
// side; the child is killed and reaped if the test or benchmark leaves it.
#include "support/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace tintmill::testing {
namespace {

// Runs a function in a forked child on a pseudo-terminal and drives the master side from the
// parent. All output passes through the ReadSome that takes milliseconds, which appends it and
// notes the time; the public readers differ in when they stop. The process id, the master
// descriptor and the reaped flag record what is still owned, and the destructor releases only
// that.
constexpr auto kLongest = std::chrono::seconds(20);  // what a test waits at most for the child

winsize SizeOf(int cols, int rows) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(cols);
  ws.ws_row = static_cast<unsigned short>(rows);
  return ws;
}

}  // namespace

bool OpenPty(int cols, int rows, int& master, int& slave) {
  winsize ws = SizeOf(cols, rows);
  return ::openpty(&master, &slave, nullptr, nullptr, &ws) == 0;
}

PtyChild::PtyChild(const char* term, int cols, int rows, const std::function<int()>& body) {
  winsize ws = SizeOf(cols, rows);
  // Returns 0 in the child and -1 on failure, which leaves Started() false. The child leaves
  // through _exit, so it never returns into the test runner or runs its exit handlers.
  pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ == 0) {
    ::setenv("TERM", term, 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::_exit(body());
  }
}

PtyChild::~PtyChild() {
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

// A write may take only part of the bytes, so the rest is sent again until none is left.
bool PtyChild::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool PtyChild::InputTaken() {
  // O_NOCTTY keeps this terminal from becoming the controlling terminal of the test process.
  int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
  if (slave < 0) return false;
  auto deadline = Clock::now() + kLongest;
  // Starts above zero so that a failing first ioctl does not pass for an empty queue.
  int queued = 1;
  while (::ioctl(slave, FIONREAD, &queued) == 0 && queued > 0 && Clock::now() < deadline) ::usleep(1000);
  ::close(slave);
  return queued == 0;
}

size_t PtyChild::ReadUntil(const std::string& needle, size_t from) {
  auto deadline = Clock::now() + kLongest;
  while (true) {
    // Searches before reading, so text that came earlier is found at once. Each search starts
    // again at from, which also finds a needle split between two reads.
    size_t at = out_.find(needle, from);
    if (at != std::string::npos) return at + needle.size();
    if (!ReadSome(deadline)) return std::string::npos;
  }
}

std::string PtyChild::ReadUntilQuiet(int quietMs, int firstMs) {
  size_t before = out_.size();
  if (ReadSome(firstMs))
    while (ReadSome(quietMs)) {
    }
  return out_.substr(before);
}

void PtyChild::ReadToEnd() {
  auto deadline = Clock::now() + kLongest;
  while (ReadSome(deadline)) {
  }
}

void PtyChild::CloseMaster() {
  ::close(master_);
  master_ = -1;
}

int PtyChild::Wait(long* peakKiB) {
  int status = 0;
  rusage usage{};
  ::wait4(pid_, &status, 0, &usage);
  // Keeps the destructor from signalling a process id that the system may have given to another
  // process.
  reaped_ = true;
  if (peakKiB) *peakKiB = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PtyChild::ReadSome(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A negative timeout would make poll wait without end, so a passed deadline must not reach it.
  return left > 0 && ReadSome(static_cast<int>(left));
}

bool PtyChild::ReadSome(int timeoutMs) {
  if (master_ < 0) return false;
  pollfd fd{master_, POLLIN, 0};
  if (::poll(&fd, 1, timeoutMs) <= 0) return false;
  char buf[65536];
  ssize_t n = ::read(master_, buf, sizeof buf);
  // On Linux, reading the master fails once the child's side is closed, so an error here is also
  // the normal end of output.
  if (n <= 0) return false;
  out_.append(buf, static_cast<size_t>(n));
  lastRead_ = Clock::now();
  return true;
}

}  // namespace tintmill::testing
