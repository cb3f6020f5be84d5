// The fixed layouts of the reader mock-ups: on page 1 GoldED's reader, on
// page 2 GoldED+'s, each a sample message with its header, and the cells
// each element of the editor section colours. The sample addresses are
// ours; only their widths are fixed.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "model/elements.h"
#include "screen/cp437.h"
#include "screen/pos.h"
#include "sections/page_bar.h"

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

// The second page: GoldED+'s reader over a message that shows every colour
// GoldED+ reads there. The header as GoldED+ lays it out (labels to column
// 8, the values from column 9, the address from 45, the date from 62, the
// sender's location at the right of the lower line); the text as GoldED+
// shows it with STYLECODES YES, so each style code's markers stand beside
// its word in its colour; the page bar in the form of GoldED+'s DOS build.
namespace tintmill::editor_layout::page2 {

inline constexpr std::string_view kStatusText = "GoldED+/386 1.1.5 │ Read All - Msg 9 of 38 (29 left) [HKTbQ]";
static_assert(screen::Utf8Length(kStatusText) <= 60,
              "from column 2, a blank before the free-memory field at column 63");
// GoldED+'s mark of a message written with GoldED, left of the status text.
inline constexpr PlacedText kStatusTexts[] = {{25, 1, "²"}};

// The header's lines: the top one as on page 1, the lower one with the
// message's size at its left (a title) and the location at its right.
inline constexpr screen::Rect kBorderRuns[] = {{2, 1, 2, 1}, {2, 39, 2, 71}, {2, 80, 2, 80},
                                               {7, 1, 7, 1}, {7, 6, 7, 65},  {7, 80, 7, 80}};
inline constexpr PlacedText kTitleTexts[] = {
    editor_layout::kTitleTexts[0],
    editor_layout::kTitleTexts[1],
    {7, 2, "1874"},
};
inline constexpr screen::Rect kTitleRuns[] = {{2, 2, 2, 38}, {2, 72, 2, 79}, {7, 2, 7, 5}};
inline constexpr PlacedText kLocationTexts[] = {{7, 66, " Kiel Germany "}};
inline constexpr screen::Rect kLocationRuns[] = {{7, 66, 7, 79}};

// The header's rows 3 to 6: the labels are the window's, each field from
// column 9 its element's; the bookmark mark ◄ and the user's own name (the
// recipient) stand in HEADER HIGHLIGHT.
inline constexpr PlacedText kWindowTexts[] = {
    {3, 2, "Msg"}, {3, 7, ": 9 of 38"}, {3, 45, "Rcv"}, {4, 2, "From :"}, {5, 2, "To   :"}, {6, 2, "Subj :"},
};
inline constexpr screen::Rect kWindowRuns[] = {{3, 1, 3, 5}, {3, 7, 3, 80}, {4, 1, 6, 8}};
inline constexpr PlacedText kHighlightTexts[] = {{3, 6, "◄"}, {5, 9, "Eskil Vantropp"}};
inline constexpr screen::Rect kHighlightRuns[] = {{3, 6, 3, 6}, {5, 9, 5, 22}};
inline constexpr PlacedText kFromTexts[] = {{4, 9, "Wim Tarrow"}, {4, 45, "2:2401/127"}, {4, 62, "17 Jan 93 11:02:14"}};
inline constexpr screen::Rect kFromRuns[] = {{4, 9, 4, 80}};
inline constexpr PlacedText kToTexts[] = {{5, 62, "17 Jan 93 12:40:07"}};
inline constexpr screen::Rect kToRuns[] = {{5, 23, 5, 80}};
inline constexpr PlacedText kSubjectTexts[] = {{6, 9, "GoldED+ colours"}};
inline constexpr screen::Rect kSubjectRuns[] = {{6, 9, 6, 80}};
static_assert(TextsFillRuns(kHighlightTexts, kHighlightRuns) && TextsFillRuns(kLocationTexts, kLocationRuns));

// The message, rows 8 to 24, columns 1 to 79: a line of one element each,
// but for the window's lines, in which words of other elements stand.
inline constexpr PlacedText kKludgeTexts[] = {
    {8, 1, "☺MSGID: 2:2401/127 2a8ce0f1"},
    {23, 1, "SEEN-BY: 201/40 240/12 2401/1 2401/127"},
    {24, 1, "☺PATH: 2401/127 240/12"},
};
inline constexpr screen::Rect kKludgeRuns[] = {{8, 1, 8, 79}, {23, 1, 24, 79}};
inline constexpr PlacedText kHiddenTexts[] = {{9, 1, "☺ZZHIDDEN: a control line GoldED+ does not know"}};
inline constexpr screen::Rect kHiddenRuns[] = {{9, 1, 9, 79}};
inline constexpr PlacedText kQuoteTexts[] = {{11, 1, " EV> Does GoldED+ show the new colours too?"}};
inline constexpr screen::Rect kQuoteRuns[] = {{11, 1, 11, 79}};
inline constexpr PlacedText kQuote2Texts[] = {{12, 1, " EV>> Every one of its 88, I was told."}};
inline constexpr screen::Rect kQuote2Runs[] = {{12, 1, 12, 79}};
inline constexpr PlacedText kTextTexts[] = {
    {10, 1, "Hi Eskil"},
    {13, 1, "Style codes: *bold* /italic/ _under_ #reverse# plain."},
    {14, 1, "Combos: */bolditalic/* *_boldunder_* /_italicunder_/ */_biu_/*"},
    {15, 1, "Reversed: #*rb*# #/ri/# #_ru_# #*/rbi/*# #*_rbu_*# #/_riu_/# #*/_rbiu_/*#"},
    {16, 1, "The manual is at http://www.example.org/golded/ or ask wim@example.org."},
};
inline constexpr screen::Rect kTextRuns[] = {{10, 1, 10, 79}, {13, 1, 16, 79}};
inline constexpr PlacedText kHighlightLineTexts[] = {
    {17, 1, "Found by a search: the whole line of the hit shows in its own colour."}};
inline constexpr screen::Rect kHighlightLineRuns[] = {{17, 1, 17, 79}};
inline constexpr PlacedText kSignatureTexts[] = {{18, 1, "-- "}, {19, 1, "Wim Tarrow, sysop of Tarrow's Tower"}};
inline constexpr screen::Rect kSignatureRuns[] = {{18, 1, 19, 79}};
inline constexpr PlacedText kTaglineTexts[] = {{20, 1, "... Monochrome monitors have no colour problems."}};
inline constexpr screen::Rect kTaglineRuns[] = {{20, 1, 20, 79}};
inline constexpr PlacedText kTearlineTexts[] = {{21, 1, "--- GoldED+/386 1.1.5"}};
inline constexpr screen::Rect kTearlineRuns[] = {{21, 1, 21, 79}};
inline constexpr PlacedText kOriginTexts[] = {{22, 1, " * Origin: Tarrow's Tower, Kiel (2:2401/127)"}};
inline constexpr screen::Rect kOriginRuns[] = {{22, 1, 22, 79}};

// The words in the window's lines that other elements paint: the URLs and
// the fifteen style codes, each with its markers.
inline constexpr PlacedText kUrlTexts[] = {{16, 18, "http://www.example.org/golded/"}, {16, 56, "wim@example.org"}};
inline constexpr screen::Rect kUrlRuns[] = {{16, 18, 16, 47}, {16, 56, 16, 70}};
struct StyleWord {
  Element element;
  PlacedText text;
  screen::Rect runs[1];
};
// clang-format off
inline constexpr StyleWord kStyleWords[] = {
    {STYLECODE_B,    {13, 14, "*bold*"},          {{13, 14, 13, 19}}},
    {STYLECODE_I,    {13, 21, "/italic/"},        {{13, 21, 13, 28}}},
    {STYLECODE_BI,   {14, 9,  "*/bolditalic/*"},  {{14, 9,  14, 22}}},
    {STYLECODE_U,    {13, 30, "_under_"},         {{13, 30, 13, 36}}},
    {STYLECODE_BU,   {14, 24, "*_boldunder_*"},   {{14, 24, 14, 36}}},
    {STYLECODE_IU,   {14, 38, "/_italicunder_/"}, {{14, 38, 14, 52}}},
    {STYLECODE_BIU,  {14, 54, "*/_biu_/*"},       {{14, 54, 14, 62}}},
    {STYLECODE_R,    {13, 38, "#reverse#"},       {{13, 38, 13, 46}}},
    {STYLECODE_RB,   {15, 11, "#*rb*#"},          {{15, 11, 15, 16}}},
    {STYLECODE_RI,   {15, 18, "#/ri/#"},          {{15, 18, 15, 23}}},
    {STYLECODE_RBI,  {15, 32, "#*/rbi/*#"},       {{15, 32, 15, 40}}},
    {STYLECODE_RU,   {15, 25, "#_ru_#"},          {{15, 25, 15, 30}}},
    {STYLECODE_RBU,  {15, 42, "#*_rbu_*#"},       {{15, 42, 15, 50}}},
    {STYLECODE_RIU,  {15, 52, "#/_riu_/#"},       {{15, 52, 15, 60}}},
    {STYLECODE_RBIU, {15, 62, "#*/_rbiu_/*#"},    {{15, 62, 15, 73}}},
};
// clang-format on

// True when each word stands in one of the lines at its own place, so
// painting it over the line changes only the colour of its cells. The
// lines are ASCII, one byte a cell.
constexpr bool StandsInLines(const PlacedText& word, std::span<const PlacedText> lines) {
  for (const PlacedText& line : lines) {
    const int at = word.col - line.col;
    if (line.row == word.row && at >= 0 && line.text.substr(static_cast<size_t>(at)).starts_with(word.text))
      return true;
  }
  return false;
}
constexpr bool StyleWordsStandInTheirLines() {
  for (const StyleWord& w : kStyleWords)
    if (!StandsInLines(w.text, kTextTexts) || !TextsFillRuns({&w.text, 1}, w.runs)) return false;
  return true;
}
static_assert(StyleWordsStandInTheirLines() && StandsInLines(kUrlTexts[0], kTextTexts) &&
              StandsInLines(kUrlTexts[1], kTextTexts) && TextsFillRuns(kUrlTexts, kUrlRuns));

// The page bar in column 80 beside the message's rows: ↑, the track ░ with
// the thumb █ in it, ↓. The arrows show the bar's colour reversed.
// On screen: ↑░░░░██████░░░░░↓ down rows 8 to 24.
inline constexpr PageBar kPageBar{80, 8, 24, 13, 18};
inline constexpr screen::Rect kPageBarRuns[] = {kPageBar.Column()};
static_assert(kPageBar.Valid());

// The page's painting, one layer per element in the order they are
// painted: each fills its runs (with blanks, the header's line character,
// the page bar's glyphs or the status row) and writes its texts over them in
// its element's colour; a later layer takes the cells it paints from the
// layers before it.
enum class Fill : uint8_t { Blanks, HeaderLine, PageBar, StatusRow };
struct Layer {
  int element;
  std::span<const screen::Rect> runs;
  std::span<const PlacedText> texts;
  Fill fill = Fill::Blanks;
};
inline constexpr screen::Rect kStatusRuns[] = {{25, 1, 25, 80}};

inline constexpr Layer kLineLayers[] = {
    {STATUS_WINDOW, kStatusRuns, kStatusTexts, Fill::StatusRow},
    {HEADER_WINDOW, kWindowRuns, kWindowTexts},
    {HEADER_BORDER, kBorderRuns, {}, Fill::HeaderLine},
    {HEADER_TITLE, kTitleRuns, kTitleTexts},
    {HEADER_HIGHLIGHT, kHighlightRuns, kHighlightTexts},
    {HEADER_FROM, kFromRuns, kFromTexts},
    {HEADER_TO, kToRuns, kToTexts},
    {HEADER_SUBJECT, kSubjectRuns, kSubjectTexts},
    {HEADER_LOCATION, kLocationRuns, kLocationTexts},
    {READER_KLUDGE, kKludgeRuns, kKludgeTexts},
    {READER_HIDDEN, kHiddenRuns, kHiddenTexts},
    {READER_WINDOW, kTextRuns, kTextTexts},
    {READER_QUOTE, kQuoteRuns, kQuoteTexts},
    {READER_QUOTE2, kQuote2Runs, kQuote2Texts},
    {READER_HIGHLIGHT, kHighlightLineRuns, kHighlightLineTexts},
    {READER_URL, kUrlRuns, kUrlTexts},
    {READER_SIGNATURE, kSignatureRuns, kSignatureTexts},
    {READER_TAGLINE, kTaglineRuns, kTaglineTexts},
    {READER_TEARLINE, kTearlineRuns, kTearlineTexts},
    {READER_ORIGIN, kOriginRuns, kOriginTexts},
    {READER_PAGEBAR, kPageBarRuns, {}, Fill::PageBar},
};
// The line layers, then the style codes' words over the window's lines.
inline constexpr auto kLayers = [] {
  std::array<Layer, std::size(kLineLayers) + std::size(kStyleWords)> layers{};
  size_t n = 0;
  for (const Layer& l : kLineLayers) layers[n++] = l;
  for (const StyleWord& w : kStyleWords) layers[n++] = {w.element, w.runs, {&w.text, 1}};
  return layers;
}();

}  // namespace tintmill::editor_layout::page2
