// The fixed layout of the nodelist lookup mock-up that the browser colours
// section edits: its frame and the sample data, the person in the detail
// lines and the thirteen list rows. All addresses share zone, net and node;
// their points rise from the top row to the bottom one.
#pragma once
#include <array>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/pos.h"

namespace tintmill::browser_layout {

inline constexpr screen::Rect kLookupFrame{10, 1, 24, screen::kCols};
// A list row fills the frame's interior: the address from column 3, the text from column 25.
inline constexpr int kListCol = kLookupFrame.left + 1;
inline constexpr int kListWidth = kLookupFrame.Width() - 2;
inline constexpr int kAddressCol = 3;
inline constexpr int kTextCol = 25;

inline constexpr std::string_view kPersonName = "Anders Lindvik";  // 14 characters
inline constexpr std::string_view kPersonAddress = "2:245/56.12";  // 11 characters
static_assert(kPersonName.size() == 14 && kPersonAddress.size() == 11);

// The detail lines over the frame, each the full width of the screen: the
// name and phone, then the address and baud rate.
inline constexpr int kNameRow = 8;
inline constexpr int kAddressRow = 9;
inline constexpr PlacedText kDetailTexts[] = {
    {kNameRow, 2, "Anders Lindvik,"}, {kNameRow, 75, "Phone"},   {kAddressRow, 1, "  - "},
    {kAddressRow, 5, kPersonAddress}, {kAddressRow, 76, "Baud"},
};
static_assert(kDetailTexts[0].text.starts_with(kPersonName));

// Over the reader's status line from column 17, characters only.
inline constexpr screen::Pos kBottomLineAt{25, 17};
inline constexpr std::string_view kBottomLineText = "Nodelist Lookup Information                 ";
static_assert(kBottomLineText.size() == 44);

struct ListRow {
  std::string_view address, text;
};

inline constexpr int kFirstListRow = 11;
inline constexpr int kSelectedRow = 15;
inline constexpr int kHighlightRow = 20;  // the tenth list row
// The first seven characters of its text.
inline constexpr screen::Rect kHighlightRun{kHighlightRow, kTextCol, kHighlightRow, kTextCol + 6};

inline constexpr std::array<ListRow, 13> kListRows{{
    {"2:245/56.1", "Online/Qwk"},
    {"2:245/56.3", "Online/Qwk"},
    {"2:245/56.5", "Lena Kotkavaara"},
    {"2:245/56.8", "Pelle Ostberg"},
    {kPersonAddress, kPersonName},
    {"2:245/56.14", "Gunnar Brekke"},
    {"2:245/56.17", "Tove Lindqvist"},
    {"2:245/56.20", "Rolf Haugland"},
    {"2:245/56.23", "Mats Eriksson"},
    {"2:245/56.28", "Kristina Dahl"},
    {"2:245/56.31", "Bengt Sjoberg"},
    {"2:245/56.35", "Ulla Norrgard"},
    {"2:245/56.42", "Sven Akerlund"},
}};
static_assert(kListRows[kSelectedRow - kFirstListRow].address == kPersonAddress);
static_assert(kListRows[kHighlightRow - kFirstListRow].text.size() >= kHighlightRun.Width());

}  // namespace tintmill::browser_layout
