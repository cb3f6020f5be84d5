// Test and benchmark support: a child process on a pseudo-terminal of its
// own, of a given size and terminal type, and the parent's side of it, as
// a terminal emulator sees it: the bytes it types, what the child sent
// (read until a text comes, until the child has been quiet a while, or to
// the end), and how the child ended and its peak memory. The terminal
// backend's tests and the whole-program benchmarks both run on it.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tintmill::testing {

// Opens a pseudo-terminal of cols x rows (both sides); false when none can
// be had.
bool OpenPty(int cols, int rows, int& master, int& slave);

class PtyChild {
 public:
  using Clock = std::chrono::steady_clock;

  // Runs body in a child on a new pseudo-terminal of cols x rows, with TERM
  // and LC_ALL=C.UTF-8 set; the child ends with body's result.
  PtyChild(const char* term, int cols, int rows, const std::function<int()>& body);
  // A child still running is killed.
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  bool Started() const { return pid_ > 0; }
  int Master() const { return master_; }
  pid_t Pid() const { return pid_; }
  // Everything the child sent so far.
  const std::string& Output() const { return out_; }
  // When the last of it came.
  Clock::time_point LastRead() const { return lastRead_; }

  // Types bytes on the terminal; false when they could not all be written.
  [[nodiscard]] bool Send(std::string_view bytes);
  // Waits until the child has read everything typed to it.
  bool InputTaken();
  // Reads until the output holds needle after position from; gives the
  // position just past it, or npos when it never came (20 s at most).
  size_t ReadUntil(const std::string& needle, size_t from = 0);
  // Reads until the child has sent nothing for quietMs, waiting at most
  // firstMs for the first byte; gives what came meanwhile.
  std::string ReadUntilQuiet(int quietMs, int firstMs);
  // Reads until the child's side is closed (20 s at most).
  void ReadToEnd();
  // Hangs the terminal up, as when its window is closed.
  void CloseMaster();
  // Waits for the child; its exit code (-1 when it did not exit normally),
  // and its peak memory in KiB when asked.
  int Wait(long* peakKiB = nullptr);

 private:
  bool ReadSome(int timeoutMs);
  bool ReadSome(Clock::time_point deadline);

  pid_t pid_ = -1;
  int master_ = -1;
  bool reaped_ = false;
  std::string out_;
  Clock::time_point lastRead_{};
};

}  // namespace tintmill::testing
