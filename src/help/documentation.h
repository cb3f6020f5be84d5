// The program's documentation, carried inside it as fixed lines.
#pragma once
#include <string>

namespace tintmill {

constexpr int DocLineCount = 143;
// Line n (1..143) in code page 437; empty outside that range.
std::string DocLine(int n);

}  // namespace tintmill
