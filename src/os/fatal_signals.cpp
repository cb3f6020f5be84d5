// The fatal signals' handler, shared by every mode.
#include "os/fatal_signals.h"

#include <signal.h>

#include <csignal>

#include "os/temp_note.h"

namespace os {
namespace {

// clang-format off
constexpr int kFatal[] = {
    SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGUSR1, SIGUSR2, SIGALRM,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// clang-format on

void (*volatile g_step)() = nullptr;

extern "C" void OnFatal(int sig) {
  if (void (*step)() = g_step) step();
  RemoveNotedTempFile();
  struct sigaction dfl {};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

}  // namespace

void InstallFatalSignalHandling() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  struct sigaction sa {};
  sigfillset(&sa.sa_mask);
  sa.sa_handler = OnFatal;
  // One call sets each handler and tells what it replaced; an ignored
  // signal's is put back at once. The signals are held back meanwhile, so
  // one that stays ignored is never handled (setting SIG_IGN again discards
  // it) and any other finds its handler in place.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  auto install = [&](int sig) {
    struct sigaction old {};
    if (sigaction(sig, &sa, &old) == 0 && old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);
  };
  for (int sig : kFatal) install(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void SetFatalSignalStep(void (*step)()) { g_step = step; }

}  // namespace os
