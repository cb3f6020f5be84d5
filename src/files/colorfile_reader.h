// The colour file reader: reads the COLOR lines of a colour file as GoldED+
// reads them, so the colours the editor shows for a file are the colours
// GoldED shows for it. Tintmill.Cfg, --pictures and --import all read
// through it. Around the COLOR lines it follows INCLUDE, IF/ELIF/ELSE/ENDIF
// and IGNORE as GoldED+ does.
#pragma once
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/colorset.h"

namespace tintmill {

// One reading of a colour file (and the files it includes) into a set. The
// background carried over from line to line, the IF and IGNORE state and
// the include depth run through every line given to it, as through one file.
class ColorFileReader {
 public:
  // includeDir: where relative INCLUDE paths are taken from (with or without
  // a trailing '/'); without one, INCLUDE lines are not followed.
  explicit ColorFileReader(ColorSet& set, std::optional<std::string> includeDir = std::nullopt);

  void ApplyLine(std::string_view line);
  // Every line of a file's text, in order (CR LF or LF ends).
  void ApplyText(std::string_view text);

  // How many of the editor's elements a line was applied to.
  int ElementsSet() const { return static_cast<int>(applied_.count()); }
  // What could not be followed: includes skipped, each one line.
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  void Statement(const std::vector<std::string_view>& words, std::string_view rest);
  void Color(const std::vector<std::string_view>& words);
  void Include(std::string_view path);

  ColorSet& set_;
  std::optional<std::string> includeDir_;
  int depth_ = 0;
  int paper_ = 0;             // of the last COLOR line that had one
  bool ignoring_ = false;     // between two IGNORE lines
  bool inIf_ = false;         // between IF and ENDIF
  bool branchOn_ = true;      // the lines of the current branch are read
  bool branchTaken_ = false;  // a branch of this IF has been read
  std::bitset<kElementCount + 1> applied_;
  std::vector<std::string> notes_;
};

// Applies one line to the set, as the only line of a file.
void ApplyColorLine(std::string_view line, ColorSet& set);
// Applies a file's text to the set; INCLUDE lines are not followed.
void ApplyColorText(std::string_view text, ColorSet& set);

// The description a colour file records in its DESCRIPTION comment line
// (";", blanks, "DESCRIPTION: ", the text), when it has one.
std::optional<std::string> ColorFileDescription(std::string_view text);

// The outcome of reading a colour file from disk.
struct ColorFileReading {
  int error = 0;            // errno why the file itself could not be read, else 0
  bool notRegular = false;  // it is there but not a regular file (error is then os::kNotRegular)
  std::string text;         // the file's own bytes
  int elementsSet = 0;
  std::vector<std::string> notes;
};
// Reads the colour file at path into set, following its INCLUDE lines
// (relative ones from path's directory). The file must be a regular file (or
// a link to one); it is checked before it is opened. On an error the set is
// unchanged.
ColorFileReading ReadColorFileAt(const std::string& path, ColorSet& set);

// Reads ProgramDir + name (matched without regard to case) into the working
// set; false when it is missing, not a regular file or cannot be opened
// (start-up then shows the ERROR box). Includes that could not be followed
// are noted on standard error.
bool ReadColorFile(const std::string& name);

}  // namespace tintmill
