// Tests of the fatal signals' handling shared by every mode: a fatal signal
// takes the step first and still ends the process by itself, a signal the
// starter ignored stays ignored, SIGPIPE is ignored, and installing the
// handling again (the terminal backend does, after main()) changes nothing.
// Each runs in a child process, as it changes the process's signal handling.
#include "os/fatal_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/in_child.h"

namespace os {
namespace {

using tintmill::testing::InChild;

void (*HandlerOf(int sig))(int) {
  struct sigaction now {};
  sigaction(sig, nullptr, &now);
  return now.sa_handler;
}

int g_stepPipe = -1;
void WriteStep() {
  if (write(g_stepPipe, "s", 1) < 0) _exit(95);
}

TEST(FatalSignals, TheStepRunsAndTheSignalStillEndsTheProcess) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  g_stepPipe = fds[1];
  for (int sig : {SIGUSR1, SIGQUIT, SIGALRM, SIGRTMIN + 1}) {
    pid_t pid = fork();
    if (pid == 0) {
      InstallFatalSignalHandling();
      SetFatalSignalStep(WriteStep);
      raise(sig);
      _exit(90);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    char c = 0;
    EXPECT_EQ(read(fds[0], &c, 1), 1) << sig << ": the step ran";
  }
  close(fds[0]);
  close(fds[1]);
}

TEST(FatalSignals, WhatTheStarterIgnoredStaysIgnored) {
  EXPECT_EQ(InChild([] {
              signal(SIGUSR1, SIG_IGN);
              signal(SIGRTMIN + 2, SIG_IGN);
              InstallFatalSignalHandling();
              if (HandlerOf(SIGUSR1) != SIG_IGN || HandlerOf(SIGRTMIN + 2) != SIG_IGN) return 1;
              if (HandlerOf(SIGUSR2) == SIG_DFL || HandlerOf(SIGPIPE) != SIG_IGN) return 2;
              raise(SIGUSR1);
              raise(SIGPIPE);
              return 0;
            }),
            0);
}

extern "C" void OwnHandler(int) {}

TEST(FatalSignals, InstallingAgainChangesNothing) {
  EXPECT_EQ(InChild([] {
              InstallFatalSignalHandling();
              void (*installed)(int) = HandlerOf(SIGUSR2);
              signal(SIGUSR2, OwnHandler);  // changed after the handling was installed
              InstallFatalSignalHandling();
              if (HandlerOf(SIGUSR2) != OwnHandler) return 1;
              return HandlerOf(SIGUSR1) == installed ? 0 : 2;
            }),
            0);
}

}  // namespace
}  // namespace os
