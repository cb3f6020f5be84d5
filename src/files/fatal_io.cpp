// The fatal I/O reports, each ended by the one routine EndWithReport.
#include "files/fatal_io.h"

#include <cstdio>
#include <cstring>

#include "os/files.h"
#include "program/exit_codes.h"
#include "screen/console_text.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

// Leaves the full-screen session, so the report lands on a normal terminal,
// writes it on standard error and ends the program with code.
[[noreturn]] void EndWithReport(const std::string& text, int code) {
  screen::CurrentBackend().EndSession();
  std::fputs(text.c_str(), stderr);
  screen::EndProgram(code);
}

}  // namespace

std::string ReasonOf(int err) {
  if (err == os::kShortFile) return "the file is too short";
  if (err == os::kNotRegular) return "not a regular file";
  if (err == os::kInUse) return "in use by another TINTMILL";
  return std::strerror(err);
}

void FatalIoError(std::string_view operation, const std::string& path, int err) {
  if (err == os::kInUse) EndWithReport(screen::Quoted(path) + " is in use by another TINTMILL\n", kExitAccessDenied);
  if (err == os::kNotRegular) operation = "open";
  std::string line = "TINTMILL: " + std::string(operation) + " " + screen::Quoted(path) + ": " + ReasonOf(err) + "\n";
  EndWithReport(line, os::DosErrorOf(err, operation.starts_with("write")));
}

void FatalNotRegular(const std::string& path, bool aborted) {
  std::string text = screen::Quoted(path) + " is not a regular file\n";
  if (aborted) text += "Program aborted\n";
  EndWithReport(text, kExitAccessDenied);
}

}  // namespace tintmill
