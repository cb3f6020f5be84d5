// Golden screens: the glyphs and the attribute bytes of a screen compared
// with tests/golden/<name>.txt (25 UTF-8 lines, trailing blanks dropped) and
// tests/golden/<name>.attr (25 lines of 80 two-digit hex attributes, then the
// cursor). With TINTMILL_UPDATE_GOLDENS=1 in the environment the files are
// written from the screen instead, so goldens are always recorded from the
// program, never typed.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "screen/video.h"

namespace tintmill::testing {

// Success when the screen matches both files of the golden `name`. A
// mismatch lists every differing cell (row, column, expected and actual
// glyph and attribute) and the key script that led to the screen.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& script,
                                         const screen::Video& video);

// The two dumps as they are stored.
std::string GoldenText(const screen::Video& video);
std::string GoldenAttrs(const screen::Video& video);

}  // namespace tintmill::testing
