// Whole-program figures, each against the smallest program doing the same
// job, every run timed from fork to the moment that counts:
//   process_figures startup TINTMILL MINIMAL RUNS
//     the first painted frame of TINTMILL's start (reading its files,
//     entering the session, painting the start screen) against
//     minimal_curses painting one screen, the two run by turns: the
//     median of each, and the median of the ratios of the runs side by
//     side; and the bytes of each first frame under TERM=xterm-256color
//     (which clears in the colour in force) and tmux-256color (which does
//     not);
//   process_figures choose TINTMILL RUNS
//     `TINTMILL DIR CHOOSE` (a GoldEd.Cfg of 200 lines that already includes
//     the colour file, a Tintmill.Res with named slots) against `cp` and
//     then `sync` of a file of the colour file's size;
//   process_figures memory TINTMILL
//     the peak memory (the child's maxrss) of CHOOSE rewriting a GoldEd.Cfg
//     of 20 MB of short lines, and of the viewer showing it (F1 F2 from the
//     main menu on an 80x25 pseudo-terminal), against the file's size; and
//     the peak memory and the time of CHOOSE rewriting a GoldEd.Cfg that is
//     one line of 300 MB (sparse, NUL bytes), which must not grow with it;
//   process_figures colour-memory TINTMILL
//     the peak memory of --import and --check reading a colour file of
//     40 MB, against the file's size, and the peak memory and time of
//     --import reading a file that includes itself 1,000 times.
// Prints "name value" lines (milliseconds, medians) for scripts/bench.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/stored_configs.h"
#include "model/colorset.h"
#include "support/pty_child.h"

namespace fs = std::filesystem;
using tintmill::testing::PtyChild;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

