// Contrast: the ratios of known colour pairs, worked out by hand from the
// VGA palette, and the list of the elements whose ink on paper is below 3:1.
#include "model/contrast.h"

#include <gtest/gtest.h>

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
