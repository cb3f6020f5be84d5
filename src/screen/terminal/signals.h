// The terminal session's signals. The handlers of SIGINT, SIGTERM, SIGHUP,
// SIGWINCH, SIGTSTP and SIGCONT only note the signal and write a self-pipe
// that the key wait polls, so every reaction (leaving the session,
// repainting, stopping) happens in the backend's main flow, where calling
// curses is safe. The fatal signals' handler (screen/fatal_signals.h) cannot
// wait for the main flow: the step it takes first gives the terminal back
// with what was prepared here when the session began, by write() and
// tcsetattr() alone.
#pragma once
#include <signal.h>

#include <cstddef>
#include <string>

namespace screen {

// ---- what the handlers noted ----

// The terminating signal noted first (SIGINT, SIGTERM or SIGHUP); 0: none.
int TerminatingSignal();
// Notes sig as if it had come, unless one came before.
void NoteTerminatingSignal(int sig);
// A resize, a stop or a continue is noted and not yet taken.
bool SessionEventsPending();
// Each takes its note: true when it was there; it is cleared then.
bool TakeStopRequest();
bool TakeContinued();
bool TakeResize();

// ---- the self-pipe the key wait polls ----

// Makes the pipe (once); false when no pipe can be had.
bool MakeWakePipe();
// The end the key wait polls; -1 while there is no pipe.
int WakeFd();
// Reads away the wake-ups written so far.
void DrainWake();
// Sleeps up to ms, waking early when a signal arrived.
void SleepOnWake(int ms);

// The session's handlers: installed when a session begins, and the ones
// found then put back when it ends.
class SessionSignals {
 public:
  void Install();
  void Restore();
  bool Installed() const { return installed_; }

 private:
  static constexpr size_t kCount = 6;
  bool installed_ = false;
  struct sigaction saved_[kCount] = {};
};

// Stops the process as the terminal's stop key does by default, with the
// session's SIGTSTP handler out of the way; returns when the process is
// continued, the handler back and the continue it brought taken.
void StopUntilContinued();

// ---- the input left when the mouse is let go ----

// Reads and drops what the terminal still types on fd once its mouse
// reporting is off (a click's release report comes a few milliseconds after
// its press), until it has typed nothing for 50 ms, 200 ms at most, so none
// of it reaches the shell. Only poll(), read() and the monotonic clock: the
// fatal signals' step calls it too.
void DropLateInput(int fd);

// ---- what the fatal signals' step sends ----

// Makes giving the terminal back the fatal signals' first step.
void TakeFatalSignalStep();
// Keeps the terminal's modes now, the ones the step puts back.
void SaveShellModes();
// The bytes that leave the session's screen (the plain attribute, the
// cursor shown, the alternate screen left); the step sends them while the
// session is shown.
void PrepareLeaveBytes(const std::string& bytes);
void SetSessionShown(bool shown);
// The request that gives the terminal its old size back, which the step
// sends only while the terminal has the size asked for.
void PrepareSizeBack(const std::string& request, int askedRows, int askedCols);
// That request; empty when none is prepared.
std::string SizeBackRequest();
void ForgetSizeBack();

}  // namespace screen
