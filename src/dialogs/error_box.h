// The ERROR boxes: the one start-up shows when there is no colour file to
// read, and the one-line box of a failure the session goes on after.
#pragma once
#include <string_view>

namespace tintmill {

// Explains that the built-in colours are used and waits for a key.
void ShowColorFileMissing();

// One line of text in an ERROR box over the middle of the screen, "Press
// any key" in its bottom frame; the clock runs until a key comes, which is
// taken and closes the box.
void ShowErrorLine(std::string_view text);

}  // namespace tintmill
