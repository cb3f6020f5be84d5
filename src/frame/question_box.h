// The YES/NO question box, the questions of "Exit TINTMILL, Save Colors" and
// the shutdown for a failed allocation.
#pragma once
#include <string_view>

namespace tintmill {

// Asks Question in a box headed Header; true for YES. YES is offered first.
// When the box cannot be made the answer is NO, so nothing is written or ended.
bool AskYesNo(std::string_view question, std::string_view header);
// Offers to store the working set, to update GoldED and to end the program.
void ExitSaveColors();
// Closes every window and ends the program with the low-memory message.
[[noreturn]] void AbortLowMemory();

}  // namespace tintmill
