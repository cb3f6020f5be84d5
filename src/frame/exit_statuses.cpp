// The table of exit codes.
#include "frame/exit_statuses.h"

#include <csignal>

#include "screen/exit_codes.h"

namespace tintmill {

namespace {

// clang-format off
constexpr ExitStatus kStatuses[] = {
    {screen::kExitOk, "normal end"},
    {screen::kExitNoGoldedCfg, "GoldED's configuration not found at start; the report on standard output could not "
                       "be written (in any mode); --check found elements below the contrast ratio"},
    {screen::kExitFileNotFound, "GoldED's configuration gone when the update came; a file not found (DOS error 2)"},
    {screen::kExitPathNotFound, "a path not found (DOS error 3); the program's own path cannot be read; a data "
                        "directory GoldED+ cannot INCLUDE"},
    {screen::kExitTooManyFiles, "too many open files (DOS error 4)"},
    {screen::kExitAccessDenied, "access denied (DOS error 5); a file that is not a regular file; Tintmill.Res in use "
                        "by another TINTMILL"},
    {screen::kExitNoTerminal, "no terminal for the full-screen session"},
    {screen::kExitLowMemory, "the low-memory shutdown: an allocation failed"},
    {screen::kExitUsage, "a malformed command line"},
    {screen::kExitDataError, "--import: a FILE without one COLOR line of the editor's elements"},
    {screen::kExitSoftware, "--pictures or --gallery could not render a PNG"},
    {screen::kExitCantCreate, "--import: no free slot left"},
    {screen::kExitDiskRead, "a disk read error, or a file too short (DOS error 100)"},
    {screen::kExitDiskWrite, "a disk write error: a full disk, a quota, a file over the size limit (DOS error 101)"},
    {screen::kExitNoStoredSet, "CHOOSE found no stored set; --pictures --slot N, --check --slot N or --remove N "
                       "found slot N empty"},
    {screen::kExitSignalBase + SIGHUP, "ended by SIGHUP (the terminal restored first)"},
    {screen::kExitSignalBase + SIGINT, "ended by SIGINT (the terminal restored first)"},
    {screen::kExitSignalBase + SIGTERM, "ended by SIGTERM (the terminal restored first)"},
};
// clang-format on

}  // namespace

std::span<const ExitStatus> ExitStatuses() { return kStatuses; }

}  // namespace tintmill
