// The texts of --help and --version, and writing them.
#pragma once
#include <string>

namespace tintmill {

std::string UsageText();
std::string VersionText();
// Writes text to standard output; 0, or 1 with a message on standard error
// when it cannot be written (a full disk, a closed pipe).
int WriteInfo(const std::string& text);

}  // namespace tintmill
