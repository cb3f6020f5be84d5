// The pop-up window style.
#include "frame/popup_style.h"

#include "colors/colorset.h"

namespace tintmill {

// Changes shared screen options, not one window, so HelpMenu calls it before OpenWindow; the
// shadow colour is looked up at each call.
void SetPopupStyle() {
  screen::SetFrameChars(screen::kSingleFrame);
  screen::WindowOptions& options = screen::Options();
  options.shadow = true;
  options.shadowAttr = EntryAttr(SHADOW);
  options.explode = true;
  options.explodeSound = false;
}

// Columns come before rows here, unlike screen::Rect: the help menu's {6, 20, 22, 60} would be
// passed as 20, 6, 60, 22.
screen::WindowSpec PopupWindow(int left, int top, int right, int bottom, std::string header) {
  return ElementWindow(left, top, right, bottom, std::move(header), MENU_WINDOW, MENU_BORDER, MENU_TITLE);
}

screen::WindowSpec ElementWindow(int left, int top, int right, int bottom, std::string header,
                                 int windowElement, int frameElement, int headerElement) {
  screen::WindowSpec spec;
  spec.left = left;
  spec.top = top;
  spec.right = right;
  spec.bottom = bottom;
  spec.framed = true;
  spec.cleared = true;
  // The three int parameters are element numbers, not attributes; EntryAttr turns each into its
  // colour now.
  spec.windowAttr = EntryAttr(windowElement);
  spec.frameAttr = EntryAttr(frameElement);
  spec.headerAttr = EntryAttr(headerElement);
  spec.header = std::move(header);
  return spec;
}

}  // namespace tintmill
