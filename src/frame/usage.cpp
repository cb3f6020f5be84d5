// The texts of --help and --version. The usage is made from the command
// line's table (the forms of the command, the modes and options with what
// each does) and from the table of exit codes, with the program's prose
// around them.
#include "frame/usage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "files/file_names.h"
#include "frame/command_line.h"
#include "frame/exit_statuses.h"
#include "screen/console_text.h"
#include "screen/standard_output.h"

namespace tintmill {

namespace {

constexpr size_t kOptionColumn = 25;  // where the text of an option begins
constexpr size_t kStatusColumn = 7;   // where the meaning of an exit code begins

// "--pictures or --check": the words of the modes, as one would say them.
std::string Said(const std::vector<std::string_view>& words) {
  std::string said;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) said += i + 1 == words.size() ? " or " : ", ";
    said += words[i];
  }
  return said;
}

// The entry of an option: "  -h, --help" and so on, its text from the
// column on, each line wrapped at a blank.
std::string OptionEntry(std::string_view shortWord, const std::string& head, std::string_view text) {
  std::string first = "  " + (shortWord.empty() ? std::string(4, ' ') : std::string(shortWord) + ", ") + head;
  return IndentedEntry(first, text, kOptionColumn);
}

// "--pictures OUTDIR", "--import FILE...": the mode's word with what it
// needs (its optional operands are the synopsis').
std::string ModeHead(const ModeSpec& m) {
  std::string head(m.word);
  if (!m.argument.empty()) head += " " + std::string(m.argument);
  if (!m.operands.empty() && m.operands.front() != '[') head += " " + std::string(m.operands);
  return head;
}

// What an option does, said for each mode that takes it: "with --pictures or
// --check: use stored set N (1 to 20); with --import: store ...".
std::string OptionText(std::string_view name) {
  struct Meaning {
    std::string_view help;
    std::vector<std::string_view> modes;
  };
  std::vector<Meaning> meanings;
  for (const ModeSpec& m : Modes())
    for (const OptionSpec& o : m.options) {
      if (o.name != name) continue;
      auto same = std::find_if(meanings.begin(), meanings.end(), [&](const Meaning& x) { return x.help == o.help; });
      if (same == meanings.end())
        meanings.push_back({o.help, {m.word}});
      else
        same->modes.push_back(m.word);
    }
  std::string text;
  for (const Meaning& x : meanings) {
    if (!text.empty()) text += "; ";
    text += "with " + Said(x.modes) + ": " + std::string(x.help);
  }
  return text;
}

// Every mode with a word and every option once, in the table's order: the
// modes that work, their options, the modes that inform, and "--".
std::string OptionsPart() {
  std::string part = "Options:\n";
  std::vector<const OptionSpec*> options;
  for (const ModeSpec& m : Modes()) {
    if (!m.word.empty() && !m.info) part += OptionEntry(m.shortWord, ModeHead(m), m.help);
    for (const OptionSpec& o : m.options)
      if (std::none_of(options.begin(), options.end(), [&](const OptionSpec* x) { return x->name == o.name; }))
        options.push_back(&o);
  }
  for (const OptionSpec* o : options)
    part += OptionEntry("", std::string(o->name) + " " + std::string(o->metavar), OptionText(o->name));
  for (const ModeSpec& m : Modes())
    if (m.info) part += OptionEntry(m.shortWord, ModeHead(m), m.help);
  part += OptionEntry("", "--", "end the options (a directory -x: tintmill -- -x)");
  return part;
}

std::string ExitStatusPart() {
  std::string part = "Exit status:\n";
  for (const ExitStatus& s : ExitStatuses()) {
    char code[16];
    std::snprintf(code, sizeof code, "%5d", s.code);
    part += IndentedEntry(code, s.meaning, kStatusColumn);
  }
  return part + IndentedEntry("", kOtherSignalsEnd, 0);
}

// A paragraph of prose, wrapped.
std::string Paragraph(std::string_view text) { return IndentedEntry("", text, 0); }

std::string SynopsisPart() {
  std::string part;
  for (const std::string& line : SynopsisLines()) part += (part.empty() ? "Usage: " : "       ") + line + "\n";
  return part;
}

}  // namespace

std::string IndentedEntry(const std::string& head, std::string_view text, size_t column) {
  std::string out = head;
  size_t lineStart = 0;
  if (head.size() + 2 > column && !head.empty()) {
    out += "\n";
    lineStart = out.size();
  }
  auto pad = [&] { out.append(column - (out.size() - lineStart), ' '); };
  pad();
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    size_t used = out.size() - lineStart;
    if (used > column && used + 1 + word.size() > kUsageWidth) {
      out += "\n";
      lineStart = out.size();
      pad();
    } else if (used > column) {
      out += ' ';
    }
    out += word;
    at = end + 1;
  }
  return out + "\n";
}

std::string VersionText() {
  return "tintmill 1.00\n"
         "Licensed under the MIT licence (see the LICENSE file); there is NO WARRANTY.\n";
}

std::string UsageText() {
  // The parts, a blank line between each two.
  const std::string parts[] = {
      SynopsisPart(),
      Paragraph("A colour editor for GoldED. GoldED's directory is the first parameter, else $GOLDED, else "
                "$GED, the directory it was started from, ~/fido/etc, ~/ftn/etc or ~/.golded, else the data "
                "directory. A parameter that names a "
                "file means that configuration file."),
      Paragraph("CHOOSE as the last parameter picks one of the stored colour sets at random, writes it as the "
                "colour file, makes GoldED's configuration include it and ends without opening a screen."),
      OptionsPart(),
      Paragraph(std::string("Files: the colour file ") + kColorFileName + " and the stored sets " + kStoredFileName +
                " live in the data directory: $TINTMILL_HOME when it is set; else the program's own directory "
                "when it already holds one of them (a portable install); else $XDG_CONFIG_HOME/tintmill, by "
                "default ~/.config/tintmill (made when missing). GoldED's configuration (golded.conf, else "
                "golded.cfg in GoldED's directory) is made to INCLUDE " +
                kColorFileName +
                " from there, the old one kept as GoldEd.Bak: where GoldED runs under another account, set "
                "TINTMILL_HOME to a directory it can read."),
      ExitStatusPart(),
      Paragraph("The terminal must have at least 80x25 characters."),
      Paragraph("In a colour section Space walks the elements of the first page, then those of the second "
                "(the area, editor and browser sections have one, holding GoldED+'s elements 54 to 88); PgDn "
                "goes to the second page's first element, PgUp to the first page's first. Del takes an element "
                "54 to 88's own value away, so it shows its parent's colours or GoldED+'s own again. Backspace "
                "takes back the last colour, blink, border-type or own-value change made since the section was "
                "entered, one per press."),
      Paragraph("In the load dialog the screen behind it shows GoldED's start screen and the main menu in the "
                "colours of the slot under the bar (the working colours for a free slot), painted again as the "
                "bar moves; only changed cells are sent. Tab and Shift+Tab put the next or previous of GoldED's "
                "screens behind the dialog, each section's second page after its first, F2 shows that screen alone "
                "until the next key, Enter loads the set, "
                "Esc leaves with the working colours."),
      Paragraph("Where the terminal reports the mouse, a click does what the keys do there: a menu or dialog "
                "row chooses it, YES or NO answers, a cell of a section's mock-up makes its element the current "
                "one; the wheel is Up and Down."),
  };
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n") + part;
  return text;
}

int WriteInfo(const std::string& text) {
  screen::WriteStandardOutput(screen::ConsoleText(text));
  return screen::FinishStandardOutput(0);
}

}  // namespace tintmill
