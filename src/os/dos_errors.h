// The DOS I/O error numbers. A failed file operation ends the program with
// the DOS number of its cause, as the DOS program did; here is which errno
// (or which error number of this program's own, os/files.h) gives which.
#pragma once

namespace os {

constexpr int kDosFileNotFound = 2;
constexpr int kDosPathNotFound = 3;
constexpr int kDosTooManyFiles = 4;
constexpr int kDosAccessDenied = 5;
constexpr int kDosDiskRead = 100;
constexpr int kDosDiskWrite = 101;

// The DOS I/O error number of an errno; an error with no number of its own
// is a disk read error, or a disk write error when writing.
int DosErrorOf(int err, bool writing = false);

}  // namespace os
