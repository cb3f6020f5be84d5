// The include of the colour file in GoldED's configuration. The file is
// opened once and read as a stream: the scan, the backup and the new text
// each read it from its start, so it is never held whole in memory; and a
// line is held only as far as the include test looks (kIncludeHead), the
// rest of it copied through in pieces.
#include "files/golded_include.h"

#include <sys/stat.h>

#include <optional>

#include "files/colorfile_writer.h"
#include "files/fatal_io.h"
#include "files/golded_dir.h"
#include "model/words.h"
#include "os/files.h"
#include "program/state.h"

namespace tintmill {
namespace {

constexpr size_t kLineView = 255;
// GoldED+ reads a configuration line into this many bytes, its end included.
constexpr size_t kGoldedLineBytes = 1024;
// The rewrite hands its text on in pieces of about this size.
constexpr size_t kWriteBytes = 65536;

// The part of a line the scan looks at: its first 255 characters, or all of
// it when E is longer than that, so that the E of a long program directory is
// still recognised (else each update would append another one). A line
// longer than its head is then not looked at.
std::optional<std::string_view> ScanView(std::string_view line, const ColorInclude& include, bool cut) {
  if (include.dir.size() + include.name.size() + 8 <= kLineView) return line.substr(0, kLineView);
  if (cut || line.size() > kIncludeHead) return std::nullopt;
  return line;
}

bool SameNoCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

// True when the line's first word may be INCLUDE: a quick look that lets the
// scan of a long file pass its other lines by. It upper-cases as the full
// reading does, so a letter such as î that the rule makes I is not missed.
bool MayBeInclude(std::string_view line) {
  size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos || line.size() - i < 7) return false;
  constexpr std::string_view kWord = "INCLUDE";
  for (size_t k = 0; k < kWord.size(); ++k)
    if (UpperChar(line[i + k]) != kWord[k]) return false;
  return true;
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
  if (!name.empty()) p.GoldedCfgName = name;
  return GoldedCfgPath();
}

}  // namespace

std::string WhyNotIncludable(const ColorInclude& include) {
  for (char ch : include.dir) {
    auto byte = static_cast<unsigned char>(ch);
    // A line feed, say, would split the line and let the rest of the name
    // be read as a statement.
    if (byte < 32 || byte == 127) return "it holds a control character";
    if (ch == ';') return "it holds ';', where GoldED+ ends a line";
    if (ch == '%') return "it holds '%', which GoldED+ expands";
  }
  size_t length = include.Line().size();
  if (length >= kGoldedLineBytes)
    return "its INCLUDE line would be " + std::to_string(length) + " bytes, more than the " +
           std::to_string(kGoldedLineBytes - 1) + " GoldED+ reads";
  return "";
}

bool IsColorFileInclude(std::string_view raw, const ColorInclude& include, bool cut) {
  if (!MayBeInclude(raw)) return false;
  std::optional<std::string_view> line = ScanView(raw, include, cut);
  if (!line) return false;
  auto first = SplitWords(*line, " ");
  if (first.empty() || UpperCase(first.front()) != "INCLUDE") return false;
  auto last = SplitWords(*line, " /\\");
  return SameNoCase(last.back(), include.name);
}

bool IsRightInclude(std::string_view raw, const ColorInclude& include, bool cut) {
  if (!MayBeInclude(raw)) return false;
  std::optional<std::string_view> line = ScanView(raw, include, cut);
  if (!line) return false;
  constexpr std::string_view kWord = "INCLUDE ";
  if (line->size() != kWord.size() + include.dir.size() + include.name.size()) return false;
  std::string_view dir = line->substr(kWord.size(), include.dir.size());
  return SameNoCase(line->substr(0, kWord.size()), kWord) && dir == include.dir &&
         line->substr(kWord.size() + dir.size()) == include.name;
}

int IncludeScan::Scan(os::TextLineReader& reader) {
  os::TextLine line;
  while (reader.Next(line)) {
    reader.Rest(line);  // a long line's rest passed by, for its end
    Add(line);
  }
  return reader.Error();
}

void IncludeScan::Add(const os::TextLine& line) {
  if (IsRightInclude(line.text, include_, line.cut))
    right_ = true;
  else if (IsColorFileInclude(line.text, include_, line.cut))
    wrong_ = true;
  if (!line.end.empty() && line.end.back() == '\n') fileEnd_ = line.end;
  lastEnd_ = line.end;
  any_ = true;
}

