// Start-up, in the order the rest of the program relies on, and the exit banner.
#pragma once
#include <string>
#include <vector>

namespace tintmill {

// Runs the program with its command-line parameters (without the program
// name); executableDir is the program's own directory with a trailing '/'.
// Ends by screen::EndProgram with the exit code.
[[noreturn]] void RunTintmill(const std::vector<std::string>& params, const std::string& executableDir);
// Leaves the session, writes the exit banner, restores the directory, ends with 0.
[[noreturn]] void ShutDown();

}  // namespace tintmill
