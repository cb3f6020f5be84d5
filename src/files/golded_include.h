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
// True for E itself: INCLUDE and the name without regard to case, the
// directory exactly.
bool IsRightInclude(std::string_view line, const ColorInclude& include);

// True when the lines hold an include of the colour file that is not E, or no E.
bool NeedsRewrite(const std::vector<os::TextLine>& lines, const ColorInclude& include);
// Every line but the includes of the colour file, byte for byte with its own
// line end, then E with the line end of the file's last line.
std::string RewrittenGoldedCfg(const std::vector<os::TextLine>& lines, const ColorInclude& include);

// Finds GoldED's configuration file anew, scans it and rewrites it when it
// needs it: the backup first, then the safe replace. Failures end the program
// (a vanished file by AbortFileNotFound).
void UpdateGoldedCfg(const ColorInclude& include);
// The backup of bytes (GoldED's configuration as read) and the replace of the file at cfgPath.
void RewriteGoldedCfg(const std::string& cfgPath, const std::string& bytes, const ColorInclude& include);

}  // namespace tintmill
