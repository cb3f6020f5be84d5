// The program's exit codes, one name each. The I/O failures end with the DOS
// I/O error number of their cause (os::DosErrorOf), so those numbers are
// named here too, by the names os/ gives them; the kit's own two by its names.
#pragma once

#include "os/dos_errors.h"
#include "screen/kit.h"

namespace tintmill {

// clang-format off
enum ExitCode : int {
  kExitOk = 0,
  kExitNoGoldedCfg = 1,      // GoldED's configuration not found at start
  kExitLowContrast = 1,      // --check: an element that cannot be read, or the list could not be printed
  kExitFileNotFound = os::kDosFileNotFound,     // DOS: file not found
  kExitPathNotFound = os::kDosPathNotFound,     // DOS: path not found; also the executable's own path unreadable
  kExitCannotInclude = 3,    // the data directory cannot be named in an INCLUDE line GoldED+ reads
  kExitTooManyFiles = os::kDosTooManyFiles,     // DOS: too many open files
  kExitAccessDenied = os::kDosAccessDenied,     // DOS: access denied; also not a regular file, or locked
  kExitNoTerminal = screen::kExitNoTerminal,       // DOS: invalid handle; no terminal for the session
  kExitLowMemory = 8,        // DOS: insufficient memory; the low-memory shutdown
  kExitUsage = 64,           // a malformed command line
  kExitDataError = 65,       // an imported file without one COLOR line of the editor's elements
  kExitSoftware = 70,        // a picture could not be rendered
  kExitCantCreate = 73,      // no free slot left for an import
  kExitDiskRead = os::kDosDiskRead,       // DOS: disk read error
  kExitDiskWrite = os::kDosDiskWrite,      // DOS: disk write error
  kExitNoStoredSet = 111,    // CHOOSE found no stored set; --pictures --slot N found it empty
  kExitSignalBase = screen::kExitSignalBase,     // ended by signal N: 128 + N
};
// clang-format on

}  // namespace tintmill
