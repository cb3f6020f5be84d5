// Test support: the built program run as a child process with no terminal
// (standard input from /dev/null, TERM unset), its files in a data directory
// of the test's, and what it wrote and how it ended.
#pragma once
#include <string>
#include <vector>

namespace tintmill::testing {

struct ProgramRun {
  int code = -1;  // the exit code, or 128 + the signal that ended it
  std::string out, err;
};

struct ProgramPlace {
  std::string program = TINTMILL_BINARY;
  std::string dir;          // the directory it starts in
  std::string home;         // TINTMILL_HOME
  bool homeAsHome = false;  // HOME too, with GOLDED and GED unset
  std::string stdoutPath;   // standard output to this file instead (its text is then not read)
};

ProgramRun RunProgram(const std::vector<std::string>& args, const ProgramPlace& place);

}  // namespace tintmill::testing
