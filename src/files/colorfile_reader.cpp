// The colour file reader, line by line as GoldED+ reads its configuration:
// the comment cut off, tabs as blanks, the words after the keyword taken by
// position from the front (ink, ON, paper; the rest ignored).
#include "files/colorfile_reader.h"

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

// The line up to its first ';' outside double quotes, tabs made blanks.
std::string StatementPart(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  bool quoted = false;
  for (char ch : line) {
    if (ch == '"')
      quoted = !quoted;
    else if (ch == ';' && !quoted)
      break;
    out += ch == '\t' ? ' ' : ch;
  }
  return out;
}

// The condition of an IF or ELIF line, as GoldED+ for Linux decides it.
bool ConditionHolds(std::string_view word) {
  std::string w = UpperCase(word);
  for (std::string_view yes : {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON"})
    if (w == yes) return true;
  for (std::string_view no : {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32"})
    if (w == no) return false;
  return LeadingIntegerOf(w).nonZero;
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

// Reads a file that must be a regular file (or a link to one); the os layer
// looks before it opens, since opening a FIFO or a device can hang or act on it.
int ReadRegularFile(const std::string& path, std::string& bytes, bool& notRegular) {
  int err = os::ReadFileBytes(path, bytes);
  notRegular = err == os::kNotRegular;
  return err;
}

}  // namespace

ColorFileReader::ColorFileReader(ColorSet& set, std::optional<std::string> includeDir)
    : set_(set), includeDir_(std::move(includeDir)) {
  if (includeDir_ && !includeDir_->empty() && includeDir_->back() != '/') *includeDir_ += '/';
}

void ColorFileReader::ApplyText(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ApplyLine(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

void ColorFileReader::ApplyLine(std::string_view raw) {
  std::string line = StatementPart(raw);
  auto words = SplitWords(line);
  if (words.empty()) return;
  std::string_view rest = std::string_view(line).substr(static_cast<size_t>(words[0].end() - line.data()));
  Statement(words, rest);
}

void ColorFileReader::Statement(const std::vector<std::string_view>& words, std::string_view rest) {
  std::string key = UpperCase(words[0]);
  std::string_view arg = words.size() > 1 ? words[1] : std::string_view();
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
    Color(words);
}

void ColorFileReader::Color(const std::vector<std::string_view>& words) {
  if (words.size() < 2) return;
  std::string keyword = UpperCase(words[1]);
  size_t first = 2;  // the first word after the keyword
  bool borderType = false;
  if (keyword != "SHADOW") {
    if (words.size() < 3) return;
    std::string part = UpperCase(words[2]);
    borderType = part == "BTYPE";
    keyword += " " + part;
    first = 3;
  }
  std::optional<int> element = ElementIndex(keyword);
  if (borderType) {
    if (!element || !IsBorderTypeElement(*element)) return;
    std::string_view number = words.size() > first ? words[first] : std::string_view();
    set_[*element].Foreground = LeadingIntegerOf(number).low8;
    applied_.set(static_cast<size_t>(*element));
    return;
  }
  // BLINKING counts wherever it stands and is taken out before the ink and
  // paper are counted. GoldED+ itself takes a BLINKING before the ink for
  // the ink; the old form is read as it was meant.
  std::vector<std::string_view> colors;
  bool blink = false;
  for (size_t i = first; i < words.size(); ++i) {
    if (UpperCase(words[i]) == "BLINKING")
      blink = true;
    else
      colors.push_back(words[i]);
  }
  int ink = colors.empty() ? 0 : ColorWordValue(colors[0]);
  if (colors.size() > 2) paper_ = ColorWordValue(colors[2]);
  if (!element) return;  // not one of the editor's elements; its paper still carries over
  auto attr = static_cast<unsigned>((ink | (paper_ * 16)) & 0xFF);
  ColorEntry& entry = set_[*element];
  entry.Foreground = static_cast<uint8_t>(attr & 0x0F);
  entry.Background = static_cast<uint8_t>(attr >> 4);
  entry.Blink = blink ? 1 : 0;
  applied_.set(static_cast<size_t>(*element));
}

void ColorFileReader::Include(std::string_view rest) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
  if (!includeDir_ || rest.empty()) return;
  std::string path = ExpandPath(rest);
  if (path[0] != '/') path = *includeDir_ + path;
  if (depth_ >= kMaxIncludeDepth) {
    notes_.push_back("INCLUDE " + path + " skipped: includes nest more than " + std::to_string(kMaxIncludeDepth) +
                     " deep");
    return;
  }
  std::string bytes;
  bool notRegular = false;
  if (int err = ReadRegularFile(path, bytes, notRegular)) {
    notes_.push_back("INCLUDE " + path + " skipped: " + (notRegular ? "not a regular file" : os::ReasonOf(err)));
    return;
  }
  ++depth_;
  ApplyText(bytes);
  --depth_;
}

void ApplyColorLine(std::string_view line, ColorSet& set) { ColorFileReader(set).ApplyLine(line); }

void ApplyColorText(std::string_view text, ColorSet& set) { ColorFileReader(set).ApplyText(text); }

std::optional<std::string> ColorFileDescription(std::string_view text) {
  constexpr std::string_view kLabel = "DESCRIPTION: ";
  for (const os::TextLine& line : os::SplitTextLines(text)) {
    std::string_view rest = line.text;
    if (rest.empty() || rest.front() != ';') continue;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.starts_with(kLabel)) return std::string(rest.substr(kLabel.size()));
  }
  return std::nullopt;
}

ColorFileReading ReadColorFileAt(const std::string& path, ColorSet& set) {
  ColorFileReading reading;
  reading.error = ReadRegularFile(path, reading.text, reading.notRegular);
  if (reading.error) return reading;
  ColorFileReader reader(set, DirectoryOf(path));
  reader.ApplyText(reading.text);
  reading.elementsSet = reader.ElementsSet();
  reading.notes = reader.Notes();
  return reading;
}

bool ReadColorFile(const std::string& name) {
  std::string path = os::PathNoCase(Program().ProgramDir, name);
  if (!os::CanOpenForReading(path)) return false;
  ColorFileReading reading = ReadColorFileAt(path, Program().Colors);
  if (reading.error) os::FatalIoError("read", path, reading.error);
  for (const std::string& note : reading.notes) std::fprintf(stderr, "TINTMILL: %s\n", screen::Quoted(note).c_str());
  return true;
}

}  // namespace tintmill
