// The questions of "Exit TINTMILL, Save Colors".
#pragma once

namespace tintmill {

// Offers to store the working set, to update GoldED and to end the program.
void ExitSaveColors();

}  // namespace tintmill
