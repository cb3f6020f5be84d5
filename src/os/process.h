// The process: its own path, the environment, the current directory, the
// user's home.
#pragma once
#include <optional>
#include <string>

namespace os {

// The directory of the running executable (/proc/self/exe), with a trailing
// '/'; none when that path cannot be read or is longer than PATH_MAX.
std::optional<std::string> ExecutableDir();
std::optional<std::string> GetEnv(const char* name);  // unset or empty: none
std::string CurrentDir();
bool ChangeDir(const std::string& dir);
// $HOME, else the home directory the password database gives the user;
// empty when neither is known.
std::string HomeDir();

}  // namespace os
