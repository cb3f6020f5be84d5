// The include of the colour file in GoldED's configuration. The file is read
// once; the scan, the backup and the new text all come from those bytes.
#include "files/golded_include.h"

#include <sys/stat.h>

#include "files/colorfile_writer.h"
#include "model/words.h"
#include "files/golded_dir.h"
#include "state/state.h"
#include "os/files.h"

namespace tintmill {
namespace {

constexpr size_t kLineView = 255;

// The part of a line the scan looks at: its first 255 characters, or all of
// it when E is longer than that, so that the E of a long program directory is
// still recognised (else each update would append another one).
std::string_view ScanView(std::string_view line, const ColorInclude& include) {
  return include.Line().size() > kLineView ? line : line.substr(0, kLineView);
}

bool SameNoCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

// The line end the file uses: that of its last line that has a whole one; CR LF for none.
std::string FileLineEnd(const std::vector<os::TextLine>& lines) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (!it->end.empty() && it->end.back() == '\n') return it->end;
  return "\r\n";
}

// A line's end in the rewrite: its own when whole; a lone CR (the file's last
// byte) completed to CR LF, so no byte is lost and the next line starts on a
// line of its own; none at all the file's line end.
std::string WholeEnd(const std::string& end, const std::string& fileEnd) {
  if (end.empty()) return fileEnd;
  if (end == "\r") return "\r\n";
  return end;
}

// GoldED's configuration file as it is now: the name found at start-up may
// have changed case, or golded.conf may have come; a file named explicitly
// keeps its name.
std::string CurrentGoldedCfgPath() {
  State& p = Program();
  bool standard = p.GoldedCfgName == "golded.conf" || SameNoCase(p.GoldedCfgName, "GOLDED.CFG");
  std::string name = standard ? FindGoldedCfgName(p.GoldedDir) : p.GoldedCfgName;
  if (name.empty() || !os::CanOpenForReading(p.GoldedDir + name)) AbortFileNotFound(GoldedCfgPath());
  p.GoldedCfgName = name;
  return GoldedCfgPath();
}

}  // namespace

bool IsColorFileInclude(std::string_view raw, const ColorInclude& include) {
  std::string_view line = ScanView(raw, include);
  auto first = SplitWords(line, " ");
  if (first.empty() || UpperCase(first.front()) != "INCLUDE") return false;
  auto last = SplitWords(line, " /\\");
  return SameNoCase(last.back(), include.name);
}

bool IsRightInclude(std::string_view raw, const ColorInclude& include) {
  std::string_view line = ScanView(raw, include);
  constexpr std::string_view kWord = "INCLUDE ";
  if (line.size() != include.Line().size()) return false;
  std::string_view dir = line.substr(kWord.size(), include.dir.size());
  return SameNoCase(line.substr(0, kWord.size()), kWord) && dir == include.dir &&
         SameNoCase(line.substr(kWord.size() + dir.size()), include.name);
}

bool NeedsRewrite(const std::vector<os::TextLine>& lines, const ColorInclude& include) {
  bool wrong = false;
  bool right = false;
  for (const os::TextLine& line : lines) {
    if (IsRightInclude(line.text, include)) {
      right = true;
    } else if (IsColorFileInclude(line.text, include)) {
      wrong = true;
    }
  }
  return wrong || !right;
}

std::string RewrittenGoldedCfg(const std::vector<os::TextLine>& lines, const ColorInclude& include) {
  std::string fileEnd = FileLineEnd(lines);
  std::string out;
  for (const os::TextLine& line : lines) {
    if (IsColorFileInclude(line.text, include)) continue;
    out += line.text;
    out += WholeEnd(line.end, fileEnd);
  }
  out += include.Line();
  out += lines.empty() ? fileEnd : WholeEnd(lines.back().end, fileEnd);
  return out;
}

void RewriteGoldedCfg(const std::string& cfgPath, const std::string& bytes, const ColorInclude& include) {
  const State& p = Program();
  // The backup is writable by its owner, otherwise as private as the file.
  std::string backup = os::PathNoCase(p.GoldedDir, "GoldEd.Bak");
  mode_t mode = os::ModeOf(cfgPath).value_or(0644) | S_IWUSR;
  if (int err = os::ReplaceFileWithMode(backup, bytes, mode)) AbortNotWritten(backup, err);
  std::string text = RewrittenGoldedCfg(os::SplitTextLines(bytes), include);
  if (int err = os::ReplaceFile(cfgPath, text)) AbortNotWritten(cfgPath, err);
}

void UpdateGoldedCfg(const ColorInclude& include) {
  // A control character in the program's path (a line feed, say) would split
  // the INCLUDE line and let the rest of the name be read as a statement.
  std::string line = include.Line();
  for (char ch : line) {
    if (static_cast<unsigned char>(ch) < 32) AbortCannotInclude(include.dir + include.name);
  }
  std::string cfgPath = CurrentGoldedCfgPath();
  std::string bytes;
  if (int err = os::ReadFileBytes(cfgPath, bytes)) os::FatalIoError("read", cfgPath, err);
  if (NeedsRewrite(os::SplitTextLines(bytes), include)) RewriteGoldedCfg(cfgPath, bytes, include);
}

}  // namespace tintmill
