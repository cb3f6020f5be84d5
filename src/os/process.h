// The process: its own path, the environment, the current directory.
#pragma once
#include <optional>
#include <string>

namespace os {

// The directory of the running executable, with a trailing '/'.
std::string ExecutableDir();
std::optional<std::string> GetEnv(const char* name);  // unset or empty: none
std::string CurrentDir();
bool ChangeDir(const std::string& dir);

}  // namespace os
