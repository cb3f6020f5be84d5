// The DOS key codes the program reads.
//
// The key stream is DOS's: a plain key arrives as its code-page-437 code; a
// cursor, function or Alt key arrives as two characters, a 0 and then the
// key's PC scan code. Code that reads one character at a time sees the scan
// code as a character of its own after the 0, so Up (72) reads as 'H' and
// Right (77) as 'M'; the loops below the kit compare it with these names.
#pragma once
#include <cstdint>

namespace screen::keys {

// Plain keys.
constexpr uint8_t kExtended = 0;  // the first of the two characters of an extended key
constexpr uint8_t kCtrlC = 3;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kCtrlJ = 10;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kCtrlP = 16;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kSpace = 32;
constexpr uint8_t kCtrlBackspace = 127;

// Scan codes, the second character of an extended key.
constexpr uint8_t kCtrlAt = 3;  // Ctrl+@ and Ctrl+Space
constexpr uint8_t kShiftTab = 15;
constexpr uint8_t kF1 = 59;  // ';'
constexpr uint8_t kF2 = 60;
constexpr uint8_t kF3 = 61;
constexpr uint8_t kF4 = 62;
constexpr uint8_t kF5 = 63;
constexpr uint8_t kF6 = 64;
constexpr uint8_t kF7 = 65;
constexpr uint8_t kF8 = 66;
constexpr uint8_t kF9 = 67;
constexpr uint8_t kF10 = 68;
constexpr uint8_t kHome = 71;
constexpr uint8_t kUp = 72;  // 'H'
constexpr uint8_t kPgUp = 73;
constexpr uint8_t kLeft = 75;   // 'K'
constexpr uint8_t kRight = 77;  // 'M'
constexpr uint8_t kEnd = 79;
constexpr uint8_t kDown = 80;  // 'P'
constexpr uint8_t kPgDn = 81;
constexpr uint8_t kIns = 82;
constexpr uint8_t kDel = 83;
constexpr uint8_t kCtrlF5 = 98;
constexpr uint8_t kCtrlTab = 148;

}  // namespace screen::keys
