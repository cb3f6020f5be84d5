// The signals of every mode, with a screen or without. SIGPIPE and SIGXFSZ
// are ignored, so a write that fails (a closed pipe, a file over the size
// limit) is reported as an error instead of killing the program. Every other
// signal whose default action ends the process gets a handler that takes the
// step the backend set (the terminal backend gives the terminal back),
// removes the noted temporary file and ends the process by that same signal,
// so the exit status still tells it. SIGINT, SIGTERM and SIGHUP are left to
// the backend: the session turns them into a normal way out, and the safe
// replace holds them back while its temporary file exists.
#pragma once

namespace os {

// Installs the handling; a signal ignored by whoever started the program
// stays ignored. Calling it again changes nothing.
void InstallFatalSignalHandling();
// The step the handler takes first (nullptr: none). It runs in a signal
// handler, so it may use only async-signal-safe calls.
void SetFatalSignalStep(void (*step)());

}  // namespace os
