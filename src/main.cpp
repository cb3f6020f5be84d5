// The program's entry: the backend, start-up, and the way out. Every end of
// the run comes back here, so the terminal is always restored before the
// console text is written and the exit code returned.
#include <string>
#include <vector>

#include "frame/startup.h"
#include "frame/usage.h"
#include "pictures/pictures.h"
#include "screen/console.h"
#include "screen/dos.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/terminal/terminal_backend.h"

namespace {

template <typename Run>
int RunOn(screen::Backend& backend, Run run) {
  screen::UseBackend(&backend);
  int code = 0;
  try {
    run();
  } catch (const screen::ProgramEnd& end) {
    code = end.code;
  }
  backend.EndSession();
  screen::FlushConsole();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> params(argv + 1, argv + argc);
  if (!params.empty() && tintmill::HandleInfoOption(params[0])) return 0;
  // Pictures are painted on the headless backend: no terminal is needed or touched.
  if (tintmill::IsPicturesCommand(params)) {
    screen::HeadlessBackend backend;
    return RunOn(backend, [&] { tintmill::RunPictures(params, screen::ExecutableDir()); });
  }
  screen::TerminalBackend backend;
  return RunOn(backend, [&] { tintmill::RunTintmill(params, screen::ExecutableDir()); });
}
