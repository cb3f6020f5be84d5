// The built program as a child process: its environment and directory set,
// standard input from /dev/null, its output and errors in files (a pipe
// nobody reads yet could fill), and what it wrote read back once it ended.
#include "support/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace tintmill::testing {
namespace {

std::string Drain(const std::string& path) {
  std::string text;
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return text;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return text;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const ProgramPlace& place) {
  // Files rather than pipes: a long output cannot fill a pipe nobody reads yet.
  std::string base = place.home.empty() ? place.dir : place.home;
  std::string outFile = base + ".tintmill-stdout", errFile = base + ".tintmill-stderr";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("TINTMILL_HOME", place.home.c_str(), 1);
    if (place.homeAsHome) {
      ::setenv("HOME", place.home.c_str(), 1);
      ::unsetenv("GOLDED");
      ::unsetenv("GED");
    }
    ::unsetenv("TERM");
    if (!place.dir.empty() && ::chdir(place.dir.c_str()) != 0) ::_exit(126);
    int in = ::open("/dev/null", O_RDONLY);
    int out =
        ::open((place.stdoutPath.empty() ? outFile : place.stdoutPath).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(place.program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(place.program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ProgramRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (place.stdoutPath.empty()) run.out = Drain(outFile);
  run.err = Drain(errFile);
  ::unlink(outFile.c_str());
  ::unlink(errFile.c_str());
  return run;
}

}  // namespace tintmill::testing
