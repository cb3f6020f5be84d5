// The colour file reader: picks the COLOR statements it understands out of
// Tintmill.Cfg and applies them to the working set.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

// Applies one line of a colour file to the set (lines that do not parse change nothing).
void ApplyColorLine(std::string_view line, ColorSet& set);
// Applies every line of a colour file's text, in order.
void ApplyColorText(std::string_view text, ColorSet& set);

// The description a colour file records in its DESCRIPTION comment line
// (";", blanks, "DESCRIPTION: ", the text), when it has one.
std::optional<std::string> ColorFileDescription(std::string_view text);

// Reads ProgramDir + name into the working set; false when the file cannot
// be opened (start-up then shows the ERROR box).
bool ReadColorFile(const std::string& name);

}  // namespace tintmill
