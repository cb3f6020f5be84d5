// The contrast ratio of two PC colours in the VGA palette.
#include "model/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintmill {
namespace {

struct Rgb {
  int r, g, b;
};

// The 16 colours of the VGA text mode, in PC order.
// clang-format off
constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// An sRGB channel (0..255) made linear.
double Linear(int channel) {
  double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(int color) {
  const Rgb& rgb = kVgaPalette[static_cast<size_t>(color & 15)];
  return 0.2126 * Linear(rgb.r) + 0.7152 * Linear(rgb.g) + 0.0722 * Linear(rgb.b);
}

}  // namespace

double ContrastRatio(int ink, int paper) {
  double a = RelativeLuminance(ink);
  double b = RelativeLuminance(paper);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<LowContrastElement> LowContrastElements(const ColorSet& set) {
  std::vector<LowContrastElement> low;
  for (int element = 1; element <= kElementCount; ++element) {
    if (IsBorderTypeElement(element)) continue;
    double ratio = ContrastRatio(set[element].Foreground, set[element].Background);
    if (ratio < kLowContrast) low.push_back({element, ratio});
  }
  return low;
}

}  // namespace tintmill
