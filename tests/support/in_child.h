// Test support: a piece of a test run in a child process of its own, for
// what changes the whole process (signal handlers, a signal that ends it).
#pragma once
#include <sys/wait.h>
#include <unistd.h>

namespace tintmill::testing {

// Runs body in a child process; gives its exit code, or 100 + the signal
// that ended it.
inline int InChild(int (*body)()) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace tintmill::testing
