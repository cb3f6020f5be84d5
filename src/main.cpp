// The program's entry: the terminal backend, start-up, and the way out. Every
// end of the run comes back here, so the terminal is always restored before
// the console text is written and the exit code returned.
#include <string>
#include <vector>

#include "frame/startup.h"
#include "frame/usage.h"
#include "screen/console.h"
#include "screen/dos.h"
#include "screen/kit.h"
#include "screen/terminal/terminal_backend.h"

int main(int argc, char** argv) {
  std::vector<std::string> params(argv + 1, argv + argc);
  if (!params.empty() && tintmill::HandleInfoOption(params[0])) return 0;
  screen::TerminalBackend backend;
  screen::UseBackend(&backend);
  int code = 0;
  try {
    tintmill::RunTintmill(params, screen::ExecutableDir());
  } catch (const screen::ProgramEnd& end) {
    code = end.code;
  }
  backend.EndSession();
  screen::FlushConsole();
  return code;
}