int IncludeScan::Rewrite(os::TextLineReader& reader, const os::PieceSink& out) const {
  std::string pending;
  auto keep = [&](std::string_view bytes) {
    pending += bytes;
    if (pending.size() < kWriteBytes) return 0;
    int err = out(pending);
    pending.clear();
    return err;
  };
  const os::PieceSink kept = keep, passed;
  os::TextLine line;
  while (reader.Next(line)) {
    bool dropped = IsColorFileInclude(line.text, include_, line.cut);
    if (!dropped)
      if (int err = keep(line.text)) return err;
    if (int err = reader.Rest(line, dropped ? passed : kept)) return err;
    if (!dropped)
      if (int err = keep(WholeEnd(line.end, fileEnd_))) return err;
  }
  if (reader.Error()) return 0;
  pending += LastLine();
  return out(pending);
}

std::string IncludeScan::LastLine() const { return include_.Line() + (any_ ? WholeEnd(lastEnd_, fileEnd_) : fileEnd_); }

bool NeedsRewrite(std::string_view text, const ColorInclude& include) {
  IncludeScan scan(include);
  os::TextLineReader reader(text, kIncludeHead);
  scan.Scan(reader);
  return scan.NeedsRewrite();
}

std::string RewrittenGoldedCfg(std::string_view text, const ColorInclude& include) {
  IncludeScan scan(include);
  os::TextLineReader first(text, kIncludeHead);
  scan.Scan(first);
  std::string out;
  os::TextLineReader again(text, kIncludeHead);
  scan.Rewrite(again, [&](std::string_view piece) {
    out += piece;
    return 0;
  });
  return out;
}

GoldedUpdate::GoldedUpdate(const ColorInclude& include) : include_(include), scan_(include_) {
  notIncludable_ = WhyNotIncludable(include_);
  if (!notIncludable_.empty()) return;
  cfgPath_ = CurrentGoldedCfgPath();
  const os::ReadOnlyFile& cfg = cfg_.emplace(cfgPath_);
  // Something that is no regular file stops the update before anything is
  // written; a missing file is told after the colour file, as it always was.
  if (cfg.Error() == os::kNotRegular) FatalNotRegular(cfgPath_, true);
  if (cfg.Error()) return;
  os::TextLineReader reader(cfg.Descriptor(), kIncludeHead);
  if (int err = scan_.Scan(reader)) FatalIoError("read", cfgPath_, err);
  if (!scan_.NeedsRewrite()) return;
  backup_ = os::PathNoCase(Program().GoldedDir, "GoldEd.Bak");
  if (os::CheckEntry(backup_) == os::kNotRegular) FatalNotRegular(backup_, true);
}

void GoldedUpdate::Finish() {
  if (!notIncludable_.empty()) AbortCannotInclude(include_.dir, notIncludable_);
  os::ReadOnlyFile& cfg = *cfg_;
  if (cfg.Error()) AbortFileNotFound(cfgPath_, cfg.Error());
  if (!scan_.NeedsRewrite()) return;
  // The backup is writable by its owner, otherwise as private as the file.
  mode_t mode = cfg.Mode().value_or(0644) | S_IWUSR;
  int readErr = 0;
  auto copy = [&](int out) { return cfg.CopyTo(out, readErr); };
  int err = os::ReplaceEntryWith(backup_, copy, mode);
  if (readErr) FatalIoError("read", cfgPath_, readErr);
  if (err) AbortNotWritten(backup_, err);
  auto rewrite = [&](int out) {
    if ((readErr = cfg.Rewind())) return readErr;
    os::TextLineReader reader(cfg.Descriptor(), kIncludeHead);
    int werr = scan_.Rewrite(reader, [out](std::string_view piece) { return os::WriteAll(out, piece); });
    // A text cut short by a read error is never put in the file's place.
    if (reader.Error()) return readErr = reader.Error();
    return werr;
  };
  readErr = 0;
  err = os::ReplaceFileWith(cfgPath_, rewrite, 0644);
  if (readErr) FatalIoError("read", cfgPath_, readErr);
  if (err) AbortNotWritten(cfgPath_, err);
  NoteWritten(cfgPath_, 0, backup_);
}

void UpdateGoldedCfg(const ColorInclude& include) {
  GoldedUpdate update(include);
  update.Finish();
}

}  // namespace tintmill
