// Reading the command line with the table of modes.
#include "frame/command_line.h"

#include <algorithm>
#include <charconv>

#include "model/colorset.h"
#include "model/words.h"
#include "screen/console_text.h"

namespace tintmill {

namespace {

// --slot N: a stored set, 1 to 20.
constexpr OptionSpec kSlotOption[] = {{"--slot", ArgKind::Slot, "N", "use stored set N (1 to 20)"}};

// --check: a stored set, and the contrast below which text cannot be read.
constexpr OptionSpec kCheckOptions[] = {
    {"--slot", ArgKind::Slot, "N", "use stored set N (1 to 20)"},
    {"--min-ratio", ArgKind::Ratio, "R",
     "text below R:1 cannot be read (a number from 1 to 21, such as 4 or 4.5; 1.5 unless given)"}};

// --slot stands in the tables of several modes, and OptionOfWord takes the first row of that name,
// so every row for --slot must keep the same argument kind. NAME is plain text, so an empty one
// passes the parser.
constexpr OptionSpec kImportOptions[] = {{"--slot", ArgKind::Slot, "N", "store the first FILE in slot N"},
                                         {"--name", ArgKind::Text, "NAME", "the stored set's name"}};

// clang-format off
constexpr ModeSpec kModes[] = {
    {Mode::Edit, "", "", "", ArgKind::Text, "[GOLDED-DIR | GOLDED-CFG] [CHOOSE]", {}, 2, false, ""},
    {Mode::Pictures, "--pictures", "", "OUTDIR", ArgKind::Text, "[GOLDED-DIR]", kSlotOption, 1, false,
     "paint GoldED's screens in the colours of Tintmill.Cfg (or of stored set N) and write each as "
     "OUTDIR/NAME.png and OUTDIR/NAME.ans, without a screen; OUTDIR is made when it is missing, and "
     "GoldED's directory is not needed"},
    {Mode::Gallery, "--gallery", "", "OUTDIR", ArgKind::Text, "", {}, 0, false,
     "picture the colours of Tintmill.Cfg and of every stored set (the area list and the reader) on "
     "one page, OUTDIR/index.html: a list of the sets, then a card for each with its pictures, how to "
     "use it and its contrast warnings"},
    {Mode::Check, "--check", "", "", ArgKind::Text, "", kCheckOptions, 0, false,
     "list the elements of Tintmill.Cfg (or of stored set N) whose ink and paper are hard to tell "
     "apart, each as its COLOR line, contrast ratio and verdict: below 1.5:1 (or R:1) \"cannot be "
     "read\", below 3:1 \"low contrast\"; SHADOW and BACKGROUND WINDOW are not judged, frames and "
     "items that cannot be selected are at most low contrast; end with 1 when an element cannot be "
     "read, else with 0"},
    {Mode::Import, "--import", "", "", ArgKind::Text, "FILE...", kImportOptions, -1, false,
     "store each FILE (GoldED COLOR lines, or GoldED's configuration itself) in Tintmill.Res, read "
     "as GoldED reads it when it is included, over the built-in colours: the first in slot N or the "
     "first free slot, each further FILE in the next free slot after the one before (after 20, from "
     "1 again); a set is named NAME, else by its DESCRIPTION line, else by its file name; the exit "
     "code is the first failure's"},
    {Mode::List, "--list", "", "", ArgKind::Text, "", {}, 0, false,
     "print one line per stored set: its slot number and its name"},
    {Mode::Remove, "--remove", "", "N", ArgKind::Slot, "", {}, 0, false,
     "free slot N of Tintmill.Res, for --import or the save dialog to use"},
    {Mode::Help, "--help", "-h", "", ArgKind::Text, "", {}, -1, true, "show this text and end"},
    {Mode::Version, "--version", "", "", ArgKind::Text, "", {}, -1, true,
     "show the version and the licence and end"},
};
// clang-format on

const ModeSpec* ModeOfWord(std::string_view word) {
  // The editor's row has an empty word, so it is skipped here and can only be chosen by the
  // absence of a mode word.
  for (const ModeSpec& m : kModes)
    if (!m.word.empty() && (word == m.word || (!m.shortWord.empty() && word == m.shortWord))) return &m;
  return nullptr;
}

const ModeSpec& SpecOf(Mode mode) {
  // Each Mode value has its row, so the fallback only keeps the reference valid should a new Mode
  // lack one.
  for (const ModeSpec& m : kModes)
    if (m.mode == mode) return m;
  return kModes[0];
}

// The option of any mode with this name.
const OptionSpec* OptionOfWord(std::string_view word) {
  // Searches every mode because the option may come before its mode word; whether the chosen mode
  // takes it is checked at the end of ParseCommandLine.
  for (const ModeSpec& m : kModes)
    for (const OptionSpec& o : m.options)
      if (o.name == word) return &o;
  return nullptr;
}

bool ModeHas(const ModeSpec& mode, std::string_view option) {
  return std::any_of(mode.options.begin(), mode.options.end(), [&](const OptionSpec& o) { return o.name == option; });
}

// "--pictures", or "--pictures, --check or --import": the modes that take the option.
std::string ModesTaking(std::string_view option) {
  // Collected first, because the joining below must know which word is the last.
  std::vector<std::string_view> words;
  for (const ModeSpec& m : kModes)
    if (ModeHas(m, option)) words.push_back(m.word);
  std::string names;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) names += i + 1 == words.size() ? " or " : ", ";
    names += words[i];
  }
  return names;
}

