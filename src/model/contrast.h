// How well an element's ink can be read on its paper: the contrast ratio of
// the two colours as the VGA palette shows them, by the WCAG formula of
// relative luminance (1:1 for equal colours, 21:1 for white on black), and
// the check's verdict on it. The check has two levels: text below 1.5:1 (or
// a floor the user names) cannot be read; from there up to 3:1 it reads
// with an effort, low contrast. SHADOW and BACKGROUND WINDOW carry no text
// and are not judged; frames, page bars and non-selectable items are dim by
// many designs and are at most low contrast.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "model/colorset.h"

namespace tintmill {

// Below this ratio text cannot be read, unless the user names another floor.
inline constexpr double kCannotBeReadBelow = 1.5;
// Below this ratio an element's text is hard to read.
inline constexpr double kLowContrast = 3.0;

// The contrast ratio of PC colours ink and paper (0..15), from 1 to 21.
double ContrastRatio(int ink, int paper);

// How the check judges an element.
enum class ContrastRole {
  NotJudged,  // no text on it (SHADOW, BACKGROUND WINDOW), or a border type
  Dim,        // a frame, a page bar, a non-selectable item: at most low contrast
  Text,       // everything else
};
ContrastRole ContrastRoleOf(int element);

enum class Legibility { Readable, LowContrast, CannotBeRead };

// The verdict on a ratio, taken as it is (never rounded): below floor it
// cannot be read, from floor up to but not including 3:1 it is low
// contrast (so nothing is, with a floor of 3 or more). A dim element's
// verdict is at most low contrast.
Legibility JudgeRatio(ContrastRole role, double ratio, double floor = kCannotBeReadBelow);

// "low contrast", "cannot be read"; empty for Readable.
std::string_view LegibilityText(Legibility legibility);

struct ContrastFinding {
  int element;
  double ratio;
  Legibility verdict;      // never Readable
  bool goldedOwn = false;  // not set: judged in the colours GoldED+ itself gives it
};
// The elements 1..88 of set that are not readable by the check's rules with
// the given floor, in element order, each in the colours it shows. An
// element 54..88 that is not set and has a parent shows its parent's
// colours and is judged only as its parent; one without a parent is judged
// in the colours GoldED+ gives it.
std::vector<ContrastFinding> JudgeContrast(const ColorSet& set, double floor = kCannotBeReadBelow);

// The floor given as --min-ratio's argument: a decimal number from 1 to 21,
// digits with at most one decimal point between them ("4", "4.5"); nothing
// for anything else (a sign, an exponent, blanks, "inf").
std::optional<double> ReadMinRatio(std::string_view text);

}  // namespace tintmill
