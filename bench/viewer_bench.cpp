// Opening the file viewer on a 5,000-line GoldEd.Cfg and closing it again:
// reading the file, laying every line out in the buffer and showing the
// first slice, on the headless backend.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "help/viewers.h"
#include "model/colorset.h"
#include "program/popup_style.h"
#include "program/state.h"
#include "screen/headless.h"
#include "screen/kit.h"

namespace {

// A GoldEd.Cfg of `lines` lines in a temporary directory, removed afterwards.
class LongConfig {
 public:
  explicit LongConfig(int lines) {
    char dir[] = "/tmp/tintmill-bench-XXXXXX";
    if (!::mkdtemp(dir)) std::abort();
    dir_ = dir;
    path_ = dir_ + "/golded.cfg";
    std::ofstream out(path_, std::ios::binary);
    for (int i = 1; i <= lines; ++i)
      out << (i % 10 == 0 ? "; comment line " : "AREADEF ECHO") << i << " \"An area of the config\" 0 Echo Squish\r\n";
  }
  ~LongConfig() {
    ::unlink(path_.c_str());
    ::rmdir(dir_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
};

void BM_OpenLongFileViewer(benchmark::State& state) {
  using namespace tintmill;
  LongConfig config(5000);
  screen::HeadlessBackend backend;
  screen::UseBackend(&backend);
  ResetProgramState();
  SetDefaultColors();
  SetPopupStyle();
  screen::Options().explode = false;  // the exploding stages only wait
  for (auto _ : state) {
    backend.Type("<Esc>");
    ShowTextFile(config.Path());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenLongFileViewer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
