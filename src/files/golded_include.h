// The INCLUDE line in GoldED's configuration file that pulls in the colour
// file: the scan that decides whether the file must be rewritten, the
// rewritten text, and the backup and safe replace of the file itself.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "os/files.h"
#include "os/line_reader.h"

namespace tintmill {

// The colour file as GoldED must include it.
struct ColorInclude {
  std::string dir;   // the program's directory, with its trailing '/'
  std::string name;  // the colour file's name as it is on disk
  // E, the one right INCLUDE line.
  std::string Line() const { return "INCLUDE " + dir + name; }
};

// How much of a line the include test reads: the keyword, the blanks after
// it and a path of up to 4,096 bytes (the longest the system opens) fit in
// it. A longer line is no include of the colour file; it is copied through
// in pieces, so one endless line costs no more memory than a short one.
constexpr size_t kIncludeHead = 8192;

// Why GoldED+ could not read E, or "" when it can. GoldED+ reads a
// configuration line into 1,024 bytes, ends it at ';' and expands %NAME%, so
// the program's directory must hold no control character, ';' or '%', and E
// must be at most 1,023 bytes long.
std::string WhyNotIncludable(const ColorInclude& include);

// True for an INCLUDE of the colour file from any directory: the first word
// (split at blanks) is INCLUDE and the last word (split at blanks, '/' and
// '\') is the file's name, both without regard to case. The test sees a
// line's first 255 characters, all of it when E is longer; a line cut after
// its head (or longer than kIncludeHead) is then never one.
bool IsColorFileInclude(std::string_view line, const ColorInclude& include, bool cut = false);
// True for E itself: the word INCLUDE without regard to case, the directory
// and the file name exactly (GoldED+ opens INCLUDE paths case-sensitively).
bool IsRightInclude(std::string_view line, const ColorInclude& include, bool cut = false);

// The scan of GoldED's configuration: whether it needs the rewrite, and the
// rewrite itself. Both read the text through a line reader whose head is
// kIncludeHead.
class IncludeScan {
 public:
  explicit IncludeScan(const ColorInclude& include) : include_(include) {}
  // Reads every line to the end of the text; 0 or the read error.
  int Scan(os::TextLineReader& reader);
  // One line, read to its end.
  void Add(const os::TextLine& line);
  // True when the lines hold an include of the colour file that is not E, or no E.
  bool NeedsRewrite() const { return wrong_ || !right_; }
  // The new text, read anew from reader after the scan, handed to out in
  // pieces: every line but the includes of the colour file, byte for byte
  // with its own end made whole, then E with the line end of the file's
  // last line. 0 or out's error; a read error is left in reader.Error().
  int Rewrite(os::TextLineReader& reader, const os::PieceSink& out) const;
  // E with the line end of the file's last line, ending the rewrite.
  std::string LastLine() const;

 private:
  const ColorInclude& include_;
  bool wrong_ = false;
  bool right_ = false;
  bool any_ = false;
  std::string fileEnd_ = "\r\n";
  std::string lastEnd_;
};

// The scan and the rewrite of a text in memory, read as the file is.
bool NeedsRewrite(std::string_view text, const ColorInclude& include);
std::string RewrittenGoldedCfg(std::string_view text, const ColorInclude& include);

// An update of GoldED's configuration, checked before anything is written:
// the file found anew and scanned (as a stream, so a file of any size takes
// little memory), and, when it needs the rewrite, the backup's place checked.
// Failures end the program: a vanished file by AbortFileNotFound, something
// that is no regular file with "PATH is not a regular file". A directory
// GoldED+ cannot include is not looked further at: Finish refuses it.
class GoldedUpdate {
 public:
  explicit GoldedUpdate(const ColorInclude& include);
  GoldedUpdate(const GoldedUpdate&) = delete;
  GoldedUpdate& operator=(const GoldedUpdate&) = delete;
  bool NeedsRewrite() const { return scan_.NeedsRewrite(); }
  // The backup first, a new GoldEd.Bak, then the safe replace, both copied
  // from the file as a stream. Does nothing when no rewrite is needed; ends
  // the program by AbortCannotInclude when GoldED+ could not read E.
  void Finish();

 private:
  ColorInclude include_;
  IncludeScan scan_;
  std::string cfgPath_;
  std::string backup_;
  std::optional<os::ReadOnlyFile> cfg_;  // GoldED's configuration, opened once
  std::string notIncludable_;
};

// Checks, scans and, when it needs it, rewrites GoldED's configuration.
void UpdateGoldedCfg(const ColorInclude& include);

}  // namespace tintmill
