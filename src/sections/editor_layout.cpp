// The reader mock-up as data: a sample message with its header, and the
// cells each element of the editor section colours. The sample addresses
// are ours; only their widths are fixed.
#include "sections/editor_layout.h"

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "state/state.h"

namespace tintmill::reader_layout {

namespace {

// Only this address is compared at compile time with the text that shows it. The other three are
// written out again in the title, origin and SEEN-BY lines, and this one also in the MSGID line,
// so a change here has to be repeated there.
constexpr std::string_view kFromAddress = "2:2401/127";       // 10 characters
constexpr std::string_view kAreaAddress = "2:240/127.3";      // 11
constexpr std::string_view kOriginAddress = "2:201/40";       // 8
constexpr std::string_view kSeenBy = "201/40 240/12 2401/1";  // 20
// size() counts bytes, which equals screen cells here because these strings are plain ASCII.
static_assert(kFromAddress.size() == 10 && kAreaAddress.size() == 11 && kOriginAddress.size() == 8 &&
              kSeenBy.size() == 20);

// Each entry is row, column, text. "To   : " ends in column 8 because the recipient's name comes
// from kHighlight at column 9.
constexpr PlacedText kHeader[] = {
    {3, 2, "Msg. : 18 of 38"},
    {4, 2, "From : Wim Tarrow"},
    {5, 2, "To   : "},
    {6, 2, "Subj.: GoldED OS/2"},
    {4, 37, "2:2401/127              15 Jan 93  22:42:21"},
    {5, 37, "                        17 Jan 93  10:32:32"},
};
// 43 characters from column 37 end in column 79, so both lines stop one cell short of the right
// edge.
static_assert(kHeader[4].text.substr(0, 10) == kFromAddress && kHeader[4].text.size() == 43 &&
              kHeader[5].text.size() == 43);

constexpr PlacedText kTitle[] = {
    {2, 2, " International GoldED  (2:240/127.3) "},
    {2, 72, " GOLDED "},
};
// 37 characters from column 2 end in column 38; the border's run takes over at column 39.
static_assert(kTitle[0].text.size() == 37);

// The mark lands on the blank after the colon of the "Msg. :" line, so it has to be written after
// kHeader or that blank would cover it.
constexpr PlacedText kHighlight[] = {{5, 9, "Eskil Vantropp"}, {3, 8, "►"}};

// The kludge, text, quote and tear rows together cover rows 8 to 24 once each, blank rows
// included, and all stop at column 79.
constexpr screen::Rect kKludge[] = {{8, 1, 8, 79}, {24, 1, 24, 79}};
constexpr PlacedText kKludgeLines[] = {
    {8, 1, "☺MSGID: 2:2401/127 2a8cdd5b"},
    {24, 1, "SEEN-BY: 201/40 240/12 2401/1"},
};

// The gap at rows 12 and 13 is filled by kQuote.
constexpr screen::Rect kText[] = {{9, 1, 11, 79}, {14, 1, 21, 79}};
constexpr PlacedText kTextLines[] = {
    {9, 1, "Hi Eskil"},
    {10, 1, "Allow me to quote a letter from you:"},
    {15, 1, "Hmm, I didnt know that, I have a lot of problems running my mailsystem"},
    {16, 1, "under Windows, perhaps I SHOULD try the OS/2, that the IBM guys sent me.... "},
    {18, 1, "Regards Wim"},
    {20, 1, "PS: PLEASE consider the job offer I gave you again !!!"},
};

constexpr screen::Rect kQuote[] = {{12, 1, 13, 79}};
constexpr PlacedText kQuoteLines[] = {
    {12, 1, "EV> I think there is a GoldED OS/2 version,"},
    {13, 1, "EV> maybe that would solve your problem"},
};

constexpr screen::Rect kTear[] = {{22, 1, 23, 79}};
constexpr PlacedText kTearLines[] = {
    {22, 1, "---GoldED 2.40.P1332"},
    {23, 1, "* Origin:≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡=-Sysop, DER ARIV URU-=≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡ (2:201/40)"},
};

// Row 2 is split around the two titles: columns 2 to 38 and 72 to 79 belong to kTitleRuns.
constexpr screen::Rect kBorderRuns[] = {{2, 1, 2, 1}, {2, 39, 2, 71}, {7, 1, 7, 80}, {2, 80, 2, 80}};
// Leaves out the mark at row 3, column 8 and the name at row 5, columns 9 to 22, which
// kHighlightRuns colours.
constexpr screen::Rect kWindowRuns[] = {{3, 1, 3, 7}, {3, 9, 3, 80},  {4, 1, 4, 80},
                                        {5, 1, 5, 8}, {5, 23, 5, 80}, {6, 1, 6, 80}};
constexpr screen::Rect kTitleRuns[] = {{2, 2, 2, 38}, {2, 72, 2, 79}};
constexpr screen::Rect kHighlightRuns[] = {{3, 8, 3, 8}, {5, 9, 5, 22}};
// These cells also lie inside the window's run from column 9 to 80 of row 3, so whichever element
// is coloured last shows.
constexpr screen::Rect kInputRuns[] = {{3, 9, 3, 11}};  // the message number and the blank after it
// Columns 9 to 22 are shared with the highlight and 23 to 28 with the window.
constexpr screen::Rect kEditRuns[] = {{5, 9, 5, 28}};   // the recipient's name and six cells more
// The last letter of "problem": the second quote line is 39 characters long and starts in column
// 1.
constexpr screen::Rect kCursorRuns[] = {{13, 39, 13, 39}};

// The field editors show the hardware cursor where GoldED's would stand;
// leaving them gives their cells the highlight colour back.
void ShowCursorAt(screen::Pos at) {
  // Positioned before it is shown, so the cursor does not appear at its old place first.
  screen::GotoXY(at);
  screen::NormalCursor();
}
// Column 11 is the blank just after "18", which fills columns 9 and 10.
void EnterHeaderInput() { ShowCursorAt({3, 11}); }
void LeaveHeaderInput() {
  screen::HideCursor();
  ColorRuns(kInputRuns, EntryAttr(HEADER_HIGHLIGHT));
}
// The 14-letter name starts in column 9 and ends in 22, so the cursor stands right behind it.
void EnterHeaderEdit() { ShowCursorAt({5, 23}); }
void LeaveHeaderEdit() {
  screen::HideCursor();
  ColorRuns(kEditRuns, EntryAttr(HEADER_HIGHLIGHT));
}
// The table pairs this with screen::HideCursor itself, so no ColorRuns step follows on leaving,
// unlike the two header fields.
void EnterReaderCursor() { ShowCursorAt({13, 39}); }

// clang-format off
constexpr SectionElement kSection[] = {
    {.element = HEADER_BORDER, .label = kColonLabel<HEADER_BORDER>, .runs = kBorderRuns},
    {.element = HEADER_WINDOW, .label = kColonLabel<HEADER_WINDOW>, .runs = kWindowRuns},
    {.element = HEADER_TITLE, .label = kColonLabel<HEADER_TITLE>, .runs = kTitleRuns},
    {.element = HEADER_HIGHLIGHT, .label = kColonLabel<HEADER_HIGHLIGHT>, .runs = kHighlightRuns},
    {.element = HEADER_INPUT, .label = kColonLabel<HEADER_INPUT>, .runs = kInputRuns,
     .entry = EnterHeaderInput, .exit = LeaveHeaderInput},
    {.element = HEADER_EDIT, .label = kColonLabel<HEADER_EDIT>, .runs = kEditRuns,
     .entry = EnterHeaderEdit, .exit = LeaveHeaderEdit},
    {.element = READER_WINDOW, .label = kColonLabel<READER_WINDOW>, .runs = kText},
    {.element = READER_QUOTE, .label = kColonLabel<READER_QUOTE>, .runs = kQuote},
    {.element = READER_KLUDHIDD, .label = kColonLabel<READER_KLUDHIDD>, .runs = kKludge},
    {.element = READER_TEARORIG, .label = kColonLabel<READER_TEARORIG>, .runs = kTear},
    {.element = READER_CURSOR, .label = kColonLabel<READER_CURSOR>, .runs = kCursorRuns,
     .entry = EnterReaderCursor, .exit = screen::HideCursor},
    kStatusWindowElement,
};
// clang-format on

}  // namespace

// The numbers agree with the header's "18 of 38": 38 less 18 leaves 20. The "│" takes three bytes
// in UTF-8 but one cell, so size() is not the width.
const std::string_view kStatusText = "GoldEd 2.40  │ Read All - Msg 18 of 38 (20 left) [K]";
// This and the spans below only view the arrays above, which have static storage, so the views
// stay valid for the whole run.
const std::span<const PlacedText> kHeaderTexts = kHeader;
const std::span<const PlacedText> kTitleTexts = kTitle;
const std::span<const PlacedText> kHighlightTexts = kHighlight;
const std::span<const screen::Rect> kKludgeRows = kKludge;
const std::span<const PlacedText> kKludgeTexts = kKludgeLines;
const std::span<const screen::Rect> kTextRows = kText;
const std::span<const PlacedText> kTextTexts = kTextLines;
const std::span<const screen::Rect> kQuoteRows = kQuote;
const std::span<const PlacedText> kQuoteTexts = kQuoteLines;
const std::span<const screen::Rect> kTearRows = kTear;
const std::span<const PlacedText> kTearTexts = kTearLines;
const std::span<const SectionElement> kElements = kSection;

}  // namespace tintmill::reader_layout
