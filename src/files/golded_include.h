// The INCLUDE line in GoldED's configuration file that pulls in the colour
// file: the scan that decides whether the file must be rewritten, the
// rewritten text, and the backup and safe replace of the file itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "os/files.h"

namespace tintmill {

// The colour file as GoldED must include it.
struct ColorInclude {
  std::string dir;   // the program's directory, with its trailing '/'
  std::string name;  // the colour file's name as it is on disk
  // E, the one right INCLUDE line.
  std::string Line() const { return "INCLUDE " + dir + name; }
};

// True for an INCLUDE of the colour file from any directory: the first word
// (split at blanks) is INCLUDE and the last word (split at blanks, '/' and
// '\') is the file's name, both without regard to case.
bool IsColorFileInclude(std::string_view line, const ColorInclude& include);
// True for E itself: the word INCLUDE without regard to case, the directory
// and the file name exactly (GoldED+ opens INCLUDE paths case-sensitively).
bool IsRightInclude(std::string_view line, const ColorInclude& include);

// The scan of GoldED's configuration, fed one line at a time: whether it
// needs the rewrite, and the line ends the rewrite gives.
class IncludeScan {
 public:
  explicit IncludeScan(const ColorInclude& include) : include_(include) {}
  void Add(const os::TextLine& line);
  // True when the lines hold an include of the colour file that is not E, or no E.
  bool NeedsRewrite() const { return wrong_ || !right_; }
  // The line end the file uses: that of its last line with a whole one; CR LF for none.
  const std::string& FileLineEnd() const { return fileEnd_; }
  // The rewritten form of one line: "" for an include of the colour file,
  // else the line byte for byte with its own end made whole.
  std::string RewrittenLine(const os::TextLine& line) const;
  void AppendRewrittenLine(const os::TextLine& line, std::string& out) const;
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

// The scan and the rewrite of whole texts (the file itself is streamed).
bool NeedsRewrite(const std::vector<os::TextLine>& lines, const ColorInclude& include);
// Every line but the includes of the colour file, byte for byte with its own
// line end, then E with the line end of the file's last line.
std::string RewrittenGoldedCfg(const std::vector<os::TextLine>& lines, const ColorInclude& include);

// An update of GoldED's configuration, checked before anything is written:
// the file found anew and scanned (as a stream, so a file of any size takes
// little memory), and, when it needs the rewrite, the backup's place checked.
// Failures end the program: a vanished file by AbortFileNotFound, something
// that is no regular file with "PATH is not a regular file".
class GoldedUpdate {
 public:
  explicit GoldedUpdate(const ColorInclude& include);
  ~GoldedUpdate();
  GoldedUpdate(const GoldedUpdate&) = delete;
  GoldedUpdate& operator=(const GoldedUpdate&) = delete;
  bool NeedsRewrite() const { return scan_.NeedsRewrite(); }
  // The backup first, a new GoldEd.Bak, then the safe replace, both copied
  // from the file as a stream. Does nothing when no rewrite is needed.
  void Finish();

 private:
  ColorInclude include_;
  IncludeScan scan_;
  std::string cfgPath_;
  std::string backup_;
  int fd_ = -1;
  int openErr_ = 0;
  bool badInclude_ = false;
};

// Checks, scans and, when it needs it, rewrites GoldED's configuration.
void UpdateGoldedCfg(const ColorInclude& include);

}  // namespace tintmill
