// The code-page-437 glyphs the program draws as single characters: box lines
// and their corners and tees, shades, blocks and arrows, each a CP437 byte
// with the glyph it shows beside it. Whole rows of text (help pages, the
// mock-ups' art) stay readable UTF-8 literals converted with Cp437().
#pragma once
#include <cstdint>

namespace screen::glyphs {

// Single lines.
constexpr uint8_t kLineH = 0xC4;     // ─
constexpr uint8_t kLineV = 0xB3;     // │
constexpr uint8_t kCornerTL = 0xDA;  // ┌
constexpr uint8_t kCornerTR = 0xBF;  // ┐
constexpr uint8_t kCornerBL = 0xC0;  // └
constexpr uint8_t kCornerBR = 0xD9;  // ┘
constexpr uint8_t kTeeDown = 0xC2;   // ┬
constexpr uint8_t kTeeUp = 0xC1;     // ┴

// Double lines.
constexpr uint8_t kDoubleH = 0xCD;        // ═
constexpr uint8_t kDoubleV = 0xBA;        // ║
constexpr uint8_t kDoubleTL = 0xC9;       // ╔
constexpr uint8_t kDoubleTR = 0xBB;       // ╗
constexpr uint8_t kDoubleBL = 0xC8;       // ╚
constexpr uint8_t kDoubleBR = 0xBC;       // ╝
constexpr uint8_t kDoubleTeeDown = 0xCB;  // ╦
constexpr uint8_t kDoubleTeeUp = 0xCA;    // ╩

// Double vertical lines meeting single horizontal ones.
constexpr uint8_t kDoubleVSingleHTL = 0xD6;       // ╓
constexpr uint8_t kDoubleVSingleHTR = 0xB7;       // ╖
constexpr uint8_t kDoubleVSingleHBL = 0xD3;       // ╙
constexpr uint8_t kDoubleVSingleHBR = 0xBD;       // ╜
constexpr uint8_t kDoubleVSingleHTeeDown = 0xD2;  // ╥
constexpr uint8_t kDoubleVSingleHTeeUp = 0xD0;    // ╨

// Single vertical lines meeting double horizontal ones.
constexpr uint8_t kSingleVDoubleHTL = 0xD5;       // ╒
constexpr uint8_t kSingleVDoubleHTR = 0xB8;       // ╕
constexpr uint8_t kSingleVDoubleHBL = 0xD4;       // ╘
constexpr uint8_t kSingleVDoubleHBR = 0xBE;       // ╛
constexpr uint8_t kSingleVDoubleHTeeDown = 0xD1;  // ╤
constexpr uint8_t kSingleVDoubleHTeeUp = 0xCF;    // ╧

// Shades and blocks.
constexpr uint8_t kLightShade = 0xB0;  // ░
constexpr uint8_t kShade = 0xB1;       // ▒
constexpr uint8_t kFullBlock = 0xDB;   // █

// Arrows and pointers.
constexpr uint8_t kArrowUp = 0x18;       // ↑
constexpr uint8_t kArrowDown = 0x19;     // ↓
constexpr uint8_t kPointerRight = 0x10;  // ►
constexpr uint8_t kPointerLeft = 0x11;   // ◄

}  // namespace screen::glyphs
