// Reading the command line with the table of modes.
#include "frame/command_line.h"

#include <algorithm>
#include <charconv>

#include "model/colorset.h"
#include "screen/console_text.h"

namespace tintmill {

namespace {

// --slot N: a stored set, 1 to 20.
constexpr OptionSpec kSlotOption[] = {{"--slot", ArgKind::Slot, "N"}};

// --check: a stored set, and the contrast below which text cannot be read.
constexpr OptionSpec kCheckOptions[] = {{"--slot", ArgKind::Slot, "N"}, {"--min-ratio", ArgKind::Ratio, "R"}};

constexpr OptionSpec kImportOptions[] = {{"--slot", ArgKind::Slot, "N"}, {"--name", ArgKind::Text, "NAME"}};

constexpr ModeSpec kModes[] = {
    {Mode::Edit, "", "", "", {}, 2, false},
    {Mode::Pictures, "--pictures", "", "OUTDIR", kSlotOption, 1, false},
    {Mode::Gallery, "--gallery", "", "OUTDIR", {}, 0, false},
    {Mode::Check, "--check", "", "", kCheckOptions, 0, false},
    {Mode::Import, "--import", "", "", kImportOptions, -1, false},
    {Mode::Help, "--help", "-h", "", {}, -1, true},
    {Mode::Version, "--version", "", "", {}, -1, true},
};

const ModeSpec* ModeOfWord(std::string_view word) {
  for (const ModeSpec& m : kModes)
    if (!m.word.empty() && (word == m.word || (!m.shortWord.empty() && word == m.shortWord))) return &m;
  return nullptr;
}

const ModeSpec& SpecOf(Mode mode) {
  for (const ModeSpec& m : kModes)
    if (m.mode == mode) return m;
  return kModes[0];
}

// The option of any mode with this name.
const OptionSpec* OptionOfWord(std::string_view word) {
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

bool ReadSlot(const std::string& text, int& slot) {
  int k = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (ec != std::errc() || end != text.data() + text.size() || k < 1 || k > kSlotCount) return false;
  slot = k;
  return true;
}

// A word of the command line in a message: quoted, its control bytes shown.
std::string Quoted(std::string_view word) { return "'" + screen::Quoted(word) + "'"; }

}  // namespace

std::span<const ModeSpec> Modes() { return kModes; }

std::optional<std::string> CommandLine::Option(std::string_view name) const {
  for (const Given& g : options)
    if (g.name == name) return g.value;
  return std::nullopt;
}

bool ParseCommandLine(std::span<const std::string> args, CommandLine& line, std::string& error) {
  line = CommandLine{};
  const ModeSpec* mode = nullptr;  // a mode word read so far
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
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
        value = args[++i];  // taken as it stands, even when it begins with '-'
      } else {
        std::string_view metavar = asMode ? asMode->argument : asOption->metavar;
        error = "option " + Quoted(name) + " needs an argument (" + std::string(metavar) + ")";
        return false;
      }
    }
    if (asMode) {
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
      if (takesArg && value.empty()) {
        error = "option " + Quoted(name) + " needs an argument (" + std::string(asMode->argument) + ")";
        return false;
      }
      mode = asMode;
      line.argument = value;
      continue;
    }
    if (line.Option(name)) {
      error = "option " + Quoted(name) + " given twice";
      return false;
    }
    if (asOption->arg == ArgKind::Slot && !ReadSlot(value, line.slot)) {
      error =
          std::string(name) + " takes one number from 1 to " + std::to_string(kSlotCount) + ", not " + Quoted(value);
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

  const ModeSpec& chosen = mode ? *mode : SpecOf(Mode::Edit);
  line.mode = chosen.mode;
  for (const CommandLine::Given& g : line.options) {
    if (!ModeHas(chosen, g.name)) {
      error = "option " + Quoted(g.name) + " is only for " + ModesTaking(g.name);
      return false;
    }
  }
  if (chosen.maxOperands >= 0 && line.operands.size() > static_cast<size_t>(chosen.maxOperands)) {
    error = "too many operands: " + Quoted(line.operands[static_cast<size_t>(chosen.maxOperands)]);
    return false;
  }
  return true;
}

std::string UsageErrorText(std::string_view message) {
  return "tintmill: " + std::string(message) + "\nTry 'tintmill --help'.\n";
}

}  // namespace tintmill
