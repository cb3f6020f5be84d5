// GoldED+'s page bar, as its DOS screens draw it in the last column of a
// list: an up arrow on the top cell and a down arrow on the bottom one in the
// bar's colour reversed, and between them the track (░) with the thumb (█)
// that stands for the part of the list in view, both in the bar's own colour.
#pragma once
#include <cstdint>

#include "screen/pos.h"

namespace tintmill {

struct PageBar {
  int col, top, bottom;       // the bar's column and its first and last rows (the arrows)
  int thumbTop, thumbBottom;  // the thumb's rows, inside the track
  constexpr screen::Rect Column() const { return {top, col, bottom, col}; }
  constexpr screen::Rect Up() const { return {top, col, top, col}; }
  constexpr screen::Rect Down() const { return {bottom, col, bottom, col}; }
  constexpr bool Valid() const { return top + 1 <= thumbTop && thumbTop <= thumbBottom && thumbBottom <= bottom - 1; }
};

// The page bar's colour reversed, as GoldED+ draws its arrows: the paper
// becomes the ink and the ink, without its intensity, the paper; the
// intensity stays on the new ink and the blink bit stays as it is.
constexpr uint8_t ReversedAttr(uint8_t attr) {
  const int fore = attr & 15, back = (attr >> 4) & 7;
  return static_cast<uint8_t>((attr & 0x80) | (fore & 7) << 4 | back | (fore & 8));
}

// The bar's characters in attr, its arrows in attr reversed.
void PaintPageBar(const PageBar& bar, uint8_t attr);
// Gives the two arrows attr reversed; the characters stay.
void ColorPageBarArrows(const PageBar& bar, uint8_t attr);

}  // namespace tintmill
