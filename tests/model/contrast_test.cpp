// Contrast: the ratios of known colour pairs, worked out by hand from the
// VGA palette, every pair exactly as the WCAG formula gives it with
// std::pow, and the list of the elements whose ink on paper is below 3:1.
#include "model/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "state/state.h"

namespace tintmill {
namespace {

// Ratios worked out by hand from the VGA palette and the WCAG formula.
TEST(ContrastRatio, KnownPairs) {
  struct Case {
    int ink, paper;
    double ratio;
  };
  const Case cases[] = {
      {15, 0, 21.0},    // white on black, the most there is
      {0, 15, 21.0},    // the order does not matter
      {7, 7, 1.0},      // ink on its own colour
      {9, 1, 2.613},    // light blue on blue: visible, yet below 3:1
      {9, 0, 4.130},    // light blue on black
      {14, 1, 12.457},  // yellow on blue
      {8, 0, 2.817},    // dark grey on black
      {7, 1, 5.720},    // light grey on blue
      {4, 0, 2.709},    // red on black
      {12, 0, 6.683},   // light red on black
      {0, 2, 6.750},    // black on green
      {1, 0, 1.580},    // blue on black
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.ink, c.paper), c.ratio, 0.005) << c.ink << " on " << c.paper;
  }
}

// The program keeps the palette's linear channels as numbers; they are the
// formula's to the last bit, so every ratio (and every "below 3:1") is too.
TEST(ContrastRatio, EveryPairIsTheFormulasToTheLastBit) {
  // clang-format off
  const std::array<std::array<int, 3>, 16> palette = {{
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
  }};
  // clang-format on
  auto linear = [](int channel) {
    double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  auto luminance = [&](int color) {
    const auto& rgb = palette[static_cast<size_t>(color)];
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
  };
  for (int ink = 0; ink < 16; ++ink)
    for (int paper = 0; paper < 16; ++paper) {
      double a = luminance(ink), b = luminance(paper);
      EXPECT_EQ(ContrastRatio(ink, paper), (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05)) << ink << " on " << paper;
    }
}

TEST(LowContrastElements, ListsTheColourElementsBelowThreeToOne) {
  ColorSet set;
  SetDefaultColors(set);
  set[AREA_BORDER] = {9, 1, 0};   // 2.61: listed
  set[READER_QUOTE] = {4, 4, 1};  // equal, blinking: listed at 1
  set[ASK_WINDOW] = {15, 1, 0};   // 13.3: not listed
  set[AREA_BTYPE] = {0, 0, 0};    // a border type: never listed
  set[SHADOW] = {8, 0, 0};        // dark grey on black: listed
  std::vector<int> listed;
  for (const auto& low : LowContrastElements(set)) listed.push_back(low.element);
  // Of the defaults, DGREY ON BLACK (READER KLUDHIDD, SHADOW) falls below, at 2.8.
  std::vector<int> expected = {AREA_BORDER, READER_QUOTE, READER_KLUDHIDD, SHADOW};
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace tintmill
