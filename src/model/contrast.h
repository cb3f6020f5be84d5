// How well an element's ink can be read on its paper: the contrast ratio of
// the two colours as the VGA palette shows them, by the WCAG formula of
// relative luminance (1:1 for equal colours, 21:1 for white on black).
#pragma once
#include <vector>

#include "model/colorset.h"

namespace tintmill {

// Below this ratio an element's text is hard to read.
inline constexpr double kLowContrast = 3.0;

// The contrast ratio of PC colours ink and paper (0..15), from 1 to 21.
double ContrastRatio(int ink, int paper);

struct LowContrastElement {
  int element;
  double ratio;
};
// The elements of set whose ink and paper fall below kLowContrast, in
// element order; border-type elements hold no colours and are skipped.
std::vector<LowContrastElement> LowContrastElements(const ColorSet& set);

}  // namespace tintmill
