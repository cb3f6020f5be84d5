// The fixed layout shared by the program's own start screen and the mock-up
// of GoldED's start screen: the boxes, the logo's layers, the texts of each
// screen and the cells each startscreen element colours.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/cp437.h"
#include "screen/pos.h"

namespace tintmill::startscreen_layout {

inline constexpr screen::Rect kLogoBox{3, 3, 9, 32};
inline constexpr screen::Rect kBragBox{3, 49, 9, 77};
inline constexpr screen::Rect kNoticeBox{15, 10, 17, 71};
// The three boxes cast shadows as windows do.
inline constexpr screen::Rect kShadowedBoxes[] = {kLogoBox, kBragBox, kNoticeBox};
inline constexpr int kCountdownRow = 25;
inline constexpr int kCountdownCol = 44;

// What differs between the two screens.
struct ScreenTexts {
  std::span<const PlacedText> windowTexts;  // brag rows 4, 5, 7, 8 and the notice row 16
  std::span<const PlacedText> title;        // the logo's box-letter word
  std::string_view bar;                     // row 25 from column 2
};

// True when each text fills the interior of its box, the brag box or the notice box.
constexpr bool FillsItsBox(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) {
    const screen::Rect& box = t.row > kBragBox.bottom ? kNoticeBox : kBragBox;
    if (screen::Utf8Length(t.text) != box.Width() - 2) return false;
  }
  return true;
}

inline constexpr PlacedText kOwnWindow[] = {
    {4, 50, "  The GoldED Color Editor  "},
    {5, 50, " Version 1.00, Jun 12 1994 "},
    {7, 50, "   Copyright (C) 1994 by   "},
    {8, 50, "      Sigrid Holmvik       "},
    {16, 11, "  Colors for every screen of GoldED, set with single keys.  "},
};

inline constexpr PlacedText kGoldedWindow[] = {
    {4, 50, " The GoldED Message Editor "},
    {5, 50, " Version 2.40, Jul 20 1992 "},
    {7, 50, " Copyright (C) 1990-1992 by"},
    {8, 50, "      Odinn Sorensen       "},
    {16, 11, " This is an unregistered evaluation copy. Please register!  "},
};

static_assert(FillsItsBox(kOwnWindow) && FillsItsBox(kGoldedWindow), "each text fills its box's interior");

// The box letters of "tintmill": t i n t m i l l from column 11, one column
// for i and l, two for the others; the ascenders of t and l stand on row 4.
// Cells left out of a row keep the band and the block beneath them.
// clang-format off
inline constexpr PlacedText kOwnTitle[] = {
    {4, 11, "╓"},           {4, 16, "╓"},          {4, 21, "╓╓"},
    {5, 11, "╟─╓╓╖╟─╓╖╓║║"},
    {6, 11, "║"},           {6, 13, "║║║║"},       {6, 18, "╟╢║║║"},
    {7, 11, "╙─╨║║╙─║║╨╙╙"},
};
// clang-format on

// "golded": g in columns 12 and 13 with its descender from column 11, then
// o, l, d, e, d; the trailing blanks are part of the picture.
// clang-format off
inline constexpr PlacedText kGoldedTitle[] = {
    {4, 16, "╓"},
    {4, 18, "╓"},
    {4, 22, "╓"},
    {5, 12, "╓╖╓╖║╓╢╓╖╓╢"},
    {6, 12, "║║║║║║║╟╜║║ "},
    {7, 12, "╙╢╙╜╙╙╨╙╜╙╨"},
    {8, 11, "╙─╜ "},
};
// clang-format on

inline constexpr ScreenTexts kOwnScreen{kOwnWindow, kOwnTitle, "TINTMILL 1.00  │ Idle - Press key or wait 9 seconds"};
inline constexpr ScreenTexts kGoldedScreen{kGoldedWindow, kGoldedTitle,
                                           " GoldED 2.40p │ Unregistered - Press key or wait 2 seconds"};

// Row 6 of the brag box.
inline constexpr PlacedText kSeparator[] = {{6, 50, " ───────────────────────── "}};
static_assert(screen::Utf8Length(kSeparator[0].text) == kBragBox.Width() - 2);

// The logo's bottom layer, and the slanted band over it.
inline constexpr std::string_view kBlockRow = " ──────────────────────────── ";
static_assert(screen::Utf8Length(kBlockRow) == kLogoBox.Width());
inline constexpr PlacedText kBlockLayer[] = {
    {3, 3, kBlockRow}, {4, 3, kBlockRow}, {5, 3, kBlockRow}, {6, 3, kBlockRow},
    {7, 3, kBlockRow}, {8, 3, kBlockRow}, {9, 3, kBlockRow},
};

inline constexpr std::string_view kBandRow = " ────────────────── ";
static_assert(screen::Utf8Length(kBandRow) == 20);
inline constexpr PlacedText kBand[] = {
    {3, 13, kBandRow}, {4, 11, kBandRow}, {5, 9, kBandRow}, {6, 7, kBandRow},
    {7, 5, kBandRow},  {8, 7, kBandRow},  {9, 9, kBandRow},
};

// Rows 2-24, shaded under everything else.
inline constexpr screen::Rect kShadedRows[] = {{2, 1, 24, 80}};

// Rows 2-24 outside the boxes and their shadows.
// clang-format off
inline constexpr screen::Rect kBackground[] = {
    {2, 1, 2, 80},
    {2, 1, 10, 2},    {2, 80, 10, 80}, {2, 35, 10, 48},
    {3, 33, 3, 34},   {3, 78, 3, 79},
    {10, 3, 10, 4},   {10, 49, 10, 50},
    {11, 1, 14, 80},
    {12, 1, 18, 9},   {12, 74, 18, 80},
    {15, 72, 15, 73},
    {18, 10, 18, 11},
    {19, 1, 24, 80},
};
// clang-format on

// The text lines of both boxes.
inline constexpr screen::Rect kBragWindowRuns[] = {
    {4, 50, 4, 76}, {5, 50, 5, 76}, {7, 50, 7, 76}, {8, 50, 8, 76}, {16, 11, 16, 70},
};

// Row 6 from the brag box's left side.
inline constexpr screen::Rect kSeparatorRun[] = {{6, 49, 6, 76}};

}  // namespace tintmill::startscreen_layout
