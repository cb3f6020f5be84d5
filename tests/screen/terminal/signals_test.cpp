// Tests of the terminal session's signals: what the handlers note and how
// the main flow takes it, the self-pipe that ends a wait, the handlers put
// back as they were, and the fatal signals' step that gives the terminal
// back by itself. Each runs in a child process, as it changes the process's
// signal handling; the fatal step's on a pseudo-terminal of its own.
#include "screen/terminal/signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "os/fatal_signals.h"
#include "support/pty_child.h"

#include "support/in_child.h"

namespace screen {
namespace {

using tintmill::testing::PtyChild;

using tintmill::testing::InChild;

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

TEST(SessionSignals, EachNoteIsTakenOnceAndWakesTheWait) {
  EXPECT_EQ(InChild([] {
              if (!MakeWakePipe() || WakeFd() < 0) return 1;
              SessionSignals handlers;
              handlers.Install();
              struct Case {
                int sig;
                bool (*take)();
              } cases[] = {{SIGWINCH, TakeResize}, {SIGTSTP, TakeStopRequest}, {SIGCONT, TakeContinued}};
              for (const Case& c : cases) {
                if (SessionEventsPending() || Readable(WakeFd())) return 2;
                raise(c.sig);
                if (!SessionEventsPending() || !Readable(WakeFd())) return 3;
                DrainWake();
                if (Readable(WakeFd())) return 4;
                if (!c.take() || c.take()) return 5;  // taken once
              }
              return 0;
            }),
            0);
}

TEST(SessionSignals, TheFirstTerminatingSignalIsKept) {
  EXPECT_EQ(InChild([] {
              MakeWakePipe();
              SessionSignals handlers;
              handlers.Install();
              if (TerminatingSignal() != 0) return 1;
              raise(SIGTERM);
              raise(SIGINT);
              NoteTerminatingSignal(SIGHUP);
              if (TerminatingSignal() != SIGTERM) return 2;
              return 0;
            }),
            0);
  EXPECT_EQ(InChild([] {
              NoteTerminatingSignal(SIGINT);  // Ctrl+C typed on the small-terminal message
              return TerminatingSignal() == SIGINT ? 0 : 1;
            }),
            0);
}

TEST(SessionSignals, TheHandlersFoundAreBackAfterTheSession) {
  EXPECT_EQ(InChild([] {
              signal(SIGHUP, SIG_IGN);  // as nohup leaves it
              SessionSignals handlers;
              handlers.Install();
              handlers.Install();  // a second time changes nothing
              struct sigaction now {};
              sigaction(SIGHUP, nullptr, &now);
              if (now.sa_handler == SIG_IGN || !handlers.Installed()) return 1;
              handlers.Restore();
              sigaction(SIGHUP, nullptr, &now);
              if (now.sa_handler != SIG_IGN || handlers.Installed()) return 2;
              sigaction(SIGWINCH, nullptr, &now);
              if (now.sa_handler != SIG_DFL) return 3;
              return 0;
            }),
            0);
}

TEST(SessionSignals, ASignalEndsTheSleepEarly) {
  EXPECT_EQ(InChild([] {
              MakeWakePipe();
              SessionSignals handlers;
              handlers.Install();
              raise(SIGWINCH);  // before the sleep: its wake-up waits in the pipe
              auto start = std::chrono::steady_clock::now();
              SleepOnWake(20000);
              auto slept = std::chrono::steady_clock::now() - start;
              if (slept > std::chrono::seconds(5)) return 1;
              return Readable(WakeFd()) ? 2 : 0;
            }),
            0);
}

// ---- the fatal signals' step ----

constexpr const char* kLeave = "<left the session>";

struct StepCase {
  bool shown;                // the session is shown when the signal comes
  int askedRows, askedCols;  // the size asked of the terminal (80x25 is what it has)
  bool leaves;               // the leaving bytes are sent and the modes put back
  bool sizeBack;             // the old size is asked back
};

// In the child: the session's modes set up as for a session, then SIGUSR1.
int FatalStepChild(const StepCase& c) {
  os::InstallFatalSignalHandling();
  TakeFatalSignalStep();
  SaveShellModes();
  termios raw{};
  tcgetattr(0, &raw);
  cfmakeraw(&raw);
  tcsetattr(0, TCSANOW, &raw);
  PrepareLeaveBytes(kLeave);
  if (c.askedRows > 0) PrepareSizeBack("\x1b[8;24;80t", c.askedRows, c.askedCols);
  SetSessionShown(c.shown);
  // A grandchild takes the signal, so this child can tell which ended it.
  pid_t pid = fork();
  if (pid == 0) {
    raise(SIGUSR1);
    _exit(90);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : 91;
}

TEST(FatalSignalStep, GivesTheTerminalBackOnlyWhileTheSessionIsShown) {
  const std::vector<StepCase> cases = {
      {true, 0, 0, true, false},     {false, 0, 0, false, false},
      {true, 25, 80, true, true},     // the terminal took the size asked for
      {true, 30, 100, true, false},   // it did not: its size is its own
      {false, 25, 80, false, false},  // no session shown: nothing at all
  };
  for (const StepCase& c : cases) {
    PtyChild child("xterm-256color", 80, 25, [&] { return FatalStepChild(c); });
    ASSERT_TRUE(child.Started());
    child.ReadToEnd();
    EXPECT_EQ(child.Wait(), 100 + SIGUSR1) << "the signal itself ends the process";
    const std::string& out = child.Output();
    EXPECT_EQ(out.find(kLeave) != std::string::npos, c.leaves) << c.shown << " " << c.askedRows;
    EXPECT_EQ(out.find("\x1b[8;24;80t") != std::string::npos, c.sizeBack) << c.shown << " " << c.askedRows;
  }
}

TEST(FatalSignalStep, PutsTheShellModesBack) {
  PtyChild child("xterm-256color", 80, 25, [] {
    termios before{};
    tcgetattr(0, &before);
    int ended = FatalStepChild({true, 0, 0, true, false});
    termios after{};
    tcgetattr(0, &after);
    if ((after.c_lflag & (ICANON | ECHO)) != (before.c_lflag & (ICANON | ECHO))) return 1;
    return ended == 100 + SIGUSR1 ? 0 : 2;
  });
  ASSERT_TRUE(child.Started());
  child.ReadToEnd();
  EXPECT_EQ(child.Wait(), 0) << child.Output();
}

}  // namespace
}  // namespace screen
