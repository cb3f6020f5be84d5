// The YES/NO question box.
#pragma once
#include <string_view>

namespace tintmill {

// Asks Question in a box headed Header; true for YES. YES is offered first.
// When the box cannot be made the answer is NO, so nothing is written or ended.
bool AskYesNo(std::string_view question, std::string_view header);

}  // namespace tintmill
