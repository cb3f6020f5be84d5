// The fixed layout of the reader mock-up: a sample message with its header,
// and the cells each element of the editor section colours. The sample
// addresses are ours; only their widths are fixed.
#pragma once
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/cp437.h"
#include "screen/pos.h"

namespace tintmill::editor_layout {

inline constexpr std::string_view kStatusText = "GoldEd 2.40  │ Read All - Msg 18 of 38 (20 left) [K]";

inline constexpr std::string_view kFromAddress = "2:2401/127";       // 10 characters
inline constexpr std::string_view kAreaAddress = "2:240/127.3";      // 11
inline constexpr std::string_view kOriginAddress = "2:201/40";       // 8
inline constexpr std::string_view kSeenBy = "201/40 240/12 2401/1";  // 20
static_assert(kFromAddress.size() == 10 && kAreaAddress.size() == 11 && kOriginAddress.size() == 8 &&
              kSeenBy.size() == 20);

inline constexpr PlacedText kHeaderTexts[] = {
    {3, 2, "Msg. : 18 of 38"},
    {4, 2, "From : Wim Tarrow"},
    {5, 2, "To   : "},
    {6, 2, "Subj.: GoldED OS/2"},
    {4, 37, "2:2401/127              15 Jan 93  22:42:21"},
    {5, 37, "                        17 Jan 93  10:32:32"},
};
static_assert(kHeaderTexts[4].text.substr(0, 10) == kFromAddress && kHeaderTexts[4].text.size() == 43 &&
              kHeaderTexts[5].text.size() == 43);

inline constexpr PlacedText kTitleTexts[] = {
    {2, 2, " International GoldED  (2:240/127.3) "},
    {2, 72, " GOLDED "},
};
static_assert(kTitleTexts[0].text.size() == 37);

inline constexpr PlacedText kHighlightTexts[] = {{5, 9, "Eskil Vantropp"}, {3, 8, "►"}};

inline constexpr screen::Rect kKludgeRows[] = {{8, 1, 8, 79}, {24, 1, 24, 79}};
inline constexpr PlacedText kKludgeTexts[] = {
    {8, 1, "☺MSGID: 2:2401/127 2a8cdd5b"},
    {24, 1, "SEEN-BY: 201/40 240/12 2401/1"},
};

inline constexpr screen::Rect kTextRows[] = {{9, 1, 11, 79}, {14, 1, 21, 79}};
inline constexpr PlacedText kTextTexts[] = {
    {9, 1, "Hi Eskil"},
    {10, 1, "Allow me to quote a letter from you:"},
    {15, 1, "Hmm, I didnt know that, I have a lot of problems running my mailsystem"},
    {16, 1, "under Windows, perhaps I SHOULD try the OS/2, that the IBM guys sent me.... "},
    {18, 1, "Regards Wim"},
    {20, 1, "PS: PLEASE consider the job offer I gave you again !!!"},
};

inline constexpr screen::Rect kQuoteRows[] = {{12, 1, 13, 79}};
inline constexpr PlacedText kQuoteTexts[] = {
    {12, 1, "EV> I think there is a GoldED OS/2 version,"},
    {13, 1, "EV> maybe that would solve your problem"},
};

inline constexpr screen::Rect kTearRows[] = {{22, 1, 23, 79}};
inline constexpr PlacedText kTearTexts[] = {
    {22, 1, "---GoldED 2.40.P1332"},
    {23, 1, "* Origin:≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡=-Sysop, DER ARIV URU-=≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡ (2:201/40)"},
};

inline constexpr screen::Rect kBorderRuns[] = {{2, 1, 2, 1}, {2, 39, 2, 71}, {7, 1, 7, 80}, {2, 80, 2, 80}};
inline constexpr screen::Rect kWindowRuns[] = {{3, 1, 3, 7}, {3, 9, 3, 80},  {4, 1, 4, 80},
                                               {5, 1, 5, 8}, {5, 23, 5, 80}, {6, 1, 6, 80}};
inline constexpr screen::Rect kTitleRuns[] = {{2, 2, 2, 38}, {2, 72, 2, 79}};
inline constexpr screen::Rect kHighlightRuns[] = {{3, 8, 3, 8}, {5, 9, 5, 22}};
inline constexpr screen::Rect kInputRuns[] = {{3, 9, 3, 11}};  // the message number and the blank after it
inline constexpr screen::Rect kEditRuns[] = {{5, 9, 5, 28}};   // the recipient's name and six cells more
inline constexpr screen::Rect kCursorRuns[] = {{13, 39, 13, 39}};
static_assert(TextsFillRuns(kTitleTexts, kTitleRuns) && TextsFillRuns(kHighlightTexts, kHighlightRuns),
              "the titles and highlights fill their elements' cells, which the window and the border leave out");

// The scroll bar in column 80, beside the message from its first row (8) to
// its last (24): ↑, three ▒, ten █, two ▒, ↓.
inline constexpr screen::Pos kScrollBarTop{kKludgeRows[0].top, 80};
inline constexpr std::string_view kScrollBar = "↑▒▒▒██████████▒▒↓";
static_assert(kScrollBarTop.row + screen::Utf8Length(kScrollBar) - 1 == kKludgeRows[1].bottom);

// Where the field editors show the hardware cursor, as GoldED's would stand.
inline constexpr screen::Pos kInputCursor{3, 11};
inline constexpr screen::Pos kEditCursor{5, 23};
inline constexpr screen::Pos kReaderCursor{kCursorRuns[0].top, kCursorRuns[0].left};

}  // namespace tintmill::editor_layout
