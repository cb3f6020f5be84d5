// Golden screens: the glyphs and the attribute bytes of a screen compared
// with tests/golden/<name>.txt (25 UTF-8 lines, trailing blanks dropped) and
// tests/golden/<name>.attr (25 lines of 80 two-digit hex attributes, then the
// cursor). With TINTMILL_UPDATE_GOLDENS=1 in the environment the files are
// written from the screen instead, so goldens are always recorded from the
// program, never typed.
#pragma once
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "screen/video.h"

namespace tintmill::testing {

// Success when the screen matches both files of the golden `name`. A
// mismatch lists every differing cell (row, column, expected and actual
// glyph and attribute) and the key script that led to the screen.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& script,
                                         const screen::Video& video);

// Success when the screen `got` equals `want` as a golden would hold it:
// every cell's glyph and attribute and the cursor's shape (and, when it
// shows, its place), but in the cells of `ignored` (the clock's field, say).
// A mismatch lists every differing cell and the key script.
::testing::AssertionResult SameScreen(const screen::Video& want, const screen::Video& got,
                                      std::span<const screen::Rect> ignored, const std::string& script);

// The two dumps as they are stored.
std::string GoldenText(const screen::Video& video);
std::string GoldenAttrs(const screen::Video& video);

// The 25 lines of tests/golden/<name>.txt (trailing blanks dropped; none
// when the golden is missing).
std::vector<std::string> ReadGolden(const std::string& name);

// The 25 rows of the screen as glyphs, trailing blanks dropped: the lines
// of its golden text.
std::vector<std::string> ScreenLines(const screen::Video& video);

}  // namespace tintmill::testing
