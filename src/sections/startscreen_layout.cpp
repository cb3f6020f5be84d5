// The start screens as data: the texts of both screens, the logo's layers,
// and the cells each startscreen element colours.
#include "sections/startscreen_layout.h"

namespace tintmill::start_layout {

namespace {

// The number of characters of a UTF-8 literal, for the width checks below.
constexpr int Glyphs(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

constexpr bool Fits(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) {
    int width = t.row == 16 ? 60 : 27;
    if (Glyphs(t.text) != width) return false;
  }
  return true;
}

constexpr PlacedText kOwnWindow[] = {
    {4, 50, "  The GoldED Color Editor  "},
    {5, 50, " Version 1.00, Jun 12 1994 "},
    {7, 50, "   Copyright (C) 1994 by   "},
    {8, 50, "      Sigrid Holmvik       "},
    {16, 11, "  Colors for every screen of GoldED, set with single keys.  "},
};

constexpr PlacedText kGoldedWindow[] = {
    {4, 50, " The GoldED Message Editor "},
    {5, 50, " Version 2.40, Jul 20 1992 "},
    {7, 50, " Copyright (C) 1990-1992 by"},
    {8, 50, "      Odinn Sorensen       "},
    {16, 11, " This is an unregistered evaluation copy. Please register!  "},
};

static_assert(Fits(kOwnWindow) && Fits(kGoldedWindow), "each text fills its box's interior");

// The box letters of "tintmill": t i n t m i l l from column 11, one column
// for i and l, two for the others; the ascenders of t and l stand on row 4.
// Cells left out of a row keep the band and the block beneath them.
// clang-format off
constexpr PlacedText kOwnTitle[] = {
    {4, 11, "╓"},           {4, 16, "╓"},          {4, 21, "╓╓"},
    {5, 11, "╟─╓╓╖╟─╓╖╓║║"},
    {6, 11, "║"},           {6, 13, "║║║║"},       {6, 18, "╟╢║║║"},
    {7, 11, "╙─╨║║╙─║║╨╙╙"},
};
// clang-format on

// "golded": g in columns 12 and 13 with its descender from column 11, then
// o, l, d, e, d; the trailing blanks are part of the picture.
// clang-format off
constexpr PlacedText kGoldedTitle[] = {
    {4, 16, "╓"},
    {4, 18, "╓"},
    {4, 22, "╓"},
    {5, 12, "╓╖╓╖║╓╢╓╖╓╢"},
    {6, 12, "║║║║║║║╟╜║║ "},
    {7, 12, "╙╢╙╜╙╙╨╙╜╙╨"},
    {8, 11, "╙─╜ "},
};
// clang-format on

constexpr PlacedText kSeparatorText[] = {{6, 50, " ───────────────────────── "}};
static_assert(Glyphs(kSeparatorText[0].text) == 27);

constexpr std::string_view kBlockRow = " ──────────────────────────── ";
static_assert(Glyphs(kBlockRow) == kLogoBox.Width());
constexpr PlacedText kBlock[] = {
    {3, 3, kBlockRow}, {4, 3, kBlockRow}, {5, 3, kBlockRow}, {6, 3, kBlockRow},
    {7, 3, kBlockRow}, {8, 3, kBlockRow}, {9, 3, kBlockRow},
};

constexpr std::string_view kBandRow = " ────────────────── ";
static_assert(Glyphs(kBandRow) == 20);
constexpr PlacedText kBandTexts[] = {
    {3, 13, kBandRow}, {4, 11, kBandRow}, {5, 9, kBandRow}, {6, 7, kBandRow},
    {7, 5, kBandRow},  {8, 7, kBandRow},  {9, 9, kBandRow},
};

// clang-format off
constexpr screen::Rect kBackgroundRuns[] = {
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

constexpr screen::Rect kWindowRuns[] = {
    {4, 50, 4, 76}, {5, 50, 5, 76}, {7, 50, 7, 76}, {8, 50, 8, 76}, {16, 11, 16, 70},
};

constexpr screen::Rect kSeparatorCells[] = {{6, 49, 6, 76}};

}  // namespace

const ScreenTexts kOwnScreen{kOwnWindow, kOwnTitle, "TINTMILL 1.00  │ Idle - Press key or wait 9 seconds"};
const ScreenTexts kGoldedScreen{kGoldedWindow, kGoldedTitle,
                                " GoldED 2.40p │ Unregistered - Press key or wait 2 seconds"};

const std::span<const PlacedText> kSeparator = kSeparatorText;
const std::span<const PlacedText> kBlockLayer = kBlock;
const std::span<const PlacedText> kBand = kBandTexts;
const std::span<const screen::Rect> kBackground = kBackgroundRuns;
const std::span<const screen::Rect> kBragWindowRuns = kWindowRuns;
const std::span<const screen::Rect> kSeparatorRun = kSeparatorCells;

}  // namespace tintmill::start_layout
