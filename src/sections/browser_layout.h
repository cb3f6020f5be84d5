// The sample data of the nodelist lookup mock-up: the person in the detail
// lines and the thirteen list rows. All addresses share zone, net and node;
// their points rise from the top row to the bottom one.
#pragma once
#include <array>
#include <string_view>

namespace tintmill::lookup_layout {

constexpr std::string_view kPersonName = "Anders Lindvik";  // 14 characters
constexpr std::string_view kPersonAddress = "2:245/56.12";  // 11 characters
static_assert(kPersonName.size() == 14 && kPersonAddress.size() == 11);

// Over the reader's status line from column 17, characters only.
constexpr std::string_view kBottomLineText = "Nodelist Lookup Information                 ";
static_assert(kBottomLineText.size() == 44);

struct ListRow {
  std::string_view address, text;
};

constexpr int kFirstListRow = 11;
constexpr int kSelectedRow = 15;
constexpr int kHighlightRow = 20;  // the tenth list row

constexpr std::array<ListRow, 13> kListRows{{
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
static_assert(kListRows[kHighlightRow - kFirstListRow].text.size() >= 7);

}  // namespace tintmill::lookup_layout
