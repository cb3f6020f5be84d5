// The line editor: edits one text in place on the screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/pos.h"

namespace screen {

struct LineEditLayout {
  Pos at;
  std::string prompt;
  int maxLength = 255;
  uint8_t promptAttr = 0x07;
  uint8_t textAttr = 0x07;
  uint8_t controlAttr = 0x07;  // control characters in the text show in this attribute
  void (*onIdle)() = nullptr;  // run on every pass of the key wait (the clock)
};

// Edits text at `at` after the prompt. Enter accepts (true); Esc cancels
// (false) and gives the text back unchanged. Left, Right, Home, End move;
// Backspace and Del delete; Ins switches between insert and overtype; ^P
// takes the next key as a literal character (so control characters can be
// typed). The text never grows beyond maxLength.
bool EditLine(const LineEditLayout& layout, std::string& text);

}  // namespace screen
