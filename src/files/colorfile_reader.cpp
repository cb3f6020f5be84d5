// The colour file reader, line by line as GoldED+ reads its configuration:
// the comment cut off, tabs as blanks, the words after the keyword taken by
// position from the front (ink, ON, paper; the rest ignored).
#include "files/colorfile_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "screen/console_text.h"
#include "state/state.h"

namespace tintmill {
namespace {

// GoldED+ stops nesting INCLUDE files here.
constexpr int kMaxIncludeDepth = 8;
// One reading follows no more INCLUDE lines than this, however they nest.
constexpr size_t kMaxIncludeLines = 256;
// The notes shown of one reading; the rest are counted.
constexpr size_t kMaxNotes = 20;
// No keyword or colour word is longer: a longer word is kept as no word at
// all, so a line of any length is never copied.
constexpr size_t kLongestKey = 32;
// An INCLUDE argument longer than this can name no file; it is neither
// expanded nor opened, and its note shows only its beginning.
constexpr size_t kLongestPath = 4096;
constexpr size_t kShownPathStart = 80;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A path as the messages show it: quoted, so no byte of it reaches the
// terminal as a control.
std::string NotePath(std::string_view path) { return screen::Quoted(path); }

// The line up to its first ';' outside double quotes.
std::string_view StatementPart(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else if (line[i] == ';' && !quoted)
      return line.substr(0, i);
  }
  return line;
}

// A word upper-cased for comparing with keywords; empty when it is too long
// to be one.
std::string Key(std::string_view word) { return word.size() > kLongestKey ? std::string() : UpperCase(word); }

// The condition of an IF or ELIF line, as GoldED+ for Linux decides it.
bool ConditionHolds(std::string_view word) {
  std::string w = Key(word);
  for (std::string_view yes : {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON"})
    if (w == yes) return true;
  for (std::string_view no : {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32"})
    if (w == no) return false;
  return LeadingIntegerOf(word).nonZero;
}

// text with its tabs as blanks, as GoldED+ reads a line, appended to out.
void AppendBlanked(std::string& out, std::string_view text) {
  for (char ch : text) out += ch == '\t' ? ' ' : ch;
}

// %NAME% from the environment (an unset one stays as written) and a leading ~
// as $HOME.
std::string ExpandPath(std::string_view path) {
  std::string out;
  if (!path.empty() && path[0] == '~' && (path.size() == 1 || path[1] == '/')) {
    if (auto home = os::GetEnv("HOME")) {
      out = *home;
      path.remove_prefix(1);
    }
  }
  while (!path.empty()) {
    size_t open = path.find('%');
    size_t close = open == std::string_view::npos ? open : path.find('%', open + 1);
    if (close == std::string_view::npos) break;
    std::string name(path.substr(open + 1, close - open - 1));
    out.append(path.substr(0, open));
    if (auto value = name.empty() ? std::nullopt : os::GetEnv(name.c_str())) {
      out += *value;
      path.remove_prefix(close + 1);
    } else {
      out.append(path.substr(open, close - open));
      path.remove_prefix(close);  // the closing % may open the next name
    }
  }
  out.append(path);
  return out;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The text of a DESCRIPTION comment line (";", blanks, "DESCRIPTION: ").
std::optional<std::string_view> DescriptionIn(std::string_view line) {
  constexpr std::string_view kLabel = "DESCRIPTION: ";
  if (line.empty() || line.front() != ';') return std::nullopt;
  line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.starts_with(kLabel)) return std::nullopt;
  return line.substr(kLabel.size());
}

// Calls f with each line of text, its line end (LF, or CR LF) cut off.
template <typename F>
void ForEachLine(std::string_view text, F f) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

}  // namespace

// The words of a statement one at a time: runs of characters that are
// neither blanks nor tabs.
class ColorFileReader::Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}
  // The next word; empty at the end.
  std::string_view Next() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }
  // What follows the words taken so far.
  std::string_view Rest() const { return text_.substr(at_); }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

void ColorFileReader::ApplyText(std::string_view text) {
  bool first = chain_.size() <= 1;  // the description is the first file's own
  ForEachLine(text, [&](std::string_view line) {
    if (first && !description_)
      if (auto d = DescriptionIn(line)) description_ = std::string(*d);
    ApplyLine(line);
  });
}

void ColorFileReader::ApplyLine(std::string_view raw) {
  Words words(StatementPart(raw));
  std::string_view keyword = words.Next();
  if (keyword.empty()) return;
  Statement(Key(keyword), words.Rest());
}

void ColorFileReader::Statement(std::string_view key, std::string_view rest) {
  std::string_view arg = Words(rest).Next();
  if (ignoring_) {
    if (key == "IGNORE") ignoring_ = false;
    return;
  }
  // IF blocks do not nest: an IF inside one is not a statement.
  if (key == "IF") {
    if (!inIf_) inIf_ = true, branchTaken_ = branchOn_ = ConditionHolds(arg);
    return;
  }
  if (key == "ELIF") {
    if (!inIf_) return;
    branchOn_ = !branchTaken_ && ConditionHolds(arg);
    branchTaken_ = branchTaken_ || branchOn_;
    return;
  }
  if (key == "ELSE") {
    if (!inIf_) return;
    branchOn_ = !branchTaken_;
    branchTaken_ = true;
    return;
  }
  if (key == "ENDIF") {
    inIf_ = false;
    branchOn_ = true;
    return;
  }
  if (inIf_ && !branchOn_) return;
  if (key == "IGNORE")
    ignoring_ = true;
  else if (key == "INCLUDE")
    Include(rest);
  else if (key == "COLOR")
    Color(Words(rest));
}

void ColorFileReader::Color(Words words) {
  std::string_view second = words.Next();
  if (second.empty()) return;
  std::string keyword = Key(second);
  bool borderType = false;
  if (keyword != "SHADOW") {
    std::string_view third = words.Next();
    if (third.empty()) return;
    std::string part = Key(third);
    borderType = part == "BTYPE";
    keyword += " " + part;
  }
  std::optional<int> element = ElementIndex(keyword);
  if (borderType) {
    if (!element || !IsBorderTypeElement(*element)) return;
    set_[*element].Foreground = LeadingIntegerOf(words.Next()).low8;
    applied_.set(static_cast<size_t>(*element));
    return;
  }
  // BLINKING counts wherever it stands and is taken out before the ink and
  // paper are counted. GoldED+ itself takes a BLINKING before the ink for
  // the ink; the old form is read as it was meant.
  std::string ink;
  int colors = 0;
  bool blink = false;
  for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
    std::string key = Key(word);
    if (key == "BLINKING")
      blink = true;
    else if (++colors == 1)
      ink = key;
    else if (colors == 3)
      paper_ = ColorWordValue(key);
  }
  if (!element) return;  // not one of the editor's elements; its paper still carries over
  auto attr = static_cast<unsigned>((ColorWordValue(ink) | (paper_ * 16)) & 0xFF);
  ColorEntry& entry = set_[*element];
  entry.Foreground = static_cast<uint8_t>(attr & 0x0F);
  entry.Background = static_cast<uint8_t>(attr >> 4);
  entry.Blink = blink ? 1 : 0;
  applied_.set(static_cast<size_t>(*element));
}

void ColorFileReader::Include(std::string_view rest) {
  if (chain_.empty()) return;  // a text alone follows no INCLUDE line
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
  if (rest.empty()) return;
  if (++includeLines_ > kMaxIncludeLines) {
    if (includeLines_ == kMaxIncludeLines + 1)
      Note(NotePath(file_) + ": more than " + std::to_string(kMaxIncludeLines) +
           " INCLUDE lines; the rest are not followed");
    return;
  }
  std::string path;
  if (IncludePath(rest, path)) IncludeFile(path);
}

// The path an INCLUDE argument names; false (noted) when it is too long to
// name a file.
bool ColorFileReader::IncludePath(std::string_view rest, std::string& path) {
  if (rest.size() > kLongestPath) {
    std::string start;
    if (rest.front() != '/') start = includeDir_;
    AppendBlanked(start, rest.substr(0, kShownPathStart));
    Note("INCLUDE " + NotePath(start) + "... skipped: " + os::ReasonOf(ENAMETOOLONG));
    return false;
  }
  std::string blanked;
  AppendBlanked(blanked, rest);
  path = ExpandPath(blanked);
  if (path[0] != '/') path.insert(0, includeDir_);
  return true;
}

void ColorFileReader::IncludeFile(const std::string& path) {
  auto skipped = [&](std::string_view why) { Note("INCLUDE " + NotePath(path) + " skipped: " + std::string(why)); };
  if (static_cast<int>(chain_.size()) > kMaxIncludeDepth) {
    skipped("includes nest more than " + std::to_string(kMaxIncludeDepth) + " deep");
    return;
  }
  std::string bytes;
  os::FileId id;
  {
    os::ReadOnlyFile file(path);
    id = file.Id();
    int err = file.Error();
    if (!err && std::find(chain_.begin(), chain_.end(), id) != chain_.end()) {
      skipped("it is already being read");
      return;
    }
    if (!err) err = file.ReadAll(bytes);
    if (err) {
      skipped(os::ReasonOf(err));
      return;
    }
  }
  chain_.push_back(id);
  ApplyText(bytes);
  chain_.pop_back();
}

int ColorFileReader::ApplyFile(const std::string& path, bool* opened) {
  std::string bytes;
  os::FileId id;
  {
    os::ReadOnlyFile file(path);
    int err = file.Error();
    if (opened) *opened = err == 0;
    if (!err) err = file.ReadAll(bytes);
    if (err) return err;
    id = file.Id();
  }
  if (chain_.empty()) {
    file_ = path;
    includeDir_ = DirectoryOf(path);
  }
  chain_.push_back(id);
  ApplyText(bytes);
  chain_.pop_back();
  return 0;
}

void ColorFileReader::Note(std::string text) {
  auto [at, isNew] = noted_.insert(std::move(text));
  if (!isNew) return;
  if (noteOrder_.size() < kMaxNotes)
    noteOrder_.push_back(&*at);
  else
    ++moreNotes_;
}

std::vector<std::string> ColorFileReader::Notes() const {
  std::vector<std::string> notes;
  for (const std::string* note : noteOrder_) notes.push_back(*note);
  if (moreNotes_ > 0)
    notes.push_back("and " + std::to_string(moreNotes_) + " more note" + (moreNotes_ == 1 ? "" : "s"));
  return notes;
}

void ApplyColorLine(std::string_view line, ColorSet& set) { ColorFileReader(set).ApplyLine(line); }

void ApplyColorText(std::string_view text, ColorSet& set) { ColorFileReader(set).ApplyText(text); }

std::optional<std::string> ColorFileDescription(std::string_view text) {
  std::optional<std::string> description;
  ForEachLine(text, [&](std::string_view line) {
    if (!description)
      if (auto d = DescriptionIn(line)) description = std::string(*d);
  });
  return description;
}

ColorFileReading ReadColorFileAt(const std::string& path, ColorSet& set) {
  ColorFileReading reading;
  ColorFileReader reader(set);
  reading.error = reader.ApplyFile(path, &reading.opened);
  reading.notRegular = reading.error == os::kNotRegular;
  reading.elementsSet = reader.ElementsSet();
  reading.description = reader.Description();
  reading.notes = reader.Notes();
  return reading;
}

void PrintColorFileNotes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) std::fprintf(stderr, "TINTMILL: %s\n", note.c_str());
}

std::string ColorFileUnreadableLine(const std::string& path, int err) {
  std::string line = "TINTMILL: " + NotePath(path);
  line += err == os::kNotRegular ? " is not a regular file" : ": " + os::ReasonOf(err);
  return line + "; using the built-in colours";
}

bool ReadColorFile(const std::string& name) {
  std::string path = os::PathNoCase(Program().ProgramDir, name);
  // Opened once: one that cannot be opened is missing (start-up shows the
  // ERROR box); one that opens and then cannot be read ends the program.
  ColorFileReading reading = ReadColorFileAt(path, Program().Colors);
  if (!reading.opened) return false;
  if (reading.error) os::FatalIoError("read", path, reading.error);
  PrintColorFileNotes(reading.notes);
  return true;
}

}  // namespace tintmill
