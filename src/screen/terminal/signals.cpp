// The terminal session's signal handlers, the self-pipe they write, and the
// fatal signals' step that gives the terminal back.
#include "screen/terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "os/fatal_signals.h"

namespace screen {
namespace {

volatile sig_atomic_t g_terminating = 0;  // SIGINT, SIGTERM or SIGHUP
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_stopRequested = 0;
volatile sig_atomic_t g_continued = 0;
int g_wake[2] = {-1, -1};
// The request that gives the terminal its old size back, prepared when the
// session asked it to grow, so a fatal path can send it with write() alone.
char g_sizeBack[48];
volatile sig_atomic_t g_sizeBackLength = 0;
volatile sig_atomic_t g_askedRows = 0;  // the size the session asked for
volatile sig_atomic_t g_askedCols = 0;

void Wake() {
  int saved = errno;
  if (g_wake[1] >= 0) {
    char c = 1;
    if (write(g_wake[1], &c, 1) < 0) {
      // A full pipe already holds a wake-up.
    }
  }
  errno = saved;
}

extern "C" void OnTerminate(int sig) {
  if (g_terminating == 0) g_terminating = sig;
  Wake();
}
extern "C" void OnResize(int) {
  g_resized = 1;
  Wake();
}
extern "C" void OnStop(int) {
  g_stopRequested = 1;
  Wake();
}
extern "C" void OnContinue(int) {
  g_continued = 1;
  Wake();
}

constexpr int kHandled[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};

// ---- the fatal signals ----

volatile sig_atomic_t g_sessionShown = 0;  // the terminal is in the session's modes
termios g_shellModes{};                    // the terminal's modes before the session
volatile sig_atomic_t g_haveShellModes = 0;
char g_leaveBytes[256];  // the bytes that leave the session's screen
volatile sig_atomic_t g_leaveLength = 0;

void LeaveOnFatalSignal() {
  if (!g_sessionShown) return;
  ssize_t done = 0;
  while (done < g_leaveLength) {
    ssize_t n = write(1, g_leaveBytes + done, static_cast<size_t>(g_leaveLength - done));
    if (n <= 0) break;
    done += n;
  }
  DropLateInput(0);  // in the session's raw mode still, where every byte can be read
  if (g_haveShellModes) tcsetattr(0, TCSADRAIN, &g_shellModes);
  // The old size back, as the normal end asks it, when the terminal took the size asked for.
  winsize ws{};
  if (g_sizeBackLength > 0 && ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_row == g_askedRows && ws.ws_col == g_askedCols &&
      write(1, g_sizeBack, static_cast<size_t>(g_sizeBackLength)) < 0) {
    // Nothing more can be done for the terminal here.
  }
}

}  // namespace

int TerminatingSignal() { return g_terminating; }

void NoteTerminatingSignal(int sig) {
  if (g_terminating == 0) g_terminating = sig;
}

bool SessionEventsPending() { return g_resized || g_stopRequested || g_continued; }

bool TakeStopRequest() {
  if (!g_stopRequested) return false;
  g_stopRequested = 0;
  return true;
}

bool TakeContinued() {
  if (!g_continued) return false;
  g_continued = 0;
  return true;
}

bool TakeResize() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

bool MakeWakePipe() {
  if (g_wake[0] >= 0) return true;
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  g_wake[0] = fds[0];
  g_wake[1] = fds[1];
  return true;
}

int WakeFd() { return g_wake[0]; }

void DrainWake() {
  char buf[64];
  while (g_wake[0] >= 0 && read(g_wake[0], buf, sizeof buf) > 0) {
  }
}

void SleepOnWake(int ms) {
  if (ms <= 0) return;
  pollfd fd{g_wake[0], POLLIN, 0};
  int n = poll(&fd, g_wake[0] >= 0 ? 1 : 0, ms);
  if (n > 0) DrainWake();
}

void SessionSignals::Install() {
  static_assert(std::size(kHandled) == kCount);
  if (installed_) return;
  for (size_t i = 0; i < kCount; ++i) {
    int sig = kHandled[i];
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    if (sig == SIGWINCH)
      sa.sa_handler = OnResize;
    else if (sig == SIGTSTP)
      sa.sa_handler = OnStop;
    else if (sig == SIGCONT)
      sa.sa_handler = OnContinue;
    else
      sa.sa_handler = OnTerminate;
    sigaction(sig, &sa, &saved_[i]);
  }
  installed_ = true;
}

void SessionSignals::Restore() {
  if (!installed_) return;
  for (size_t i = 0; i < kCount; ++i) sigaction(kHandled[i], &saved_[i], nullptr);
  installed_ = false;
}

void StopUntilContinued() {
  struct sigaction dfl {
  }, ours{};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &dfl, &ours);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until continued
  sigaction(SIGTSTP, &ours, nullptr);
  g_continued = 0;
}

namespace {

constexpr int kQuietMs = 50;  // this long with nothing typed: the terminal is done
constexpr int kLongestMs = 200;

long long NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

void DropLateInput(int fd) {
  const long long end = NowMs() + kLongestMs;
  long long quietEnd = NowMs() + kQuietMs;
  char buf[256];
  while (true) {
    long long now = NowMs();
    int wait = static_cast<int>(std::min(end, quietEnd) - now);
    if (wait <= 0) return;
    pollfd p{fd, POLLIN, 0};
    int n = poll(&p, 1, wait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || (p.revents & POLLIN) == 0) return;  // quiet, or the terminal is gone
    if (read(fd, buf, sizeof buf) <= 0) return;
    quietEnd = NowMs() + kQuietMs;
  }
}

void TakeFatalSignalStep() { os::SetFatalSignalStep(LeaveOnFatalSignal); }

void SaveShellModes() {
  if (tcgetattr(0, &g_shellModes) == 0) g_haveShellModes = 1;
}

void PrepareLeaveBytes(const std::string& bytes) {
  g_leaveLength = 0;
  size_t n = std::min(bytes.size(), sizeof g_leaveBytes);
  std::memcpy(g_leaveBytes, bytes.data(), n);
  g_leaveLength = static_cast<sig_atomic_t>(n);
}

void SetSessionShown(bool shown) { g_sessionShown = shown ? 1 : 0; }

void PrepareSizeBack(const std::string& request, int askedRows, int askedCols) {
  size_t n = std::min(request.size(), sizeof g_sizeBack);
  std::memcpy(g_sizeBack, request.data(), n);
  g_sizeBackLength = static_cast<sig_atomic_t>(n);
  g_askedRows = askedRows;
  g_askedCols = askedCols;
}

std::string SizeBackRequest() { return std::string(g_sizeBack, static_cast<size_t>(g_sizeBackLength)); }

void ForgetSizeBack() { g_sizeBackLength = 0; }

}  // namespace screen
