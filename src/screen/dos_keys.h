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

// The scan codes of the keys with Shift, Ctrl and Alt (the cursor keys with
// Shift give their plain codes).
constexpr uint8_t kShiftF1 = 84;  // Shift+F1..F10: 84..93
constexpr uint8_t kCtrlF1 = 94;   // Ctrl+F1..F10: 94..103
constexpr uint8_t kAltF1 = 104;   // Alt+F1..F10: 104..113
constexpr uint8_t kF11 = 133, kF12 = 134;
constexpr uint8_t kShiftF11 = 135, kShiftF12 = 136;
constexpr uint8_t kCtrlF11 = 137, kCtrlF12 = 138;
constexpr uint8_t kAltF11 = 139, kAltF12 = 140;
constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118, kCtrlHome = 119;
constexpr uint8_t kCtrlPgUp = 132, kCtrlUp = 141, kCtrlDown = 145, kCtrlIns = 146, kCtrlDel = 147;
constexpr uint8_t kAltHome = 151, kAltUp = 152, kAltPgUp = 153, kAltLeft = 155, kAltRight = 157;
constexpr uint8_t kAltEnd = 159, kAltDown = 160, kAltPgDn = 161, kAltIns = 162, kAltDel = 163;

}  // namespace screen::keys
