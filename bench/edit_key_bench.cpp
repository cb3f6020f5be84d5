// One edit keystroke on AREA WINDOW: the key step, the recolouring of the
// element's cells, the COLOR line and the flush, on the headless backend.
#include <benchmark/benchmark.h>

#include "colors/colorset.h"
#include "editor/area_layout.h"
#include "editor/area_section.h"
#include "editor/element_editor.h"
#include "frame/state.h"
#include "screen/headless.h"
#include "screen/kit.h"

namespace {

void BM_EditKeystrokeAreaWindow(benchmark::State& state) {
  using namespace tintmill;
  screen::HeadlessBackend backend;
  screen::UseBackend(&backend);
  ResetProgramState();
  SetDefaultColors();
  PaintAreaListMockup();
  screen::Flush();
  const ElementEditor& areaWindow = area_layout::kEditors[1];
  LoadElement(areaWindow.element);
  for (auto _ : state) {
    backend.Type("H");
    benchmark::DoNotOptimize(RunEditorPass(areaWindow));
    screen::Flush();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EditKeystrokeAreaWindow);

}  // namespace

BENCHMARK_MAIN();
