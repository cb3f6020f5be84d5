// The command line, read by one table: each mode (the editor itself,
// --pictures, --help, --version, ...) with the options and operands it
// takes. GNU habits hold for all of them: options may stand anywhere, an
// option's argument is the next word taken as it stands (also in the form
// --option=ARG), "--" ends the options, and any other word beginning with
// "-" is an unknown option. A new mode is one more row of the table and one
// more runner in main().
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/contrast.h"

namespace tintmill {

enum class Mode { Edit, Pictures, Gallery, Check, Import, List, Remove, Help, Version };

// What an option's argument must be.
enum class ArgKind { Text, Slot, Ratio };

struct OptionSpec {
  std::string_view name;  // "--slot"
  ArgKind arg;
  std::string_view metavar;  // "N"
  std::string_view help;     // what it does with this mode, for --help
};

struct ModeSpec {
  Mode mode;
  std::string_view word;       // "--pictures"; empty for the editor itself
  std::string_view shortWord;  // "-h", or empty
  std::string_view argument;   // the mode word's own argument ("OUTDIR"), or empty
  ArgKind argKind;             // what that argument must be
  std::string_view operands;   // the operands as the usage shows them ("[GOLDED-DIR]"), or empty
  std::span<const OptionSpec> options;
  int maxOperands;        // -1: any number
  bool info;              // --help, --version: acted on as soon as it is read
  std::string_view help;  // what the mode does, for --help (the editor's own is the usage's text)
};

// The table of modes. The usage (--help) is made from it, and the manual
// page and the README are tested against that.
std::span<const ModeSpec> Modes();
// The usage's forms of the command, one a mode ("tintmill --pictures OUTDIR
// [GOLDED-DIR] [--slot N]"), the modes that only inform in one last line
// ("tintmill -h | --help | --version").
std::vector<std::string> SynopsisLines();

struct CommandLine {
  Mode mode = Mode::Edit;
  std::string argument;               // the mode word's argument
  std::vector<std::string> operands;  // the words that are not options, in order
  struct Given {
    std::string name;
    std::string value;
  };
  std::vector<Given> options;
  int slot = 0;  // --slot N or --remove N, or 0
  // --min-ratio R: the contrast below which --check finds text cannot be read.
  double minRatio = kCannotBeReadBelow;

  std::optional<std::string> Option(std::string_view name) const;
};

// Reads the words after the program's name. Gives false and the message of
// the usage error (without the "tintmill: " prefix) when they are malformed.
bool ParseCommandLine(std::span<const std::string> args, CommandLine& line, std::string& error);

// The two lines of a usage error: "tintmill: MESSAGE" and the Try line.
std::string UsageErrorText(std::string_view message);

}  // namespace tintmill
