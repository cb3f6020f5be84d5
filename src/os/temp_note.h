// The temporary file a fatal signal must not leave behind. The safe replace
// notes its temporary file here while it exists; the handler of the fatal
// signals removes it before the process ends. The name is kept in a fixed
// buffer, so the handler reads it without allocating.
#pragma once

namespace os {

// Notes path (nullptr: none) as the temporary file that now exists; a
// relative path is taken in the directory open as dirfd (AT_FDCWD: the
// current directory).
void NoteTempFile(const char* path, int dirfd);
void NoteTempFile(const char* path);
// Removes the noted temporary file, if there is one; safe to call in a
// signal handler.
void RemoveNotedTempFile();

}  // namespace os
