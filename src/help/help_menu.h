// The help and secondary menu: the documentation, the two file viewers and
// the list of the colour editors' keys.
#pragma once

namespace tintmill {

// Opens the help menu over the screen; returns with Esc, the screen beneath as it was.
void HelpMenu();

}  // namespace tintmill
