// The texts of --help and --version.
#pragma once
#include <string>

namespace tintmill {

std::string UsageText();
std::string VersionText();
// Handles a first parameter of --help, -h or --version: prints and returns
// true. Such a run never starts the full-screen session.
bool HandleInfoOption(const std::string& first);

}  // namespace tintmill
