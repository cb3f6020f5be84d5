// The program's exit codes and what each means, one row a code. --help
// shows them; the README's table of exit codes and the manual page's EXIT
// STATUS are tested against them, so the three tell the same.
#pragma once
#include <span>
#include <string_view>

namespace tintmill {

struct ExitStatus {
  int code;
  std::string_view meaning;  // naming every mode (--check, CHOOSE, ...) the code comes from
};

std::span<const ExitStatus> ExitStatuses();

// What a fatal signal without a row of its own does to the exit code.
inline constexpr std::string_view kOtherSignalsEnd =
    "Another fatal signal ends the program by that same signal (a shell shows 128 plus its number).";

}  // namespace tintmill
