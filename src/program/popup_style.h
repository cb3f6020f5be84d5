// The look of the program's own pop-ups (main menu, question box, help menu,
// dialogs): single-line frames, a shadow in SHADOW's colours, exploding open
// without sound, painted in the MENU elements of the working colour set.
#pragma once
#include <string>

#include "screen/kit.h"

namespace tintmill {

// Sets the kit's frame characters and window options for a pop-up.
void SetPopupStyle();
// A framed, cleared window in MENU WINDOW, MENU BORDER and MENU TITLE.
screen::WindowLayout PopupWindow(const screen::Rect& area, std::string header);
// The same in the colours of three other elements (interior, frame, header).
screen::WindowLayout ElementWindow(const screen::Rect& area, std::string header, int windowElement, int frameElement,
                                   int headerElement);

}  // namespace tintmill
