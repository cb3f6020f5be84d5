// The fixed layouts of the browser colours section's two pages. Page 1 is
// the nodelist lookup mock-up: its frame and the sample data, the person in
// the detail lines and the thirteen list rows. All addresses share zone, net
// and node; their points rise from the top row to the bottom one. Page 2 is
// GoldED+'s message list (below).
#pragma once
#include <array>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/pos.h"
#include "sections/page_bar.h"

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

// Page 2, GoldED+'s message list of the reader's area (messages 10 to 30
// of 38, the reader's message 18 under the selection bar), with a small
// pop-up menu over it. The user is the reader's addressee, Eskil Vantropp.
namespace msglist {

inline constexpr std::string_view kUser = "Eskil Vantropp";
inline constexpr screen::Rect kFrame{2, 1, 24, 80};

// How GoldED+ colours a message's row: a read one in MENU WINDOW (the
// user's name in MENU HIGHLIGHT), an unread one in MENU UNREAD (the name in
// MENU UNREADHIGH), an unsent one in MENU UNSENT (MENU UNSENTHIGH); the
// current one in MENU SELECTOR, names and all.
enum class Kind : uint8_t { Read, Unread, Unsent, Current };
struct MessageRow {
  int number;
  Kind kind;
  bool bookmark;  // ◄ in column 7
  std::string_view from, to, subject, written;
};

// The columns of a row: the number right-aligned to column 6, the mark in
// column 7, the sender from 9, the addressee from 29, the subject from 49
// (cut to 20), the date from 70.
inline constexpr int kNumberEnd = 6, kMarkCol = 7;
inline constexpr int kFromCol = 9, kToCol = 29, kNameWidth = 19, kSubjectCol = 49, kSubjectWidth = 20, kWrittenCol = 70;
inline constexpr int kFirstRow = 3;
inline constexpr int kMessageCount = 38;
// clang-format off
inline constexpr std::array<MessageRow, 21> kMessageRows{{
    {10, Kind::Read, false, "Pelle Ostberg", "All", "Mouse support?", "12 Jan 93"},
    {11, Kind::Read, false, kUser, "Pelle Ostberg", "Re: Mouse support?", "12 Jan 93"},
    {12, Kind::Read, true, "Wim Tarrow", kUser, "Colour sets", "13 Jan 93"},
    {13, Kind::Unread, false, "Tove Lindqvist", kUser, "Tagline contest", "14 Jan 93"},
    {14, Kind::Unread, false, "Gunnar Brekke", "All", "Nodelist for March", "14 Jan 93"},
    {15, Kind::Unsent, false, kUser, "Wim Tarrow", "Re: Colour sets", "15 Jan 93"},
    {16, Kind::Read, false, "Lena Kotkavaara", "All", "Points wanted", "15 Jan 93"},
    {17, Kind::Read, false, "Rolf Haugland", "All", "Re: Points wanted", "15 Jan 93"},
    {18, Kind::Current, false, "Wim Tarrow", kUser, "GoldED OS/2", "15 Jan 93"},
    {19, Kind::Unread, false, "Mats Eriksson", "All", "Re: GoldED OS/2", "16 Jan 93"},
    {20, Kind::Unsent, false, kUser, "All", "Re: Nodelist for March", "16 Jan 93"},
    {21, Kind::Read, false, "Kristina Dahl", "All", "Tear lines", "16 Jan 93"},
    {22, Kind::Read, false, "Bengt Sjoberg", "Kristina Dahl", "Re: Tear lines", "16 Jan 93"},
    {23, Kind::Read, false, "Ulla Norrgard", "All", "Origin lines", "17 Jan 93"},
    {24, Kind::Read, false, "Sven Akerlund", "Ulla Norrgard", "Re: Origin lines", "17 Jan 93"},
    {25, Kind::Read, false, "Anders Lindvik", "All", "Point numbers", "17 Jan 93"},
    {26, Kind::Read, false, "Pelle Ostberg", "Anders Lindvik", "Re: Point numbers", "17 Jan 93"},
    {27, Kind::Read, false, "Lena Kotkavaara", "All", "Colour files", "18 Jan 93"},
    {28, Kind::Read, false, "Gunnar Brekke", "Lena Kotkavaara", "Re: Colour files", "18 Jan 93"},
    {29, Kind::Read, false, "Mats Eriksson", "All", "Dupes again", "18 Jan 93"},
    {30, Kind::Read, false, "Tove Lindqvist", "Mats Eriksson", "Re: Dupes again", "19 Jan 93"},
}};
// clang-format on
inline constexpr int kCurrentRow = 11;
static_assert(kMessageRows[kCurrentRow - kFirstRow].kind == Kind::Current &&
              kMessageRows[kCurrentRow - kFirstRow].number == 18);

inline constexpr PlacedText kTitleTexts[] = {
    {2, 4, "Msg"}, {2, 9, "From"}, {2, 29, "To"}, {2, 49, "Subj"}, {2, 70, "Written"},
};
// The current message's subject, centred in the bottom edge.
inline constexpr std::string_view kCurrentSubject = kMessageRows[kCurrentRow - kFirstRow].subject;
inline constexpr int kSubjectAt = 2 + (78 - static_cast<int>(kCurrentSubject.size())) / 2;
inline constexpr PlacedText kBottomText[] = {{24, kSubjectAt, kCurrentSubject}};

// The pop-up: GoldED+'s choice of editor after the header, its external
// editor not to be chosen (none is set up), two more items with their hot
// letters, and the title in its top edge.
inline constexpr screen::Rect kMenuFrame{14, 44, 19, 66};
inline constexpr std::string_view kMenuTitle = " Editor ";
inline constexpr int kMenuTitleAt = 45 + (21 - static_cast<int>(kMenuTitle.size())) / 2;
inline constexpr PlacedText kMenuTitleText[] = {{14, kMenuTitleAt, kMenuTitle}};
inline constexpr PlacedText kMenuItems[] = {
    {15, 45, " Internal editor     "},
    {16, 45, " External editor     "},
    {17, 45, " Spell checker       "},
    {18, 45, " Quit                "},
};

// clang-format off
inline constexpr screen::Rect kTitleRuns[] = {
    {2, 4, 2, 6}, {2, 9, 2, 12}, {2, 29, 2, 30}, {2, 49, 2, 52}, {2, 70, 2, 76},
    {24, kSubjectAt, 24, kSubjectAt + static_cast<int>(kCurrentSubject.size()) - 1},
    {14, kMenuTitleAt, 14, kMenuTitleAt + static_cast<int>(kMenuTitle.size()) - 1},
};
static_assert(TextsFillRuns(kTitleTexts, std::span(kTitleRuns).first(5)) && TextsFillRuns(kBottomText, std::span(kTitleRuns).subspan(5, 1)) &&
              TextsFillRuns(kMenuTitleText, std::span(kTitleRuns).last(1)), "the titles fill their cells");

// The list's frame but for the titles and the page bar; the pop-up's frame but for its title.
inline constexpr screen::Rect kBorderRuns[] = {
    {2, 1, 2, 3}, {2, 7, 2, 8}, {2, 13, 2, 28}, {2, 31, 2, 48}, {2, 53, 2, 69}, {2, 77, 2, 80},
    {3, 1, 23, 1}, {24, 1, 24, kSubjectAt - 1}, {24, kSubjectAt + static_cast<int>(kCurrentSubject.size()), 24, 80},
    {14, 44, 14, kMenuTitleAt - 1}, {14, kMenuTitleAt + static_cast<int>(kMenuTitle.size()), 14, 66},
    {15, 44, 18, 44}, {15, 66, 18, 66}, {19, 44, 19, 66},
};

// The current message's row and the pop-up's first item.
inline constexpr screen::Rect kSelectorRuns[] = {{kCurrentRow, 2, kCurrentRow, 79}, {15, 45, 15, 65}};
inline constexpr screen::Rect kNoSelectRuns[] = {{16, 45, 16, 65}};

// The user's name in the read rows, the bookmark, the pop-up's hot letters.
inline constexpr screen::Rect kHighlightRuns[] = {{4, 9, 4, 27}, {5, 7, 5, 7}, {5, 29, 5, 47}, {17, 46, 18, 46}};
inline constexpr screen::Rect kUnreadRuns[] = {{6, 2, 6, 28}, {6, 48, 6, 79}, {7, 2, 7, 79}, {12, 2, 12, 79}};
inline constexpr screen::Rect kUnreadHighRuns[] = {{6, 29, 6, 47}};
inline constexpr screen::Rect kUnsentRuns[] = {{8, 2, 8, 8}, {8, 28, 8, 79}, {13, 2, 13, 8}, {13, 28, 13, 79}};
inline constexpr screen::Rect kUnsentHighRuns[] = {{8, 9, 8, 27}, {13, 9, 13, 27}};

// The read rows but for the user's name and the bookmark, and the pop-up's
// last two items but for their hot letters.
inline constexpr screen::Rect kWindowRuns[] = {
    {3, 2, 3, 79}, {4, 2, 4, 8}, {4, 28, 4, 79}, {5, 2, 5, 6}, {5, 8, 5, 28}, {5, 48, 5, 79},
    {9, 2, 10, 79}, {14, 2, 19, 43}, {14, 67, 19, 79}, {17, 45, 18, 45}, {17, 47, 18, 65}, {20, 2, 23, 79},
};
// clang-format on

// Messages 10 to 30 of 38 in view: the track's 19 cells hold 4, the thumb's 10, then 5.
inline constexpr PageBar kPageBar{80, 3, 23, 8, 17};
inline constexpr screen::Rect kPageBarRuns[] = {kPageBar.Column()};
static_assert(kPageBar.Valid() && kPageBar.thumbBottom - kPageBar.thumbTop + 1 == 19 * 21 / kMessageCount &&
              kPageBar.thumbTop - kPageBar.top - 1 == 19 * (kMessageRows[0].number - 1) / kMessageCount);

// GoldED+'s status line in the list: the mark of a message written with
// GoldED (the current one's tear line names it), the program, the place in
// the list, the clock in columns 72 to 79.
inline constexpr PlacedText kStatusTexts[] = {
    {25, 1, "²"},  {25, 2, "GoldED+/386 1.1.5"}, {25, 20, "│"}, {25, 22, "Lister - Msg 18 of 38 (20 left)"},
    {25, 70, "│"},
};
inline constexpr screen::Rect kStatusRow[] = {{25, 1, 25, 80}};

static_assert(RunsTile({kTitleRuns, kBorderRuns, kSelectorRuns, kNoSelectRuns, kHighlightRuns, kUnreadRuns,
                        kUnreadHighRuns, kUnsentRuns, kUnsentHighRuns, kWindowRuns, kPageBarRuns, kStatusRow},
                       {2, 1, 25, 80}),
              "each cell of rows 2 to 25 is one element's");

}  // namespace msglist

}  // namespace tintmill::browser_layout
