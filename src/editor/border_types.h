// GoldED's four border types and the frame characters each one gives: the
// six of the screen kit's frames, plus the two tees of the full-screen mock-ups.
#pragma once
#include <array>
#include <cstdint>

#include "screen/kit.h"

namespace tintmill {

constexpr int kBorderTypeCount = 4;

struct BorderChars {
  screen::FrameChars frame;  // corners, horizontal, vertical
  uint8_t ttee, btee;        // the tees where inner lines meet the top and bottom edges
};

// Indexed by border type: 0 single, 1 double, 2 double vertical with single
// horizontal lines, 3 single vertical with double horizontal lines.
extern const std::array<BorderChars, kBorderTypeCount> BorderTypes;

constexpr bool IsKnownBorderType(int type) { return type >= 0 && type < kBorderTypeCount; }

}  // namespace tintmill
