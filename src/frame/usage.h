// The texts of --help and --version, and writing them.
#pragma once
#include <string>
#include <string_view>

namespace tintmill {

// The width of the usage's lines: they fit a terminal of 80 columns.
constexpr size_t kUsageWidth = 79;

std::string UsageText();
std::string VersionText();
// Writes text to standard output; 0, or 1 with a message on standard error
// when it cannot be written (a full disk, a closed pipe).
int WriteInfo(const std::string& text);

// One entry of a list in the usage: head, then text from the column on,
// wrapped at blanks into lines of at most kUsageWidth characters, each
// further line indented to the column. A head that leaves less than two
// blanks before the column stands on a line of its own.
std::string IndentedEntry(const std::string& head, std::string_view text, size_t column);

}  // namespace tintmill
