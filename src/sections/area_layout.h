// The fixed layout of the area-list mock-up: where its texts stand and which
// cells each element of the area section colours.
#pragma once
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/pos.h"

namespace tintmill::area_layout {

// The four area rows.
// clang-format off
inline constexpr PlacedText kWindowTexts[] = {
    {3, 5, "1"}, {3, 9, "Fido-style Netmail Area"},      {3, 52, "635"}, {3, 60, "428"}, {3, 66, "NETMAIL"},
    {4, 5, "2"}, {4, 9, "Fido-style Echomail Area"},     {4, 54, "3"},   {4, 62, "0"},   {4, 66, "TEST"},
    {5, 5, "3"}, {5, 9, "International GoldEd Support"}, {5, 53, "38"},  {5, 61, "20"},  {5, 66, "GOLDED"},
    {6, 5, "4"}, {6, 9, "Jokes"},                        {6, 53, "11"},  {6, 62, "2"},   {6, 66, "JOKE_R23.PUB"},
};
// clang-format on

inline constexpr PlacedText kTitleTexts[] = {
    {2, 3, "Area"}, {2, 9, "Description"}, {2, 50, "Msgs"}, {2, 58, "New"}, {2, 66, "EchoID"},
};

// The line under the last area.
inline constexpr screen::Rect kRow7Line[] = {
    {7, 2, 7, 6}, {7, 8, 7, 47}, {7, 49, 7, 55}, {7, 57, 7, 63}, {7, 65, 7, 79},
};

// Row 5, under the selection bar.
inline constexpr screen::Rect kSelectorRuns[] = {
    {5, 2, 5, 6}, {5, 8, 5, 47}, {5, 49, 5, 55}, {5, 57, 5, 63}, {5, 65, 5, 79},
};

// The marks (►) beside the areas with new mail; the one on row 5 lies under
// the selection bar and takes its colour, so AREA HIGHLIGHT's runs are the other two.
inline constexpr screen::Rect kMarkCells[] = {{3, 6, 3, 6}, {5, 6, 5, 6}, {6, 6, 6, 6}};
inline constexpr screen::Rect kMarks[] = {kMarkCells[0], kMarkCells[2]};

// The list's frame: AREA BORDER's runs are its cells outside the titles, with
// the inner vertical lines that part the columns.
inline constexpr screen::Rect kFrame{2, 1, 24, 80};
// clang-format off
inline constexpr screen::Rect kBorderRuns[] = {
    {2, 1, 2, 2},    {2, 7, 2, 8},    {2, 20, 2, 49},  {2, 54, 2, 57},
    {2, 61, 2, 65},  {2, 72, 2, 80},  {24, 1, 24, 80}, {3, 1, 23, 1},
    {3, 7, 23, 7},   {3, 48, 23, 48}, {3, 56, 23, 56}, {3, 64, 23, 64},
    {3, 80, 23, 80},
};
// clang-format on

// clang-format off
inline constexpr screen::Rect kWindowRuns[] = {
    {3, 2, 4, 6},  {3, 8, 4, 47},  {3, 49, 4, 55},  {3, 57, 4, 63},  {3, 65, 4, 79},
    {6, 2, 23, 6}, {6, 8, 23, 47}, {6, 49, 23, 55}, {6, 57, 23, 63}, {6, 65, 23, 79},
};
// clang-format on

inline constexpr screen::Rect kTitleRuns[] = {
    {2, 3, 2, 6}, {2, 9, 2, 19}, {2, 50, 2, 53}, {2, 58, 2, 60}, {2, 66, 2, 71},
};

static_assert(TextsFillRuns(kTitleTexts, kTitleRuns), "the titles fill the gaps of the frame's top edge");

inline constexpr std::string_view kStatusText = "GoldEd 2.40  │  GOLDED: 38 messages, 20 unread";

// Row 25, the status row of GoldED's screens: its text and the free-memory field.
inline constexpr screen::Rect kStatusRow[] = {{25, 1, 25, 80}};
inline constexpr screen::Pos kStatusTextAt{25, 2};
inline constexpr screen::Pos kMemoryFieldAt{25, 63};

}  // namespace tintmill::area_layout
