// The contrast ratio of two PC colours in the VGA palette.
#include "model/contrast.h"

#include <algorithm>
#include <array>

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

// The palette's channels (0..255) made linear: c / 12.92 up to 0.03928,
// else ((c + 0.055) / 1.055) to the power 2.4, c being channel / 255. The
// palette has four channel values, so their results are written out, bit
// for bit as std::pow gives them: the program then needs no maths library,
// whose loading cost 0.1 ms of every start (of about 4 ms).
constexpr std::array<double, 4> kLinear = {0.0, 0x1.7416702a539d1p-4, 0x1.9ba0102864521p-2, 1.0};

constexpr bool InPalette(int channel) { return channel % 0x55 == 0 && channel / 0x55 < 4; }

static_assert(std::all_of(kVgaPalette.begin(), kVgaPalette.end(),
                          [](const Rgb& c) { return InPalette(c.r) && InPalette(c.g) && InPalette(c.b); }));

double Linear(int channel) { return kLinear[static_cast<size_t>(channel / 0x55)]; }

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
