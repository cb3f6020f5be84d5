// The colour file writer. The text is built apart from the file I/O, so the
// exact bytes can be checked (and fuzzed) without touching the disk.
#include "files/colorfile_writer.h"

#include <cerrno>

#include "files/fatal_io.h"
#include "files/golded_include.h"
#include "os/files.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kHeadLine = ";---------------------------GOLDED COLOR CONFIGURATION----------------------";
constexpr std::string_view kCreditLine = ";                   TINTMILL Ver.1.00 (c) Sigrid Holmvik 1994 ";
constexpr std::string_view kRuleLine = ";---------------------------------------------------------------------------";
constexpr std::string_view kTailLine = ";---------------------------THATS IT----------------------------------------";
// Above GoldED+'s own elements that have a value of their own, after the
// 58 lines (so each stands below its parent's line, as GoldED+ needs).
constexpr std::string_view kPlusHeadLine = "; GoldED+ colours";

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string_view ColorName(uint8_t number) { return ColorNames[number & 0x0F]; }

}  // namespace

std::string ColorLine(const ColorSet& set, int element) { return ColorLine(element, set[element]); }

std::string ColorLine(int element, const ColorEntry& e) {
  std::string head = PadTo("COLOR " + std::string(ElementKeyword(element)), 30);
  if (IsBorderTypeElement(element)) return head + std::to_string(e.Foreground);
  // BLINKING goes after the background: GoldED+ for Linux takes a BLINKING
  // before the foreground for the ink and shows the element black on black.
  std::string line = std::move(head);
  line.append(PadTo(std::string(ColorName(e.Foreground)), 10));
  line.append("ON ");
  line.append(ColorName(e.Background));
  if (e.Blink) line.append(" BLINKING");
  return line;
}

std::string DescriptionLine(std::string_view description) {
  std::string text = "DESCRIPTION: " + std::string(description);
  // A control character would split the line in GoldED's reading and let the
  // rest of a crafted name be taken as a statement.
  for (char& ch : text)
    if (static_cast<unsigned char>(ch) < 32) ch = ' ';
  int blanks = 40 - static_cast<int>(text.size()) / 2;
  std::string line(1 + static_cast<size_t>(blanks > 0 ? blanks : 0), ' ');
  line[0] = ';';
  line.append(text);
  return line;
}

std::string ColorFileText(const ColorSet& set, std::string_view description) {
  std::string out;
  auto line = [&](std::string_view text) {
    out += text;
    out += kCrLf;
  };
  line(kHeadLine);
  line(DescriptionLine(description));
  line(kCreditLine);
  line(kRuleLine);
  for (int i = 1; i <= kElementCount; ++i) line(ColorLine(set, i));
  line(kTailLine);
  if (!set.AnyOwn()) return out;
  line(kPlusHeadLine);
  for (int i = kFirstPlusElement; i <= kAllElementCount; ++i)
    if (set.IsSet(i)) line(ColorLine(set, i));
  return out;
}

namespace {

// The update's aborts: the path and what went wrong, "Program aborted", on
// standard error; a failure never ends with exit code 0.
[[noreturn]] void AbortUpdate(const std::string& path, const std::string& what, int code) {
  screen::ConsoleClear();
  screen::ConsoleToErrors();
  screen::ConsoleWriteHost(path);
  screen::ConsoleWriteLn(screen::Cp437(what));
  screen::ConsoleWriteLn("Program aborted");
  screen::EndProgram(code);
}

}  // namespace

void AbortFileNotFound(const std::string& path, int err) {
  if (err == os::kNotRegular) FatalNotRegular(path, true);
  AbortUpdate(path, " not found", err == ENOENT ? kExitFileNotFound : os::DosErrorOf(err));
}

void AbortNotWritten(const std::string& path, int err) {
  if (err == os::kNotRegular) FatalNotRegular(path, true);
  AbortUpdate(path, " could not be written: " + ReasonOf(err), os::DosErrorOf(err, true));
}

void AbortCannotInclude(const std::string& dir, const std::string& cause) {
  screen::ConsoleClear();
  screen::ConsoleToErrors();
  screen::ConsoleWriteHost(dir);
  screen::ConsoleWriteLn(" cannot be included by GoldED+: " + cause + "; set TINTMILL_HOME to a plain path");
  screen::EndProgram(kExitCannotInclude);
}

namespace {

// The colour file at path as GoldED must include it: its directory, and its
// name as it is on disk (the entry of a case-variant name when one exists).
ColorInclude IncludeOf(const std::string& path) {
  std::string dir = os::DirName(path);
  std::string target = os::PathNoCase(dir, path.substr(dir.size()));
  return ColorInclude{dir, target.substr(dir.size())};
}

}  // namespace

void RefuseUnincludable(const std::string& path) {
  ColorInclude include = IncludeOf(path);
  std::string cause = WhyNotIncludable(include);
  if (!cause.empty()) AbortCannotInclude(include.dir, cause);
}

void WriteColorFile(const std::string& path) {
  ColorInclude include = IncludeOf(path);
  std::string target = include.dir + include.name;
  // Something that is no regular file in the colour file's place is
  // refused before GoldED's configuration is looked at.
  if (os::IsNotRegular(target)) FatalNotRegular(target, true);
  GoldedUpdate update(include);
  const State& p = Program();
  if (int err = os::ReplaceFile(target, ColorFileText(p.Colors, p.Description))) AbortNotWritten(target, err);
  NoteWritten(target);
  update.Finish();
}

}  // namespace tintmill
