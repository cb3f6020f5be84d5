// The editing state shared by every element editor, and the characters a
// border type gives the frames.
#pragma once
#include <array>
#include <cstdint>

#include "screen/kit.h"

namespace tintmill {

struct EditState {
  uint8_t Fore = 0;
  uint8_t Back = 0;
  bool Blink = false;
  uint8_t Attr = 0;
  uint8_t LastKey = 0;
  bool Extended = false;  // LastKey is the scan code that followed the 0 of an extended key
  bool Prefix = false;    // LastKey is the 0 that begins an extended key: its scan code comes next
  int Element = 0;        // the element loaded last (0: none)
  bool Own = true;        // false: an element 54..88 without a value of its own, showing what GoldED+ gives it
};

// The frame characters of one of GoldED's border types: the six of the
// screen kit's frames, plus the two tees of the full-screen mock-ups.
struct BorderChars {
  screen::FrameChars frame{};  // corners, horizontal, vertical
  uint8_t ttee = 0, btee = 0;  // the tees where inner lines meet the top and bottom edges
};

}  // namespace tintmill
