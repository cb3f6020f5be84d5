// The time from an edit keystroke arriving on the terminal to the end of the
// flush that shows it, in-process: the terminal backend on a pseudo-terminal,
// the area section's element editors, Up (a new foreground on the element's
// cells and the COLOR line) on AREA WINDOW, AREA HIGHLIGHT and STATUS WINDOW,
// and Enter (the next border type: the whole mock-up painted again).
#include <benchmark/benchmark.h>

#include "support/edit_session.h"

namespace {

void EditKeystroke(benchmark::State& state, const char* label, std::string_view key) {
  bench::EditSession session(bench::AreaEditor(label));
  for (auto _ : state) session.Keystroke(key);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(EditKeystroke, AreaWindow, "AREA WINDOW", bench::kUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EditKeystroke, AreaHighlight, "AREA HIGHLIGHT", bench::kUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EditKeystroke, StatusWindow, "STATUS WINDOW", bench::kUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EditKeystroke, EnterRepaint, "AREA WINDOW", bench::kEnter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
