// Text helpers of the configuration lines: the upper-casing rule and the
// splitting of a line into words.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tintmill {

// Upper-cases a-z and the code page 437 letters of the rule (ü to Ü, é to É,
// â à á ª to A, ...); every other character stays.
char UpperChar(char ch);
std::string UpperCase(std::string_view text);

// The words of a line: maximal runs of characters that are not separators.
// Runs of separators count as one; no empty words.
std::vector<std::string_view> SplitWords(std::string_view line, std::string_view separators = " ");

}  // namespace tintmill