// The whole text must be a decimal number in range: "7" and "07" give 7, while "", "+7", "7x",
// "21" and a number too big for int fail. slot is written only on success.
bool ReadSlot(const std::string& text, int& slot) {
  int k = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (ec != std::errc() || end != text.data() + text.size() || k < 1 || k > kSlotCount) return false;
  slot = k;
  return true;
}

// A word of the command line in a message: quoted, its control bytes shown.
std::string Quoted(std::string_view word) { return "'" + screen::Quoted(word) + "'"; }

std::string BadSlot(std::string_view option, const std::string& value) {
  return std::string(option) + " takes one number from 1 to " + std::to_string(kSlotCount) + ", not " + Quoted(value);
}

// The operands in their order: GoldED's directory, then CHOOSE. A CHOOSE
// before the directory would leave the directory unread (an easy slip in a
// start script), so it is an error rather than a guess.
bool CheckOperandOrder(const CommandLine& line, std::string& error) {
  // Only two operands can be in the wrong order: a lone CHOOSE passes, and "choose DIR" fails in
  // any letter case.
  if (line.mode != Mode::Edit || line.operands.size() != 2 || UpperCase(line.operands[0]) != "CHOOSE") return true;
  error = "CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE";
  return false;
}

}  // namespace

std::span<const ModeSpec> Modes() { return kModes; }

std::vector<std::string> SynopsisLines() {
  std::vector<std::string> lines;
  std::string informing;  // " -h | --help | --version"
  for (const ModeSpec& m : kModes) {
    if (m.info) {
      // The short word goes first; an empty one is skipped, so --version adds only itself.
      for (std::string_view word : {m.shortWord, m.word})
        if (!word.empty()) informing += (informing.empty() ? " " : " | ") + std::string(word);
      continue;
    }
    std::string line = "tintmill";
    for (std::string_view part : {m.word, m.argument, m.operands})
      if (!part.empty()) line += " " + std::string(part);
    for (const OptionSpec& o : m.options) line += " [" + std::string(o.name) + " " + std::string(o.metavar) + "]";
    lines.push_back(line);
  }
  lines.push_back("tintmill" + informing);
  return lines;
}

// An option given with an empty value, as in "--name=", yields an empty string; nullopt means it
// was not given at all.
std::optional<std::string> CommandLine::Option(std::string_view name) const {
  for (const Given& g : options)
    if (g.name == name) return g.value;
  return std::nullopt;
}

