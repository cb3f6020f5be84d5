// The colour file writer: the working set as Tintmill.Cfg, 58 lines of
// GoldED COLOR statements with CR LF ends, and the update that makes
// GoldEd.Cfg include that file.
#pragma once
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

// The COLOR line of one element, without its line end.
std::string ColorLine(const ColorSet& set, int element);
// The DESCRIPTION line, centred on an 80-column line; bytes below 32 show as blanks.
std::string DescriptionLine(std::string_view description);
// The whole colour file, every line ending in CR LF.
std::string ColorFileText(const ColorSet& set, std::string_view description);

// Writes the working set to path (the entry of its case-variant name when one
// exists) by a safe replace, then makes GoldEd.Cfg include it. A failure ends
// the program with two console lines; GoldEd.Cfg is touched only after the
// colour file has been written.
void WriteColorFile(const std::string& path);

// "PATH not found", "Program aborted" on the console; ends with exit code 0.
[[noreturn]] void AbortFileNotFound(const std::string& path);
// "PATH could not be written: REASON", "Program aborted"; ends with exit code 0.
[[noreturn]] void AbortNotWritten(const std::string& path, int err);
// "PATH cannot be included: ...", "Program aborted"; ends with exit code 0
// and leaves GoldED's configuration as it is.
[[noreturn]] void AbortCannotInclude(const std::string& path);

}  // namespace tintmill
