// The editing state shared by every element editor.
#pragma once
#include <array>
#include <cstdint>

namespace tintmill {

struct EditState {
  uint8_t Fore = 0;
  uint8_t Back = 0;
  bool Blink = false;
  uint8_t Attr = 0;
  uint8_t LastKey = 0;
};

// The eight characters of the two full-screen mock-ups' frames: vertical,
// horizontal, top-left, top-right, bottom-left, bottom-right, top tee, bottom tee.
struct MockFrameChars {
  uint8_t v = 0, h = 0, tl = 0, tr = 0, bl = 0, br = 0, ttee = 0, btee = 0;
};

}  // namespace tintmill
