// The temporary file a fatal signal must not leave behind. The safe replace
// notes its temporary file here while it exists; the terminal backend's
// handler of the fatal signals removes it before the process ends. The name
// is kept in a fixed buffer, so the handler reads it without allocating.
#pragma once

namespace screen {

// Notes path (nullptr: none) as the temporary file that now exists.
void NoteTempFile(const char* path);
// The noted temporary file, or nullptr; safe to call in a signal handler.
const char* NotedTempFile();

}  // namespace screen
