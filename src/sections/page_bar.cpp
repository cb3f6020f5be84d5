// Drawing the page bar of GoldED+'s lists.
#include "sections/page_bar.h"

#include "screen/glyphs.h"
#include "screen/kit.h"

namespace tintmill {

// Draws a list's page bar down one column, then leaves the arrows' colour to ColorPageBarArrows,
// which changes attributes only and so can also recolour a bar already drawn.
void PaintPageBar(const PageBar& bar, uint8_t attr) {
  namespace g = screen::glyphs;
  screen::FillCells({bar.top, bar.col}, 1, g::kArrowUp, attr);
  for (int row = bar.top + 1; row < bar.bottom; ++row) {
    const bool thumb = row >= bar.thumbTop && row <= bar.thumbBottom;
    screen::FillCells({row, bar.col}, 1, thumb ? g::kFullBlock : g::kLightShade, attr);
  }
  screen::FillCells({bar.bottom, bar.col}, 1, g::kArrowDown, attr);
  ColorPageBarArrows(bar, attr);
}

void ColorPageBarArrows(const PageBar& bar, uint8_t attr) {
  // For example, 0x1E becomes 0x69: paper 1 turns into ink 9, keeping the intensity, and ink 14
  // into paper 6.
  const uint8_t reversed = ReversedAttr(attr);
  screen::SetAttrs({bar.top, bar.col}, 1, reversed);
  screen::SetAttrs({bar.bottom, bar.col}, 1, reversed);
}

}  // namespace tintmill
