// The way out of every run.
#include "frame/run.h"

#include "program/low_memory.h"

#include <new>

#include "program/exit_codes.h"
#include "screen/console.h"
#include "screen/kit.h"
#include "screen/standard_output.h"

namespace tintmill {

int RunToEnd(screen::Backend& backend, const std::function<void()>& run) {
  screen::UseBackend(&backend);
  int code = kExitOk;
  try {
    run();
  } catch (const screen::ProgramEnd& end) {
    code = end.code;
  } catch (const std::bad_alloc&) {
    // A window or buffer that could not be had: the low-memory shutdown.
    try {
      AbortLowMemory();
    } catch (const screen::ProgramEnd& end) {
      code = end.code;
    }
  }
  backend.EndSession();
  screen::FlushConsole();
  return screen::FinishStandardOutput(code);
}

}  // namespace tintmill
