// The area-list mock-up as data: where its texts stand, which cells each
// element colours, and the order in which the section edits them.
#include "sections/area_layout.h"

#include "model/colorset.h"
#include "sections/area_section.h"
#include "state/state.h"

namespace tintmill::area_layout {

namespace {

// clang-format off
constexpr PlacedText kWindow[] = {
    {3, 5, "1"}, {3, 9, "Fido-style Netmail Area"},      {3, 52, "635"}, {3, 60, "428"}, {3, 66, "NETMAIL"},
    {4, 5, "2"}, {4, 9, "Fido-style Echomail Area"},     {4, 54, "3"},   {4, 62, "0"},   {4, 66, "TEST"},
    {5, 5, "3"}, {5, 9, "International GoldEd Support"}, {5, 53, "38"},  {5, 61, "20"},  {5, 66, "GOLDED"},
    {6, 5, "4"}, {6, 9, "Jokes"},                        {6, 53, "11"},  {6, 62, "2"},   {6, 66, "JOKE_R23.PUB"},
};
// clang-format on

constexpr PlacedText kTitles[] = {
    {2, 3, "Area"}, {2, 9, "Description"}, {2, 50, "Msgs"}, {2, 58, "New"}, {2, 66, "EchoID"},
};

// The gaps at columns 7, 48, 56 and 64 leave the vertical lines to the border; these cells also
// lie in AREA_WINDOW's runs, so they take its colour.
constexpr CellRun kRow7[] = {
    Cells(7, 2, 6), Cells(7, 8, 47), Cells(7, 49, 55), Cells(7, 57, 63), Cells(7, 65, 79),
};

// Row 5 is left out of kWindowRuns, so recolouring the window never touches the bar, and the bar
// skips the four inner lines.
constexpr CellRun kSelector[] = {
    Cells(5, 2, 6), Cells(5, 8, 47), Cells(5, 49, 55), Cells(5, 57, 63), Cells(5, 65, 79),
};

// Row 4 has no new mail, and row 5's column 6 already belongs to kSelector, so only rows 3 and 6
// have a cell here.
constexpr CellRun kMarks[] = {OneCell(3, 6), OneCell(6, 6)};

// These must match the single-column runs in kBorderRuns and the gaps between the runs of the
// window, the selector and row 7.
constexpr int kInnerLines[] = {7, 48, 56, 64};

// clang-format off
constexpr CellRun kBorderRuns[] = {
    Cells(2, 1, 2),   Cells(2, 7, 8),    Cells(2, 20, 49),  Cells(2, 54, 57),
    Cells(2, 61, 65), Cells(2, 72, 80),  Cells(24, 1, 80),  Rows(3, 23, 1, 1),
    Rows(3, 23, 7, 7), Rows(3, 23, 48, 48), Rows(3, 23, 56, 56), Rows(3, 23, 64, 64),
    Rows(3, 23, 80, 80),
};
// clang-format on

// clang-format off
constexpr CellRun kWindowRuns[] = {
    Rows(3, 4, 2, 6),   Rows(3, 4, 8, 47),   Rows(3, 4, 49, 55),   Rows(3, 4, 57, 63),   Rows(3, 4, 65, 79),
    Rows(6, 23, 2, 6),  Rows(6, 23, 8, 47),  Rows(6, 23, 49, 55),  Rows(6, 23, 57, 63),  Rows(6, 23, 65, 79),
};
// clang-format on

constexpr CellRun kTitleRuns[] = {
    Cells(2, 3, 6), Cells(2, 9, 19), Cells(2, 50, 53), Cells(2, 58, 60), Cells(2, 66, 71),
};

// The marks beside the areas with new mail keep their own colour while the
// list around them is recoloured.
void RestoreMarks() { ColorRuns(kMarks, EntryAttr(AREA_HIGHLIGHT)); }

// AREA_WINDOW's runs cover column 6 of rows 3 and 6, which are also AREA_HIGHLIGHT's cells, so it
// alone needs RestoreMarks after its runs. The other runs in this table do not overlap.
constexpr SectionElement kSection[] = {
    {.element = AREA_BORDER, .label = kColonLabel<AREA_BORDER>, .runs = kBorderRuns},
    {.element = AREA_WINDOW, .label = kColonLabel<AREA_WINDOW>, .runs = kWindowRuns, .afterRuns = RestoreMarks},
    {.element = AREA_TITLE, .label = kColonLabel<AREA_TITLE>, .runs = kTitleRuns},
    {.element = AREA_SELECTOR, .label = kColonLabel<AREA_SELECTOR>, .runs = kSelector},
    {.element = AREA_HIGHLIGHT, .label = kColonLabel<AREA_HIGHLIGHT>, .runs = kMarks},
    kStatusWindowElement,
};

}  // namespace

// The spans only view the arrays above, which have static storage and so outlive every use.
const std::span<const PlacedText> kWindowTexts = kWindow;
const std::span<const CellRun> kRow7Line = kRow7;
const std::span<const CellRun> kSelectorRuns = kSelector;
const std::span<const PlacedText> kTitleTexts = kTitles;
const std::span<const int> kInnerLineColumns = kInnerLines;
// The bar character takes three bytes in UTF-8, so size() gives 48 for 46 screen columns. From
// column 2 the text ends at column 47, clear of the memory field at column 63. Its counts repeat
// those of row 5, the selected area.
const std::string_view kStatusText = "GoldEd 2.40  │  GOLDED: 38 messages, 20 unread";
const std::span<const SectionElement> kElements = kSection;

}  // namespace tintmill::area_layout
