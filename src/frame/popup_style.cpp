// The pop-up window style.
#include "frame/popup_style.h"

#include "colors/colorset.h"

namespace tintmill {

void SetPopupStyle() {
  screen::SetFrameChars(screen::kSingleFrame);
  screen::WindowOptions& options = screen::Options();
  options.shadow = true;
  options.shadowAttr = EntryAttr(SHADOW);
  options.explode = true;
  options.explodeSound = false;
}

screen::WindowSpec PopupWindow(int left, int top, int right, int bottom, std::string header) {
  screen::WindowSpec spec;
  spec.left = left;
  spec.top = top;
  spec.right = right;
  spec.bottom = bottom;
  spec.framed = true;
  spec.cleared = true;
  spec.windowAttr = EntryAttr(MENU_WINDOW);
  spec.frameAttr = EntryAttr(MENU_BORDER);
  spec.headerAttr = EntryAttr(MENU_TITLE);
  spec.header = std::move(header);
  return spec;
}

}  // namespace tintmill
