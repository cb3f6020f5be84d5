// The program's entry: the backend, start-up, and the way out. Every end of
// the run comes back here, so the terminal is always restored before the
// console text is written and the exit code returned.
#include <string>
#include <vector>

#include "frame/run.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "pictures/pictures.h"
#include "os/files.h"
#include "os/process.h"
#include "screen/exit_codes.h"
#include "screen/headless.h"
#include "screen/terminal/terminal_backend.h"

int main(int argc, char** argv) {
  std::vector<std::string> params(argv + 1, argv + argc);
  if (!params.empty() && tintmill::HandleInfoOption(params[0])) return screen::kExitOk;
  // Pictures are painted on the headless backend: no terminal is needed or touched.
  if (tintmill::IsPicturesCommand(params)) {
    screen::HeadlessBackend backend;
    return tintmill::RunToEnd(backend, [&] { tintmill::RunPictures(params, os::ExecutableDir()); });
  }
  screen::TerminalBackend backend;
  return tintmill::RunToEnd(backend, [&] { tintmill::RunTintmill(params, os::ExecutableDir()); });
}
