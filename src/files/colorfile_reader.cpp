// The colour file reader, line by line as GoldED+ reads its configuration:
// the comment cut off, tabs as blanks, the words after the keyword taken by
// position from the front (ink, ON, paper; the rest ignored). Every line,
// of a file or of a text in memory, goes through one scan that takes it in
// pieces, so a line of any length costs no more memory than a short one.
#include "files/colorfile_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "files/fatal_io.h"
#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "program/state.h"
#include "screen/console_text.h"

namespace tintmill {
namespace {

// GoldED+ stops nesting INCLUDE files here.
constexpr int kMaxIncludeDepth = 8;
// One reading follows no more INCLUDE lines than this, however they nest.
constexpr size_t kMaxIncludeLines = 256;
// The notes shown of one reading; the rest are counted.
constexpr size_t kMaxNotes = 20;
// No keyword or colour word is longer: of a longer word only this much and
// one byte more is kept, and it is no word at all.
constexpr size_t kLongestKey = 32;
// An INCLUDE argument longer than this can name no file; it is neither
// expanded nor opened, and its note shows only its beginning.
constexpr size_t kLongestPath = 4096;
constexpr size_t kShownPathStart = 80;
// Of an INCLUDE argument the longest path and its quotes are kept.
constexpr size_t kArgumentHead = kLongestPath + 2;
// The head of a line the line reader holds; the rest comes in pieces.
constexpr size_t kLineHead = 1024;
constexpr std::string_view kDescriptionLabel = "DESCRIPTION: ";

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A path as the messages show it: quoted, so no byte of it reaches the
// terminal as a control.
std::string NotePath(std::string_view path) { return screen::Quoted(path); }

// The condition of an IF or ELIF line, as GoldED+ for Linux decides it, from
// its word upper-cased (empty when too long to be a keyword) and its
// leading integer.
bool ConditionHolds(std::string_view key, const LeadingInteger& number) {
  for (std::string_view yes : {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON"})
    if (key == yes) return true;
  for (std::string_view no : {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32"})
    if (key == no) return false;
  return number.nonZero;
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

// The text of a DESCRIPTION comment line (";", blanks, "DESCRIPTION: ").
std::optional<std::string_view> DescriptionIn(std::string_view line) {
  if (line.empty() || line.front() != ';') return std::nullopt;
  line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.starts_with(kDescriptionLabel)) return std::nullopt;
  return line.substr(kDescriptionLabel.size());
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

// One line read in pieces: the statement cut at the first ';' outside double
// quotes, its words taken one at a time (tabs count as blanks), and what they
// say handed to the reader as soon as it is decided. Of a word only as much
// is kept as a keyword or colour word can be long; of an INCLUDE argument as
// much as a quoted path of the longest length. The first file's DESCRIPTION
// line is looked for in the same pass.
class ColorFileReader::LineScan {
 public:
  explicit LineScan(ColorFileReader& reader) : r_(reader) {}
  // A new line; its DESCRIPTION line is looked for when description is set.
  void Start(bool description);
  void Add(std::string_view piece);
  // The line ends: its statement is finished.
  void End();
  // Nothing more of the line can change what it does.
  bool Done() const { return statementDone_ && label_ == Label::Off; }

 private:
  enum class Kind { Keyword, Condition, Color, Include, None };
  enum class Stage { Window, Part, BorderType, Colors };
  enum class Label { Off, Semicolon, Blanks, Word, Text };
  void Byte(char ch);
  // More of the word being read: the bytes up to the next blank, '"' or
  // ';' (which Byte takes). Gives where they end.
  const char* WordRun(const char* from, const char* end);
  // Only the word of an IF, an ELIF or a border type is a number.
  bool NumberWanted() const {
    return kind_ == Kind::Condition || (kind_ == Kind::Color && stage_ == Stage::BorderType);
  }
  void Argument(char ch);
  void EndWord();
  void EndStatement();
  void Finish();
  void Keyword(const std::string& key);
  void ColorWord(const std::string& key);
  void FinishColor();
  void Describe(char ch);

  ColorFileReader& r_;
  Kind kind_ = Kind::Keyword;
  bool statementDone_ = false;
  bool quoted_ = false;
  // The word being read.
  bool inWord_ = false;
  std::string word_;
  size_t wordSize_ = 0;
  LeadingIntegerReader number_;
  // IF and ELIF.
  std::string conditionKey_;
  // COLOR.
  Stage stage_ = Stage::Window;
  std::string window_;
  std::optional<int> element_;
  Target target_ = Target::Element;
  std::string ink_;
  int colors_ = 0;
  bool blink_ = false;
  // INCLUDE.
  IncludeArgument arg_;
  size_t argBytes_ = 0;
  // The DESCRIPTION line: ';', blanks, the label, the text.
  Label label_ = Label::Off;
  size_t labelAt_ = 0;
  std::string text_;
};

void ColorFileReader::LineScan::Start(bool description) {
  kind_ = Kind::Keyword;
  statementDone_ = quoted_ = inWord_ = blink_ = false;
  stage_ = Stage::Window;
  window_.clear();
  element_.reset();
  target_ = Target::Element;
  ink_.clear();
  colors_ = 0;
  arg_.head.clear();
  arg_.size = argBytes_ = 0;
  label_ = description ? Label::Semicolon : Label::Off;
  labelAt_ = 0;
  text_.clear();
}

void ColorFileReader::LineScan::Add(std::string_view piece) {
  const char* at = piece.data();
  const char* end = at + piece.size();
  while (at < end && !Done()) {
    if (inWord_ && label_ == Label::Off) {
      at = WordRun(at, end);
      if (at == end) return;
    }
    char ch = *at++;
    if (label_ != Label::Off) Describe(ch);
    if (!statementDone_) Byte(ch);
  }
}

const char* ColorFileReader::LineScan::WordRun(const char* from, const char* end) {
  const char* to = from;
  while (to < end && !IsBlank(*to) && *to != '"' && *to != ';') ++to;
  size_t n = static_cast<size_t>(to - from);
  if (wordSize_ <= kLongestKey) word_.append(from, std::min(n, kLongestKey + 1 - wordSize_));
  wordSize_ += n;
  if (NumberWanted())
    for (const char* c = from; c < to; ++c) number_.Add(*c);
  return to;
}

void ColorFileReader::LineScan::End() {
  EndStatement();
  if (label_ == Label::Text) r_.description_ = std::move(text_);
  label_ = Label::Off;
}

void ColorFileReader::LineScan::Describe(char ch) {
  switch (label_) {
    case Label::Semicolon: label_ = ch == ';' ? Label::Blanks : Label::Off; return;
    case Label::Blanks:
      if (ch == ' ') return;
      label_ = Label::Word;
      [[fallthrough]];
    case Label::Word:
      if (ch != kDescriptionLabel[labelAt_]) {
        label_ = Label::Off;
      } else if (++labelAt_ == kDescriptionLabel.size()) {
        label_ = Label::Text;
      }
      return;
    case Label::Text: text_ += ch; return;
    case Label::Off: return;
  }
}

void ColorFileReader::LineScan::Byte(char ch) {
  if (ch == '"') {
    quoted_ = !quoted_;
  } else if (ch == ';' && !quoted_) {
    EndStatement();
    return;
  }
  if (kind_ == Kind::Include) {
    Argument(ch);
    return;
  }
  if (IsBlank(ch)) {
    if (inWord_) EndWord();
    return;
  }
  if (!inWord_) {
    inWord_ = true;
    word_.clear();
    wordSize_ = 0;
    number_ = LeadingIntegerReader();
  }
  if (wordSize_ <= kLongestKey) word_ += ch;
  ++wordSize_;
  if (NumberWanted()) number_.Add(ch);
}

// The bytes after INCLUDE: from the first that is no blank, the head kept,
// the length counted to the last that is no blank.
void ColorFileReader::LineScan::Argument(char ch) {
  bool blank = IsBlank(ch);
  if (argBytes_ == 0 && blank) return;
  ++argBytes_;
  if (!blank) {
    arg_.size = argBytes_;
    arg_.last = ch;
  }
  if (arg_.head.size() < kArgumentHead) arg_.head += ch;
}

void ColorFileReader::LineScan::EndWord() {
  inWord_ = false;
  // A word longer than any keyword or colour word matches none.
  std::string key = wordSize_ > kLongestKey ? std::string() : UpperCase(word_);
  switch (kind_) {
    case Kind::Keyword: Keyword(key); break;
    case Kind::Condition:
      r_.Condition(conditionKey_, key, number_.Value());
      Finish();
      break;
    case Kind::Color: ColorWord(key); break;
    case Kind::Include:
    case Kind::None: break;
  }
}

void ColorFileReader::LineScan::EndStatement() {
  if (statementDone_) return;
  if (inWord_) EndWord();
  if (statementDone_) return;
  switch (kind_) {
    case Kind::Condition: r_.Condition(conditionKey_, "", LeadingInteger{}); break;
    case Kind::Color: FinishColor(); break;
    case Kind::Include: r_.Include(arg_); break;
    case Kind::Keyword:
    case Kind::None: break;
  }
  Finish();
}

void ColorFileReader::LineScan::Finish() {
  kind_ = Kind::None;
  statementDone_ = true;
}

// The statements of the IF, IGNORE and INCLUDE rules are decided by their
// keyword where they can be; IF blocks do not nest.
void ColorFileReader::LineScan::Keyword(const std::string& key) {
  ColorFileReader& r = r_;
  if (r.ignoring_) {
    if (key == "IGNORE") r.ignoring_ = false;
  } else if (key == "IF" || key == "ELIF") {
    // An IF inside an IF, or an ELIF outside one, is not a statement.
    if ((key == "IF") != r.inIf_) {
      kind_ = Kind::Condition;
      conditionKey_ = key;
      return;
    }
  } else if (key == "ELSE") {
    if (r.inIf_) {
      r.branchOn_ = !r.branchTaken_;
      r.branchTaken_ = true;
    }
  } else if (key == "ENDIF") {
    r.inIf_ = false;
    r.branchOn_ = true;
  } else if (r.inIf_ && !r.branchOn_) {
    // a line of a branch not taken
  } else if (key == "IGNORE") {
    r.ignoring_ = true;
  } else if (key == "INCLUDE" || key == "COLOR") {
    kind_ = key == "COLOR" ? Kind::Color : Kind::Include;
    return;
  }
  Finish();
}

void ColorFileReader::Condition(std::string_view key, std::string_view word, const LeadingInteger& number) {
  bool holds = ConditionHolds(word, number);
  if (key == "IF") {
    inIf_ = true;
    branchTaken_ = branchOn_ = holds;
  } else {
    branchOn_ = !branchTaken_ && holds;
    branchTaken_ = branchTaken_ || branchOn_;
  }
}

// Word 2 names the window; word 3 the part, unless the window is SHADOW.
// After them a BLINKING counts wherever it stands and is taken out before
// the ink and paper are counted. GoldED+ itself takes a BLINKING before the
// ink for the ink; the old form is read as it was meant. READER QUOTE1 and
// STYLECODE ALL name no element of their own; BACKGROUND BORDER (the DOS
// screen's overscan) names none the editor has, and is passed over as any
// such line is.
void ColorFileReader::LineScan::ColorWord(const std::string& key) {
  switch (stage_) {
    case Stage::Window:
      window_ = key;
      if (key == "SHADOW") element_ = ElementIndex(key);
      stage_ = key == "SHADOW" ? Stage::Colors : Stage::Part;
      return;
    case Stage::Part:
      element_ = ElementIndex(window_ + " " + key);
      if (window_ == "READER" && key == "QUOTE1") {
        element_ = READER_QUOTE;
        target_ = Target::QuoteOne;
      } else if (window_ == "STYLECODE" && key == "ALL") {
        element_ = STYLECODE_B;
        target_ = Target::AllStyleCodes;
      }
      if (key != "BTYPE") {
        stage_ = Stage::Colors;
      } else if (element_ && IsBorderTypeElement(*element_)) {
        stage_ = Stage::BorderType;
      } else {
        Finish();
      }
      return;
    case Stage::BorderType:
      r_.set_[*element_].Foreground = number_.Value().low8;
      r_.applied_.set(static_cast<size_t>(*element_));
      Finish();
      return;
    case Stage::Colors:
      if (key == "BLINKING") {
        blink_ = true;
      } else if (colors_ < 3) {
        if (++colors_ == 1) ink_ = key;
        if (colors_ == 3) r_.paper_ = ColorWordValue(key);
      }
      return;
  }
}

void ColorFileReader::LineScan::FinishColor() {
  if (stage_ == Stage::BorderType) {
    // No word after BTYPE: border type 0.
    r_.set_[*element_].Foreground = 0;
    r_.applied_.set(static_cast<size_t>(*element_));
    return;
  }
  // A line of another element is not applied; its paper still carries over.
  if (stage_ != Stage::Colors || !element_) return;
  auto attr = static_cast<unsigned>((ColorWordValue(ink_) | (r_.paper_ * 16)) & 0xFF);
  ColorEntry entry{static_cast<uint8_t>(attr & 0x0F), static_cast<uint8_t>(attr >> 4),
                   static_cast<uint8_t>(blink_ ? 1 : 0)};
  r_.SetColors(target_, *element_, entry);
}

// GoldED+ keeps one field per keyword: a parent's line sets its own and its
// children's, a child's line its own. Here a child follows its parent until
// a line of its own gives it its own value, and a parent's line makes it
// follow again. READER QUOTE1 sets READER QUOTE's field alone, so READER
// QUOTE2, when it follows READER QUOTE, keeps the colours it showed.
void ColorFileReader::SetColors(Target target, int element, const ColorEntry& entry) {
  switch (target) {
    case Target::Element:
      if (IsPlusElement(element)) {
        set_.SetOwn(element, entry);
      } else {
        set_[element] = entry;
        UnsetChildrenOf(set_, element);
      }
      applied_.set(static_cast<size_t>(element));
      return;
    case Target::QuoteOne:
      if (!set_.IsSet(READER_QUOTE2)) set_.SetOwn(READER_QUOTE2, set_[READER_QUOTE]);
      set_[READER_QUOTE] = entry;
      applied_.set(READER_QUOTE);
      return;
    case Target::AllStyleCodes:
      for (int code = STYLECODE_B; code <= STYLECODE_RBIU; ++code) {
        set_.SetOwn(code, entry);
        applied_.set(static_cast<size_t>(code));
      }
      return;
  }
}

int ColorFileReader::ElementsSet() const {
  int count = 0;
  for (int element = 1; element <= kAllElementCount; ++element)
    if (applied_.test(static_cast<size_t>(element)) && set_.IsSet(element)) ++count;
  return count;
}

int ColorFileReader::ReadLines(os::TextLineReader& lines, bool description) {
  LineScan scan(*this);
  os::TextLine line;
  while (lines.Next(line)) {
    scan.Start(description && !description_);
    scan.Add(line.text);
    if (line.cut) {
      lines.Rest(line, [&scan](std::string_view piece) {
        if (!scan.Done()) scan.Add(piece);
        return 0;
      });
    }
    scan.End();
  }
  return lines.Error();
}

void ColorFileReader::ApplyText(std::string_view text) {
  os::TextLineReader lines(text, kLineHead);
  ReadLines(lines, true);
}

void ColorFileReader::ApplyLine(std::string_view line) {
  LineScan scan(*this);
  scan.Start(false);
  scan.Add(line);
  scan.End();
}

void ColorFileReader::Include(const IncludeArgument& arg) {
  if (chain_.empty()) return;  // a text alone follows no INCLUDE line
  std::string_view rest = arg.head;
  size_t size = arg.size;
  if (size >= 2 && rest.front() == '"' && arg.last == '"') {
    rest.remove_prefix(1);
    size -= 2;
  }
  if (size == 0) return;
  if (++includeLines_ > kMaxIncludeLines) {
    if (includeLines_ == kMaxIncludeLines + 1)
      Note(NotePath(file_) + ": more than " + std::to_string(kMaxIncludeLines) +
           " INCLUDE lines; the rest are not followed");
    return;
  }
  std::string path;
  if (IncludePath(rest, size, path)) IncludeFile(path);
}

// The path an INCLUDE argument of size bytes names, rest holding its first
// ones; false (noted) when it is too long to name a file.
bool ColorFileReader::IncludePath(std::string_view rest, size_t size, std::string& path) {
  if (size > kLongestPath) {
    std::string start;
    if (rest.front() != '/') start = includeDir_;
    AppendBlanked(start, rest.substr(0, kShownPathStart));
    Note("INCLUDE " + NotePath(start) + "... skipped: " + ReasonOf(ENAMETOOLONG));
    return false;
  }
  std::string blanked;
  AppendBlanked(blanked, rest.substr(0, size));
  path = ExpandPath(blanked);
  if (path[0] != '/') path.insert(0, includeDir_);
  return true;
}

bool ColorFileReader::PassedOver(const std::string& path, int err) const {
  if (err != ENOENT || passName_.empty() || os::DirName(path) != passDir_) return false;
  return UpperCase(path.substr(passDir_.size())) == UpperCase(passName_);
}

void ColorFileReader::IncludeFile(const std::string& path) {
  auto skipped = [&](std::string_view why) { Note("INCLUDE " + NotePath(path) + " skipped: " + std::string(why)); };
  if (static_cast<int>(chain_.size()) > kMaxIncludeDepth) {
    skipped("includes nest more than " + std::to_string(kMaxIncludeDepth) + " deep");
    return;
  }
  os::ReadOnlyFile file(path);
  int err = file.Error();
  if (PassedOver(path, err)) return;
  if (!err && std::find(chain_.begin(), chain_.end(), file.Id()) != chain_.end()) {
    skipped("it is already being read");
    return;
  }
  if (!err) {
    chain_.push_back(file.Id());
    os::TextLineReader lines(file.Descriptor(), kLineHead);
    err = ReadLines(lines, false);
    chain_.pop_back();
  }
  if (err) skipped(ReasonOf(err));
}

int ColorFileReader::ReadFirst(const os::ReadOnlyFile& file, const std::string& path, bool description) {
  if (int err = file.Error()) return err;
  if (chain_.empty()) {
    file_ = path;
    includeDir_ = os::DirName(path);
  }
  chain_.push_back(file.Id());
  os::TextLineReader lines(file.Descriptor(), kLineHead);
  int err = ReadLines(lines, description);
  chain_.pop_back();
  return err;
}

int ColorFileReader::ApplyFile(const std::string& path, bool* opened) {
  os::ReadOnlyFile file(path);
  if (opened) *opened = file.Error() == 0;
  return ReadFirst(file, path, true);
}

int ColorFileReader::ApplyOpenFile(const os::ReadOnlyFile& file, const std::string& path) {
  return ReadFirst(file, path, false);
}

void ColorFileReader::PassOverMissing(const std::string& dir, std::string_view name) {
  passDir_ = dir;
  passName_ = name;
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
  ColorSet read = set;  // a file that fails part way leaves the set as it was
  ColorFileReader reader(read);
  reading.error = reader.ApplyFile(path, &reading.opened);
  if (!reading.error) set = read;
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
  line += err == os::kNotRegular ? " is not a regular file" : ": " + ReasonOf(err);
  return line + "; using the built-in colours";
}

bool ReadColorFile(const std::string& name) {
  std::string path = os::PathNoCase(Program().ProgramDir, name);
  // Opened once: one that cannot be opened is missing (start-up shows the
  // ERROR box); one that opens and then cannot be read ends the program.
  ColorFileReading reading = ReadColorFileAt(path, Program().Colors);
  if (!reading.opened) return false;
  if (reading.error) FatalIoError("read", path, reading.error);
  PrintColorFileNotes(reading.notes);
  return true;
}

}  // namespace tintmill