// Works in two stages: the loop takes the words in any order and checks each value by itself, then
// the steps after it judge options and operands against the mode finally known. On failure line
// may be partly filled, so only error is meaningful then; on success error is left alone.
bool ParseCommandLine(std::span<const std::string> args, CommandLine& line, std::string& error) {
  line = CommandLine{};
  const ModeSpec* mode = nullptr;  // a mode word read so far
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // An empty word and a single "-" are operands too, as is everything after "--".
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      line.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // --option=ARG gives the argument in the same word.
    std::string name = word;
    std::optional<std::string> inlineArg;
    // Only words with two dashes are split, at the first "=": "--name=a=b" gives "a=b", whereas
    // "-h=x" stays whole and is unrecognized. The optional keeps "--name=" (an empty argument)
    // apart from "--name" (the argument is the next word).
    if (auto eq = word.find('='); word.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      name = word.substr(0, eq);
      inlineArg = word.substr(eq + 1);
    }
    const ModeSpec* asMode = ModeOfWord(name);
    const OptionSpec* asOption = asMode ? nullptr : OptionOfWord(name);
    if (!asMode && !asOption) {
      error = "unrecognized option " + Quoted(word);
      return false;
    }
    // Every option takes an argument; a mode word does only when its row names one.
    bool takesArg = asMode ? !asMode->argument.empty() : true;
    if (inlineArg && !takesArg) {
      error = "option " + Quoted(name) + " takes no argument";
      return false;
    }
    std::string value;
    if (takesArg) {
      if (inlineArg) {
        value = *inlineArg;
      } else if (i + 1 < args.size()) {
        // Advancing i here keeps the loop from reading the argument again as an option or operand.
        value = args[++i];  // taken as it stands, even when it begins with '-'
      } else {
        std::string_view metavar = asMode ? asMode->argument : asOption->metavar;
        error = "option " + Quoted(name) + " needs an argument (" + std::string(metavar) + ")";
        return false;
      }
    }
    if (asMode) {
      // Drops all that was read before and leaves the rest unread, so "--slot 3 --help --bogus"
      // still shows the help. An error in an earlier word has already returned.
      if (asMode->info) {
        line = CommandLine{};
        line.mode = asMode->mode;
        return true;
      }
      if (mode) {
        error = mode == asMode
                    ? "option " + Quoted(name) + " given twice"
                    : std::string(mode->word) + " and " + std::string(asMode->word) + " cannot be used together";
        return false;
      }
      // Refuses "--pictures=" as well as an empty next word; a text option may be empty, a mode's
      // argument may not.
      if (takesArg && value.empty()) {
        error = "option " + Quoted(name) + " needs an argument (" + std::string(asMode->argument) + ")";
        return false;
      }
      // --remove N fills the same slot field as --slot N. They cannot mix, since the row of
      // --remove has no options and the check after the loop refuses one.
      if (asMode->argKind == ArgKind::Slot && !ReadSlot(value, line.slot)) {
        error = BadSlot(name, value);
        return false;
      }
      mode = asMode;
      line.argument = value;
      continue;
    }
    // Checked before the value is read, so a second --slot cannot replace the first one's number.
    if (line.Option(name)) {
      error = "option " + Quoted(name) + " given twice";
      return false;
    }
    if (asOption->arg == ArgKind::Slot && !ReadSlot(value, line.slot)) {
      error = BadSlot(name, value);
      return false;
    }
    if (asOption->arg == ArgKind::Ratio) {
      std::optional<double> ratio = ReadMinRatio(value);
      if (!ratio) {
        error = std::string(name) + " takes a number from 1 to 21";
        return false;
      }
      line.minRatio = *ratio;
    }
    line.options.push_back({name, value});
  }

  // Without a mode word the command line is the editor's.
  const ModeSpec& chosen = mode ? *mode : SpecOf(Mode::Edit);
  line.mode = chosen.mode;
  // Waits until here so that "--slot 3 --check" is accepted; "--slot 3 --list" fails, with the
  // modes that do take --slot in the message.
  for (const CommandLine::Given& g : line.options) {
    if (!ModeHas(chosen, g.name)) {
      error = "option " + Quoted(g.name) + " is only for " + ModesTaking(g.name);
      return false;
    }
  }
  // A negative limit means any number. The message names the first operand beyond the limit: in
  // "--pictures out a b" the limit is 1 and "out" is the mode's argument, so it names 'b'. There
  // is no lower limit here, so --import without a FILE passes.
  if (chosen.maxOperands >= 0 && line.operands.size() > static_cast<size_t>(chosen.maxOperands)) {
    error = "too many operands: " + Quoted(line.operands[static_cast<size_t>(chosen.maxOperands)]);
    return false;
  }
  return CheckOperandOrder(line, error);
}

// Both lines end in a newline, so the text can be written as it is.
std::string UsageErrorText(std::string_view message) {
  return "tintmill: " + std::string(message) + "\nTry 'tintmill --help'.\n";
}

}  // namespace tintmill