[[noreturn]] void Exec(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch installation: the program in prog/, GoldED's directory in golded/
// with a GoldEd.Cfg of 200 lines whose last one is the right INCLUDE, and a
// Tintmill.Res (with its extension) with eight named slots, each with own
// values of half of elements 54..88 (with oneScheme all eight alike, so
// whichever CHOOSE picks, the screens are the same from run to run). The
// runs keep their data in prog/ (TINTMILL_HOME), never in the home
// directory's configuration.
struct Scratch {
  fs::path root, prog, golded, program;

  explicit Scratch(const std::string& tintmill, bool oneScheme = false) {
    char tmpl[] = "/tmp/tintmill-bench-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
    root = tmpl;
    prog = root / "prog";
    golded = root / "golded";
    fs::create_directories(prog);
    fs::create_directories(golded);
    program = prog / "tintmill";
    fs::copy_file(tintmill, program);
    // The runs keep their files here, never in the user's ~/.config/tintmill.
    setenv("TINTMILL_HOME", prog.c_str(), 1);
    std::string cfg;
    for (int i = 1; i < 200; ++i) cfg += "; line " + std::to_string(i) + " of GoldED's own settings\r\n";
    cfg += "INCLUDE " + prog.string() + "/Tintmill.Cfg\r\n";
    WriteFile(golded / "GoldEd.Cfg", cfg);
    tintmill::StoredConfigs slots{};
    for (int k = 1; k <= 8; ++k) {
      tintmill::StoredConfig& s = slots[static_cast<size_t>(k)];
      int scheme = oneScheme ? 1 : k;
      s.SetName("Scheme number " + std::to_string(scheme));
      for (int e = 1; e <= tintmill::kElementCount; ++e) s.Attr(e) = static_cast<uint8_t>((scheme * 17 + e * 5) & 0x7F);
      // Every other one of GoldED+'s elements 54..88 with a value of its own.
      for (int e = tintmill::kFirstPlusElement; e <= tintmill::kAllElementCount; e += 2) {
        s.PlusAttr(e) = static_cast<uint8_t>((scheme * 11 + e * 3) & 0x7F);
        s.SetPlusOwn(e, true);
      }
    }
    WriteFile(prog / "Tintmill.Res", tintmill::PackStoredConfigs(slots));
    setenv("TINTMILL_HOME", prog.c_str(), 1);
  }
  ~Scratch() { fs::remove_all(root); }
};

int RunQuiet(const std::vector<std::string>& argv) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    Exec(argv);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct FirstFrame {
  double ms = 0;     // from fork to its last byte
  size_t bytes = 0;  // everything sent until then
};

// The first frame on an 80x25 pseudo-terminal of type term: it is over when
// the program has sent nothing for 5 ms (TINTMILL's start screen then
// waits for the clock's next second; the minimal program waits for a key).
FirstFrame FirstFrameOf(const std::vector<std::string>& argv, const char* term = "xterm-256color") {
  auto start = Clock::now();
  PtyChild child(term, 80, 25, [&]() -> int { Exec(argv); });
  if (!child.Started()) throw std::runtime_error("forkpty");
  std::string frame = child.ReadUntilQuiet(5, 5000);
  Clock::time_point last = child.LastRead();
  kill(child.Pid(), SIGTERM);
  child.ReadToEnd();
  child.Wait();
  if (frame.empty()) throw std::runtime_error(argv[0] + " painted nothing");
  return {Ms(last - start), frame.size()};
}

int Startup(const std::string& tintmill, const std::string& minimal, int runs) {
  Scratch s(tintmill, true);
  // A first CHOOSE writes Tintmill.Cfg, so the start shows no ERROR box.
  if (RunQuiet({s.program.string(), s.golded.string(), "CHOOSE"}) != 0) throw std::runtime_error("CHOOSE failed");
  const std::vector<std::string> ours = {s.program.string(), s.golded.string()}, theirs = {minimal};
  std::vector<double> oursMs, theirsMs, ratios;
  for (int i = 0; i < runs; ++i) {
    double a = FirstFrameOf(ours).ms, b = FirstFrameOf(theirs).ms;
    oursMs.push_back(a);
    theirsMs.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("startup.tintmill_ms %.3f\nstartup.minimal_ms %.3f\nstartup.ratio %.3f\n", Median(oursMs),
              Median(theirsMs), Median(ratios));
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    std::string name = std::string(term).substr(0, std::string(term).find('-'));
    std::printf("startup.%s_bytes %zu\nstartup.minimal_%s_bytes %zu\n", name.c_str(), FirstFrameOf(ours, term).bytes,
                name.c_str(), FirstFrameOf(theirs, term).bytes);
  }
  return 0;
}

double TimeMs(const std::vector<std::vector<std::string>>& commands) {
  auto start = Clock::now();
  for (const auto& argv : commands)
    if (RunQuiet(argv) != 0) throw std::runtime_error(argv[0] + " failed");
  return Ms(Clock::now() - start);
}

int Choose(const std::string& tintmill, int runs) {
  Scratch s(tintmill);
  std::string cfgBefore = ReadFile(s.golded / "GoldEd.Cfg");
  std::vector<std::string> choose = {s.program.string(), s.golded.string(), "CHOOSE"};
  TimeMs({choose});
  auto colourFile = s.prog / "Tintmill.Cfg";
  if (!fs::exists(colourFile)) throw std::runtime_error("CHOOSE wrote no colour file");
  WriteFile(s.root / "source", std::string(fs::file_size(colourFile), 'x'));
  std::string copy = (s.prog / "Copy.Cfg").string();
  std::vector<double> ours, theirs;
  for (int i = 0; i < runs; ++i) {
    ours.push_back(TimeMs({choose}));
    theirs.push_back(TimeMs({{"/bin/cp", (s.root / "source").string(), copy}, {"/bin/sync", copy}}));
  }
  // The figure is only fair while GoldEd.Cfg is left alone.
  if (ReadFile(s.golded / "GoldEd.Cfg") != cfgBefore || fs::exists(s.golded / "GoldEd.Bak"))
    throw std::runtime_error("CHOOSE rewrote GoldEd.Cfg");
  std::printf("choose.bytes %ju\nchoose.tintmill_ms %.3f\nchoose.copy_sync_ms %.3f\n",
              static_cast<uintmax_t>(fs::file_size(colourFile)), Median(ours), Median(theirs));
  return 0;
}

// Waits for pid and gives its peak memory in KiB.
long PeakKiB(pid_t pid, int* status = nullptr) {
  rusage usage{};
  int st = 0;
  if (wait4(pid, &st, 0, &usage) < 0) throw std::runtime_error("wait4");
  if (status) *status = st;
  return usage.ru_maxrss;
}

// Runs argv with its output thrown away; gives its peak memory in KiB and
// its time in milliseconds. Exit codes up to maxCode count as success.
long PeakOf(const std::vector<std::string>& argv, double* ms = nullptr, int maxCode = 0) {
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    Exec(argv);
  }
  int status = 0;
  long peak = PeakKiB(pid, &status);
  if (ms) *ms = Ms(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > maxCode) throw std::runtime_error(argv[1] + " failed");
  return peak;
}

