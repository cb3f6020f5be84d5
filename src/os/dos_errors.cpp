// Which DOS I/O error number each failure ends the program with.
#include "os/dos_errors.h"

#include <cerrno>

#include "os/files.h"

namespace os {

// Sorts errno values and the program's own error numbers into DOS numbers; writing matters only
// for an error that no case names.
int DosErrorOf(int err, bool writing) {
  switch (err) {
    case kShortFile: return kDosDiskRead;
    case kNotRegular:
    case kInUse: return kDosAccessDenied;
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return kDosAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDosDiskWrite;
    // EIO, for example, gives 101 when writing and 100 otherwise; 0 lands here too.
    default: return writing ? kDosDiskWrite : kDosDiskRead;
  }
}

}  // namespace os
