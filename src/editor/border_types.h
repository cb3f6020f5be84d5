// GoldED's four border types and the frame characters each one gives
// (BorderChars, model/edit_state.h).
#pragma once
#include <array>

#include "model/edit_state.h"

namespace tintmill {

constexpr int kBorderTypeCount = 4;

// Indexed by border type: 0 single, 1 double, 2 double vertical with single
// horizontal lines, 3 single vertical with double horizontal lines.
extern const std::array<BorderChars, kBorderTypeCount> BorderTypes;

constexpr bool IsKnownBorderType(int type) { return type >= 0 && type < kBorderTypeCount; }

}  // namespace tintmill
