// The colour file reader: reads the COLOR lines of a colour file as GoldED+
// reads them, so the colours the editor shows for a file are the colours
// GoldED shows for it. Tintmill.Cfg, --pictures and --import all read
// through it. Around the COLOR lines it follows INCLUDE, IF/ELIF/ELSE/ENDIF
// and IGNORE as GoldED+ does. GoldED+'s own elements (54..88) get their own
// value from their lines, and a line of their parent makes them take the
// parent's colours again, as GoldED+ gives them.
#pragma once
#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/colorset.h"
#include "model/words.h"
#include "os/files.h"
#include "os/line_reader.h"

namespace tintmill {

// One reading of a colour file (and the files it includes) into a set. The
// background carried over from line to line, the IF and IGNORE state and
// the include chain run through every line given to it, as through one file.
// A reading is bounded whatever the files hold: files are read as streams, a
// line only as far as its statement needs (a word no further than a keyword
// or colour word can be long, an INCLUDE path no further than a path can
// be), a file already being read up the chain is not read again, includes
// nest at most 8 deep, and at most 256 INCLUDE lines are followed in all.
class ColorFileReader {
 public:
  explicit ColorFileReader(ColorSet& set) : set_(set) {}

  void ApplyLine(std::string_view line);
  // Every line of a file's text, in order (CR LF or LF ends). INCLUDE lines
  // are followed only within ApplyFile.
  void ApplyText(std::string_view text);
  // Reads the file at path, following its INCLUDE lines (relative ones from
  // path's directory). It must be a regular file (or a link to one), looked
  // at before it is opened. Gives 0, or why the file itself could not be
  // read (an errno or os::kNotRegular): the set is then unchanged when it
  // could not be opened, and may hold the lines before a read error. With
  // opened, tells whether the file itself was opened.
  int ApplyFile(const std::string& path, bool* opened = nullptr);
  // The same for a file already open (from where it stands), read as the
  // file at path; its DESCRIPTION line is not looked for.
  int ApplyOpenFile(const os::ReadOnlyFile& file, const std::string& path);
  // An INCLUDE of a file named name (without regard to letter case) in dir
  // (ending in '/') that is not there is passed over without a note.
  void PassOverMissing(const std::string& dir, std::string_view name);

  // How many elements the reading gave a value: those of 1..53 a line
  // named, and those of 54..88 a line gave their own value that still hold
  // it (a parent's line after theirs makes them not set again).
  int ElementsSet() const;
  // The description the first file's own DESCRIPTION comment line gives.
  const std::optional<std::string>& Description() const { return description_; }
  // What could not be followed, each one line: every note once, at most 20,
  // then one that says how many more there were.
  std::vector<std::string> Notes() const;

 private:
  class LineScan;
  // What a COLOR line's keyword names: an element; READER QUOTE1, which
  // sets READER QUOTE alone; STYLECODE ALL, which sets the fifteen style codes.
  enum class Target { Element, QuoteOne, AllStyleCodes };
  // An INCLUDE line's argument, its blanks at both ends taken off: its first
  // bytes, as many as a quoted path of the longest length takes, and how
  // long it is whole.
  struct IncludeArgument {
    std::string head;
    size_t size = 0;
    char last = 0;
  };
  int ReadLines(os::TextLineReader& lines, bool description);
  int ReadFirst(const os::ReadOnlyFile& file, const std::string& path, bool description);
  // The statement a line's keyword begins, decided at once where it can be:
  // false when nothing more of the line matters.
  bool Keyword(std::string_view key, std::string_view& pending);
  void Condition(std::string_view key, std::string_view word, const LeadingInteger& number);
  void Include(const IncludeArgument& arg);
  bool IncludePath(std::string_view rest, size_t size, std::string& path);
  void IncludeFile(const std::string& path);
  bool PassedOver(const std::string& path, int err) const;
  // A COLOR line's colours given to what it names, as GoldED+ sets them.
  void SetColors(Target target, int element, const ColorEntry& entry);
  void Note(std::string text);

  ColorSet& set_;
  std::string file_;               // the first file read, as given
  std::string includeDir_;         // where relative INCLUDE paths are taken from
  std::vector<os::FileId> chain_;  // the files being read, the first one first
  size_t includeLines_ = 0;        // INCLUDE lines met while reading files
  int paper_ = 0;                  // of the last COLOR line that had one
  bool ignoring_ = false;          // between two IGNORE lines
  bool inIf_ = false;              // between IF and ENDIF
  bool branchOn_ = true;           // the lines of the current branch are read
  bool branchTaken_ = false;       // a branch of this IF has been read
  std::string passDir_;            // an include of this missing file makes no note
  std::string passName_;
  std::bitset<kAllElementCount + 1> applied_;
  std::optional<std::string> description_;
  std::set<std::string> noted_;                // every note, once
  std::vector<const std::string*> noteOrder_;  // the first ones, in the order met
  size_t moreNotes_ = 0;                       // the ones after those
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
  bool opened = false;      // the file itself was opened (error then tells of its reading)
  bool notRegular = false;  // it is there but not a regular file (error is then os::kNotRegular)
  int elementsSet = 0;
  std::optional<std::string> description;  // of its DESCRIPTION comment line
  std::vector<std::string> notes;
};
// Reads the colour file at path into set, as ColorFileReader::ApplyFile
// does. On an error the set is unchanged.
ColorFileReading ReadColorFileAt(const std::string& path, ColorSet& set);

// The notes of a reading on standard error, one line each.
void PrintColorFileNotes(const std::vector<std::string>& notes);

// The one line a mode without a screen gives on standard error when the
// colour file at path is there but cannot be read (err: an errno or
// os::kNotRegular), so it goes on with the built-in colours.
std::string ColorFileUnreadableLine(const std::string& path, int err);

// Reads ProgramDir + name (matched without regard to case) into the working
// set; false when it is missing, not a regular file or cannot be opened
// (start-up then shows the ERROR box). Includes that could not be followed
// are noted on standard error.
bool ReadColorFile(const std::string& name);

}  // namespace tintmill
