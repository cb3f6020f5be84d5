// The fixed layouts of the area section's two pages: GoldED's area list
// (page 1) and GoldED+'s with its page bar (page 2): where their texts stand
// and which cells each element of the area section colours.
#pragma once
#include <array>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/pos.h"
#include "sections/page_bar.h"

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

// Page 2, GoldED+'s area list: a frame over rows 2 to 24 with the column
// titles in its top edge and no lines between the columns, 21 of the 27
// areas in view (the third one under the selection bar), the page bar in
// column 80 instead of the right edge, and GoldED+'s status line.
namespace page2 {

inline constexpr screen::Rect kFrame{2, 1, 24, 80};

// An area row: its number right-aligned to column 5, the new-mail mark in
// column 6 when it has new messages, the description from column 8, the
// message counts right-aligned to columns 59 and 66, the echo id from 69.
struct AreaRow {
  int number;
  std::string_view description;
  int messages, fresh;
  std::string_view echoId;
};
inline constexpr int kFirstRow = 3;
inline constexpr int kNumberEnd = 5, kMarkCol = 6, kDescriptionCol = 8, kMessagesEnd = 59, kFreshEnd = 66,
                     kEchoIdCol = 69;
inline constexpr int kAreaCount = 27;  // the areas GoldED+ lists; the page bar tells how many are in view
// clang-format off
inline constexpr std::array<AreaRow, 21> kAreaRows{{
    {1, "Fido-style Netmail Area", 635, 428, "NETMAIL"},
    {2, "Fido-style Echomail Area", 3, 0, "TEST"},
    {3, "International GoldEd Support", 38, 20, "GOLDED"},
    {4, "Jokes", 11, 2, "JOKE_R23"},
    {5, "GoldED+ Users", 142, 0, "GOLDED.PLUS"},
    {6, "Colour Schemes", 27, 9, "COLOURS"},
    {7, "Local Sysop Chat", 0, 0, "SYSOP.LOCAL"},
    {8, "Nodelist Updates", 56, 0, "NODEDIFF"},
    {9, "Files Announcements", 88, 0, "FILES.ANN"},
    {10, "DOS Programming", 203, 0, "DOS.PROG"},
    {11, "Linux Support", 64, 0, "LINUX.SUP"},
    {12, "Amateur Radio", 19, 0, "HAM.RADIO"},
    {13, "Retro Computing", 310, 0, "RETRO"},
    {14, "BBS Adverts", 12, 0, "BBS.ADS"},
    {15, "Pascal Programmers", 47, 0, "PASCAL"},
    {16, "Modems and Lines", 33, 0, "MODEMS"},
    {17, "Weather Reports", 5, 0, "WEATHER"},
    {18, "Book Club", 21, 0, "BOOKS"},
    {19, "Chess by Mail", 9, 0, "CHESS"},
    {20, "Cooking Corner", 14, 0, "COOKING"},
    {21, "Test Area", 0, 0, "TEST.LOCAL"},
}};
// clang-format on
constexpr bool AreaRowsFit() {
  for (const AreaRow& a : kAreaRows)
    if (a.echoId.size() > 11 || static_cast<int>(a.description.size()) > kMessagesEnd - 6 - kDescriptionCol)
      return false;
  return true;
}
static_assert(AreaRowsFit(), "the echo ids end by column 79, the descriptions before the counts");
inline constexpr int kSelectedRow = 5;  // area 3
static_assert(kAreaRows[kSelectedRow - kFirstRow].echoId == "GOLDED");

inline constexpr PlacedText kTitleTexts[] = {
    {2, 3, "Area"}, {2, 8, "Description"}, {2, 56, "Msgs"}, {2, 64, "New"}, {2, 69, "EchoID"},
};
inline constexpr screen::Rect kTitleRuns[] = {
    {2, 3, 2, 6}, {2, 8, 2, 18}, {2, 56, 2, 59}, {2, 64, 2, 66}, {2, 69, 2, 74},
};
static_assert(TextsFillRuns(kTitleTexts, kTitleRuns), "the titles fill the gaps of the frame's top edge");

// The frame but for the titles and the page bar.
inline constexpr screen::Rect kBorderRuns[] = {
    {2, 1, 2, 2},   {2, 7, 2, 7},   {2, 19, 2, 55}, {2, 60, 2, 63},
    {2, 67, 2, 68}, {2, 75, 2, 80}, {3, 1, 23, 1},  {24, 1, 24, 80},
};

inline constexpr screen::Rect kSelectorRuns[] = {{kSelectedRow, 2, kSelectedRow, 79}};

// The marks of the areas with new mail outside the selection bar (rows 3,
// 6 and 8; the mark on row 5 takes the bar's colour).
inline constexpr screen::Rect kMarks[] = {{3, 6, 3, 6}, {6, 6, 6, 6}, {8, 6, 8, 6}};
constexpr bool MarksAreTheNewMail() {
  int k = 0;
  for (int i = 0; i < static_cast<int>(kAreaRows.size()); ++i) {
    const int row = kFirstRow + i;
    if (kAreaRows[static_cast<size_t>(i)].fresh == 0 || row == kSelectedRow) continue;
    if (k >= 3 || kMarks[k].top != row || kMarks[k].left != kMarkCol) return false;
    ++k;
  }
  return k == 3;
}
static_assert(MarksAreTheNewMail(), "AREA HIGHLIGHT's cells are the marks outside the bar");

// Every other cell of rows 3 to 23, columns 2 to 79.
inline constexpr screen::Rect kWindowRuns[] = {
    {3, 2, 4, 5}, {3, 7, 4, 79}, {4, 6, 4, 6}, {6, 2, 23, 5}, {6, 7, 23, 79}, {7, 6, 7, 6}, {9, 6, 23, 6},
};

// Areas 1 to 21 of 27 in view: the thumb takes 14 of the track's 19 cells, from its top.
inline constexpr PageBar kPageBar{80, 3, 23, 4, 17};
inline constexpr screen::Rect kPageBarRuns[] = {kPageBar.Column()};
static_assert(kPageBar.Valid() &&
              kPageBar.thumbBottom - kPageBar.thumbTop + 1 == (kPageBar.bottom - kPageBar.top - 1) * 21 / kAreaCount);

// GoldED+'s status line: its name, then the selected area's counts; the
// clock in columns 72 to 79 as on page 1.
inline constexpr PlacedText kStatusTexts[] = {
    {25, 2, "GoldED+/386 1.1.5"},
    {25, 20, "│"},
    {25, 22, "GOLDED: 38 msgs, 20 unread, 3 personal"},
    {25, 70, "│"},
};

static_assert(RunsTile({kTitleRuns, kBorderRuns, kSelectorRuns, kMarks, kWindowRuns, kPageBarRuns, kStatusRow},
                       {2, 1, 25, 80}),
              "each cell of rows 2 to 25 is one element's");

}  // namespace page2

}  // namespace tintmill::area_layout