// CHOOSE on a GoldEd.Cfg of one line of 300 MB: its peak memory and time.
int LongLine(const Scratch& s) {
  constexpr uintmax_t kBytes = 300u << 20;
  fs::remove(s.golded / "GoldEd.Bak");
  { std::ofstream(s.golded / "GoldEd.Cfg", std::ios::binary | std::ios::trunc); }
  fs::resize_file(s.golded / "GoldEd.Cfg", kBytes);
  double ms = 0;
  long kib = PeakOf({s.program.string(), s.golded.string(), "CHOOSE"}, &ms);
  if (fs::file_size(s.golded / "GoldEd.Bak") != kBytes)
    throw std::runtime_error("CHOOSE did not rewrite the GoldEd.Cfg of one long line");
  std::printf("memory.long_line_bytes %ju\nmemory.long_line_kib %ld\nmemory.long_line_ms %.1f\n",
              static_cast<uintmax_t>(kBytes), kib, ms);
  return 0;
}

int Memory(const std::string& tintmill) {
  Scratch s(tintmill);
  // 20 MB of short lines, the colour file not yet included: CHOOSE rewrites it.
  size_t fileBytes = 0;
  {
    std::string cfg;
    for (int i = 1; cfg.size() < 20'000'000; ++i) cfg += "; line " + std::to_string(i) + " of GoldED\r\n";
    WriteFile(s.golded / "GoldEd.Cfg", cfg);
    fileBytes = cfg.size();
  }
  // A child's maxrss counts what it shared with this process before its
  // exec: the text above is gone by then (freed memory of this size goes
  // back to the system).
  long choose = PeakOf({s.program.string(), s.golded.string(), "CHOOSE"});
  if (!fs::exists(s.golded / "GoldEd.Bak")) throw std::runtime_error("CHOOSE did not rewrite GoldEd.Cfg");

  PtyChild viewer("xterm-256color", 80, 25, [&]() -> int { Exec({s.program.string(), s.golded.string()}); });
  if (!viewer.Started()) throw std::runtime_error("forkpty");
  viewer.ReadUntilQuiet(300, 300);
  auto send = [&](std::string_view keys) {
    if (!viewer.Send(keys)) throw std::runtime_error("write to the terminal");
    return viewer.ReadUntilQuiet(500, 500);
  };
  send("x");                           // past the start screen
  send("\x1bOP");                      // F1: the help menu
  std::string shown = send("\x1bOQ");  // F2: GoldEd.Cfg in the viewer
  shown += send("\x1b[6~");            // PgDn
  kill(viewer.Pid(), SIGTERM);
  viewer.ReadToEnd();
  long viewerKiB = 0;
  viewer.Wait(&viewerKiB);
  if (shown.find("of GoldED") == std::string::npos) throw std::runtime_error("the viewer showed no line of the file");
  std::printf("memory.file_bytes %zu\nmemory.choose_kib %ld\nmemory.viewer_kib %ld\n", fileBytes, choose, viewerKiB);
  return LongLine(s);
}

int ColourMemory(const std::string& tintmill) {
  Scratch s(tintmill);
  // A colour file of 40 MB: 540,000 COLOR lines with a DESCRIPTION between them.
  fs::path big = s.root / "big.cfg";
  size_t fileBytes = 0;
  {
    std::string text;
    for (int i = 0; i < 540'000; ++i) {
      if (i == 270'000) text += "; DESCRIPTION: Forty megabytes\r\n";
      text += "COLOR AREA WINDOW WHITE ON BLUE ; one of the lines of a large colour file\r\n";
    }
    WriteFile(big, text);
    fileBytes = text.size();
  }
  long importKib = PeakOf({s.program.string(), "--import", big.string()});
  fs::copy_file(big, s.prog / "Tintmill.Cfg");
  long check = PeakOf({s.program.string(), "--check"}, nullptr, 1);
  // A file that includes itself 1,000 times.
  fs::path bomb = s.root / "bomb.cfg";
  {
    std::string text = "COLOR AREA WINDOW White ON Blue\n";
    for (int i = 0; i < 1000; ++i) text += "INCLUDE " + bomb.string() + "\n";
    WriteFile(bomb, text);
  }
  double bombMs = 0;
  long bombKib = PeakOf({s.program.string(), "--import", bomb.string()}, &bombMs);
  std::printf("colour.file_bytes %zu\ncolour.import_kib %ld\ncolour.check_kib %ld\n", fileBytes, importKib, check);
  std::printf("bomb.import_kib %ld\nbomb.import_ms %.3f\n", bombKib, bombMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "startup" && argc == 5) return Startup(argv[2], argv[3], std::atoi(argv[4]));
    if (what == "choose" && argc == 4) return Choose(argv[2], std::atoi(argv[3]));
    if (what == "memory" && argc == 3) return Memory(argv[2]);
    if (what == "colour-memory" && argc == 3) return ColourMemory(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "process_figures: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: process_figures startup TINTMILL MINIMAL RUNS | choose TINTMILL RUNS | memory TINTMILL | "
               "colour-memory TINTMILL\n");
  return 2;
}
