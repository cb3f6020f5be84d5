// The include of the colour file in GoldED's configuration. The file is
// opened once and read as a stream: the scan, the backup and the new text
// each read it from its start, so it is never held whole in memory.
#include "files/golded_include.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/colorfile_writer.h"
#include "files/golded_dir.h"
#include "model/words.h"
#include "os/files.h"
#include "state/state.h"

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

bool IsColorFileInclude(std::string_view raw, const ColorInclude& include) {
  if (!MayBeInclude(raw)) return false;
  std::string_view line = ScanView(raw, include);
  auto first = SplitWords(line, " ");
  if (first.empty() || UpperCase(first.front()) != "INCLUDE") return false;
  auto last = SplitWords(line, " /\\");
  return SameNoCase(last.back(), include.name);
}

bool IsRightInclude(std::string_view raw, const ColorInclude& include) {
  if (!MayBeInclude(raw)) return false;
  std::string_view line = ScanView(raw, include);
  constexpr std::string_view kWord = "INCLUDE ";
  if (line.size() != include.Line().size()) return false;
  std::string_view dir = line.substr(kWord.size(), include.dir.size());
  return SameNoCase(line.substr(0, kWord.size()), kWord) && dir == include.dir &&
         line.substr(kWord.size() + dir.size()) == include.name;
}

void IncludeScan::Add(const os::TextLine& line) {
  if (IsRightInclude(line.text, include_))
    right_ = true;
  else if (IsColorFileInclude(line.text, include_))
    wrong_ = true;
  if (!line.end.empty() && line.end.back() == '\n') fileEnd_ = line.end;
  lastEnd_ = line.end;
  any_ = true;
}

std::string IncludeScan::RewrittenLine(const os::TextLine& line) const {
  std::string out;
  AppendRewrittenLine(line, out);
  return out;
}

void IncludeScan::AppendRewrittenLine(const os::TextLine& line, std::string& out) const {
  if (IsColorFileInclude(line.text, include_)) return;
  out += line.text;
  if (line.end.empty())
    out += fileEnd_;
  else if (line.end == "\r")
    out += "\r\n";
  else
    out += line.end;
}

std::string IncludeScan::LastLine() const { return include_.Line() + (any_ ? WholeEnd(lastEnd_, fileEnd_) : fileEnd_); }

bool NeedsRewrite(const std::vector<os::TextLine>& lines, const ColorInclude& include) {
  IncludeScan scan(include);
  for (const os::TextLine& line : lines) scan.Add(line);
  return scan.NeedsRewrite();
}

std::string RewrittenGoldedCfg(const std::vector<os::TextLine>& lines, const ColorInclude& include) {
  IncludeScan scan(include);
  for (const os::TextLine& line : lines) scan.Add(line);
  std::string out;
  for (const os::TextLine& line : lines) out += scan.RewrittenLine(line);
  return out + scan.LastLine();
}

GoldedUpdate::GoldedUpdate(const ColorInclude& include) : include_(include), scan_(include_) {
  // A control character in the program's path (a line feed, say) would split
  // the INCLUDE line and let the rest of the name be read as a statement.
  for (char ch : include_.Line()) {
    if (static_cast<unsigned char>(ch) < 32) badInclude_ = true;
  }
  if (badInclude_) return;
  cfgPath_ = CurrentGoldedCfgPath();
  fd_ = os::OpenForReading(cfgPath_, openErr_);
  // Something that is no regular file stops the update before anything is
  // written; a missing file is told after the colour file, as it always was.
  if (openErr_ == os::kNotRegular) os::FatalNotRegular(cfgPath_, true);
  if (fd_ < 0) return;
  os::TextLineReader reader(fd_);
  os::TextLine line;
  while (reader.Next(line)) scan_.Add(line);
  if (reader.Error()) os::FatalIoError("read", cfgPath_, reader.Error());
  if (!scan_.NeedsRewrite()) return;
  backup_ = os::PathNoCase(Program().GoldedDir, "GoldEd.Bak");
  struct stat st;
  if (::lstat(backup_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    os::FatalNotRegular(backup_, true);
}

GoldedUpdate::~GoldedUpdate() {
  if (fd_ >= 0) ::close(fd_);
}

void GoldedUpdate::Finish() {
  if (badInclude_) AbortCannotInclude(include_.dir + include_.name);
  if (fd_ < 0) AbortFileNotFound(cfgPath_, openErr_);
  if (!scan_.NeedsRewrite()) return;
  // The backup is writable by its owner, otherwise as private as the file.
  struct stat st;
  mode_t mode = (::fstat(fd_, &st) == 0 ? (st.st_mode & 07777) : 0644) | S_IWUSR;
  int readErr = 0;
  auto copy = [&](int out) {
    if (::lseek(fd_, 0, SEEK_SET) < 0) return readErr = errno;
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        return readErr = errno;
      }
      if (n == 0) return 0;
      if (int err = os::WriteAll(out, std::string_view(buf, static_cast<size_t>(n)))) return err;
    }
  };
  int err = os::ReplaceEntryWith(backup_, copy, mode);
  if (readErr) os::FatalIoError("read", cfgPath_, readErr);
  if (err) AbortNotWritten(backup_, err);
  auto rewrite = [&](int out) {
    if (::lseek(fd_, 0, SEEK_SET) < 0) return readErr = errno;
    os::TextLineReader reader(fd_);
    os::TextLine line;
    std::string pending;
    while (reader.Next(line)) {
      scan_.AppendRewrittenLine(line, pending);
      if (pending.size() >= 65536) {
        if (int werr = os::WriteAll(out, pending)) return werr;
        pending.clear();
      }
    }
    if (reader.Error()) return readErr = reader.Error();
    pending += scan_.LastLine();
    return os::WriteAll(out, pending);
  };
  readErr = 0;
  err = os::ReplaceFileWith(cfgPath_, rewrite, 0644);
  if (readErr) os::FatalIoError("read", cfgPath_, readErr);
  if (err) AbortNotWritten(cfgPath_, err);
}

void UpdateGoldedCfg(const ColorInclude& include) {
  GoldedUpdate update(include);
  update.Finish();
}

}  // namespace tintmill
