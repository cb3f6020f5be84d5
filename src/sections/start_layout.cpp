// The start screens as data: the texts of both screens, the logo's layers,
// and the cells each startscreen element colours.
#include "sections/start_layout.h"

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
static_assert(Glyphs(kBlockRow) == 30);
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

// Each shadow lies one row below and two columns right of its box.
// clang-format off
constexpr CellRun kShadows[] = {
    Rows(4, 9, 33, 34), Rows(4, 9, 78, 79), Cells(10, 5, 34), Cells(10, 51, 79),
    Cells(18, 12, 73),  Rows(16, 18, 72, 73),
};
// clang-format on

// Where the kit draws the shadow of the notice window (columns 20-55, rows 19-22).
constexpr CellRun kPopupShadow[] = {Cells(23, 22, 57), Rows(20, 22, 56, 57)};

// clang-format off
constexpr CellRun kBackgroundRuns[] = {
    Cells(2, 1, 80),
    Rows(2, 10, 1, 2),   Rows(2, 10, 80, 80), Rows(2, 10, 35, 48),
    Cells(3, 33, 34),    Cells(3, 78, 79),
    Cells(10, 3, 4),     Cells(10, 49, 50),
    Rows(11, 14, 1, 80),
    Rows(12, 18, 1, 9),  Rows(12, 18, 74, 80),
    Cells(15, 72, 73),
    Cells(18, 10, 11),
    Rows(19, 24, 1, 80),
};
// clang-format on

constexpr CellRun kWindowRuns[] = {
    Cells(4, 50, 76), Cells(5, 50, 76), Cells(7, 50, 76), Cells(8, 50, 76), Cells(16, 11, 70),
};

constexpr CellRun kSeparatorCells[] = {Cells(6, 49, 76)};

}  // namespace

const ScreenTexts kOwnScreen{kOwnWindow, kOwnTitle, "TINTMILL 1.00  │ Idle - Press key or wait 9 seconds"};
const ScreenTexts kGoldedScreen{kGoldedWindow, kGoldedTitle,
                                " GoldED 2.40p │ Unregistered - Press key or wait 2 seconds"};

const std::span<const PlacedText> kSeparator = kSeparatorText;
const std::span<const PlacedText> kBlockLayer = kBlock;
const std::span<const PlacedText> kBand = kBandTexts;
const std::span<const CellRun> kBoxShadows = kShadows;
const std::span<const CellRun> kNoticePopupShadow = kPopupShadow;
const std::span<const CellRun> kBackground = kBackgroundRuns;
const std::span<const CellRun> kBragWindowRuns = kWindowRuns;
const std::span<const CellRun> kSeparatorRun = kSeparatorCells;

}  // namespace tintmill::start_layout
