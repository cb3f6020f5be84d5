// The pop-up window style.
#include "program/popup_style.h"

#include "model/colorset.h"
#include "program/state.h"

namespace tintmill {

// Splits a pop-up's look in two: frame characters, shadow and explosion go into the kit's shared
// options, while area, header and three attributes travel in a returned layout. Both halves take
// colours from the working set when called, so a later colour change needs fresh calls.
void SetPopupStyle() {
  screen::SetFrameChars(screen::kSingleFrame);
  screen::WindowOptions& options = screen::Options();
  options.shadow = true;
  options.shadowAttr = EntryAttr(SHADOW);
  options.explode = true;
  options.explodeSound = false;
}

screen::WindowLayout PopupWindow(const screen::Rect& area, std::string header) {
  return ElementWindow(area, std::move(header), MENU_WINDOW, MENU_BORDER, MENU_TITLE);
}

screen::WindowLayout ElementWindow(const screen::Rect& area, std::string header, int windowElement, int frameElement,
                                   int headerElement) {
  screen::WindowLayout layout;
  layout.area = area;
  layout.framed = true;
  layout.cleared = true;
  // The parameters are element numbers; the layout stores the attributes they resolve to.
  layout.windowAttr = EntryAttr(windowElement);
  layout.frameAttr = EntryAttr(frameElement);
  layout.headerAttr = EntryAttr(headerElement);
  layout.header = std::move(header);
  return layout;
}

}  // namespace tintmill
