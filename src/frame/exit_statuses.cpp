// The table of exit codes.
#include "frame/exit_statuses.h"

#include <csignal>

#include "program/exit_codes.h"

namespace tintmill {

namespace {

// clang-format off
constexpr ExitStatus kStatuses[] = {
    {kExitOk, "normal end"},
    {kExitNoGoldedCfg, "GoldED's configuration not found at start; the report on standard output could not "
                       "be written (in any mode); --check found elements below the contrast ratio"},
    {kExitFileNotFound, "GoldED's configuration gone when the update came; a file not found (DOS error 2)"},
    {kExitPathNotFound, "a path not found (DOS error 3); the program's own path cannot be read; a data "
                        "directory GoldED+ cannot INCLUDE"},
    {kExitTooManyFiles, "too many open files (DOS error 4)"},
    {kExitAccessDenied, "access denied (DOS error 5); a file that is not a regular file; Tintmill.Res in use "
                        "by another TINTMILL"},
    {kExitNoTerminal, "no terminal for the full-screen session"},
    {kExitLowMemory, "the low-memory shutdown: an allocation failed"},
    {kExitUsage, "a malformed command line"},
    {kExitDataError, "--import: a FILE without one COLOR line of the editor's elements"},
    {kExitSoftware, "--pictures or --gallery could not render a PNG"},
    {kExitCantCreate, "--import: no free slot left"},
    {kExitDiskRead, "a disk read error, or a file too short (DOS error 100)"},
    {kExitDiskWrite, "a disk write error: a full disk, a quota, a file over the size limit (DOS error 101)"},
    {kExitNoStoredSet, "CHOOSE found no stored set; --pictures --slot N, --check --slot N or --remove N "
                       "found slot N empty"},
    {kExitSignalBase + SIGHUP, "ended by SIGHUP (the terminal restored first)"},
    {kExitSignalBase + SIGINT, "ended by SIGINT (the terminal restored first)"},
    {kExitSignalBase + SIGTERM, "ended by SIGTERM (the terminal restored first)"},
};
// clang-format on

}  // namespace

// The span looks into a constant table of static storage, so it stays valid for the whole run and
// callers need no copy. Rows come in the table's order. One code can have several causes, parted
// by semicolons in its meaning: a new cause of an existing code extends that text, and only a new
// code gets a row. The signal rows add the platform's signal number to kExitSignalBase, so SIGINT,
// which is 2, gives the base plus 2. The meanings hold no line breaks, so wrapping is left to
// whoever prints them.
std::span<const ExitStatus> ExitStatuses() { return kStatuses; }

}  // namespace tintmill
