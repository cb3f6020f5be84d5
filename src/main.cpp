// The program's entry: the command line read, the mode it names run on its
// backend, and the way out. Every end of the run comes back here, so the
// terminal is always restored before the console text is written and the
// exit code returned.
#include <cstdio>
#include <string>
#include <vector>

#include "files/import.h"
#include "files/slot_commands.h"
#include "frame/command_line.h"
#include "frame/run.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "os/fatal_signals.h"
#include "os/process.h"
#include "pictures/gallery.h"
#include "pictures/pictures.h"
#include "program/exit_codes.h"
#include "screen/headless.h"
#include "screen/terminal/terminal_backend.h"

namespace {

using tintmill::CommandLine;
using tintmill::Mode;

// Runs f(exeDir) to the end on a backend of type Backend, given the
// program's own directory; ends with 3 when its path cannot be read, rather
// than guess one.
template <typename Backend, typename F>
int RunWithExecutableDir(F f) {
  auto exeDir = os::ExecutableDir();
  if (!exeDir) {
    std::fputs("TINTMILL: the program's own path (/proc/self/exe) cannot be read\n", stderr);
    return tintmill::kExitPathNotFound;
  }
  Backend backend;
  return tintmill::RunToEnd(backend, [&] { f(*exeDir); });
}

int RunEditor(const CommandLine& line) {
  return RunWithExecutableDir<screen::TerminalBackend>(
      [&](const std::string& exeDir) { tintmill::RunTintmill(line.operands, exeDir); });
}

// The other modes paint on the headless backend: no terminal is needed or touched.
int RunPicturesMode(const CommandLine& line) {
  tintmill::PicturesRequest request;
  request.outDir = line.argument;
  if (!line.operands.empty()) request.goldedDir = line.operands.front();
  request.slot = line.slot;
  return RunWithExecutableDir<screen::HeadlessBackend>(
      [&](const std::string& exeDir) { tintmill::RunPictures(request, exeDir); });
}

int RunGalleryMode(const CommandLine& line) {
  return RunWithExecutableDir<screen::HeadlessBackend>(
      [&](const std::string& exeDir) { tintmill::RunGallery(line.argument, exeDir); });
}

int RunCheckMode(const CommandLine& line) {
  return RunWithExecutableDir<screen::HeadlessBackend>(
      [&](const std::string& exeDir) { tintmill::RunCheck(line.slot, line.minRatio, exeDir); });
}

// The import needs no GoldED configuration either.
int RunImportMode(const CommandLine& line) {
  tintmill::ImportRequest request;
  request.files = line.operands;
  request.slot = line.slot;
  request.name = line.Option("--name");
  std::string error;
  if (!tintmill::CheckImportRequest(request, error)) {
    std::fputs(tintmill::UsageErrorText(error).c_str(), stderr);
    return tintmill::kExitUsage;
  }
  return RunWithExecutableDir<screen::HeadlessBackend>(
      [&](const std::string& exeDir) { tintmill::RunImport(request, exeDir); });
}

int RunListMode(const CommandLine&) {
  return RunWithExecutableDir<screen::HeadlessBackend>([&](const std::string& exeDir) { tintmill::RunList(exeDir); });
}

int RunRemoveMode(const CommandLine& line) {
  return RunWithExecutableDir<screen::HeadlessBackend>(
      [&](const std::string& exeDir) { tintmill::RunRemove(line.slot, exeDir); });
}

int RunHelp(const CommandLine&) { return tintmill::WriteInfo(tintmill::UsageText()); }
int RunVersion(const CommandLine&) { return tintmill::WriteInfo(tintmill::VersionText()); }

// One runner for each mode of the command line's table.
struct Runner {
  Mode mode;
  int (*run)(const CommandLine&);
};
// clang-format off
constexpr Runner kRunners[] = {
    {Mode::Edit, RunEditor},
    {Mode::Pictures, RunPicturesMode},
    {Mode::Gallery, RunGalleryMode},
    {Mode::Check, RunCheckMode},
    {Mode::Import, RunImportMode},
    {Mode::List, RunListMode},
    {Mode::Remove, RunRemoveMode},
    {Mode::Help, RunHelp},
    {Mode::Version, RunVersion},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
  // Every mode: a write that fails is an error, and a fatal signal leaves no temporary file.
  os::InstallFatalSignalHandling();
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine line;
  std::string error;
  if (!tintmill::ParseCommandLine(args, line, error)) {
    std::fputs(tintmill::UsageErrorText(error).c_str(), stderr);
    return tintmill::kExitUsage;
  }
  for (const Runner& r : kRunners)
    if (r.mode == line.mode) return r.run(line);
  return tintmill::kExitSoftware;
}
