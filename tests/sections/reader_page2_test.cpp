// The editor section's second page, GoldED+'s reader: its goldens, the
// cells each element paints as the layout's layers give them (a later layer
// taking a cell from an earlier one), GoldED+'s elements following their
// parents while not set, the page bar's reversed arrows, the cells only
// GoldED+'s elements paint, and the page's table as the driver walks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/section.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/editor_layout.h"
#include "sections/editor_section.h"
#include "sections/mockups.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;
using Place = std::pair<int, int>;
namespace page2 = editor_layout::page2;

// Who paints each cell by the layers: the last layer whose runs hold it.
std::map<Place, int> LayoutOwners() {
  std::map<Place, int> owner;
  for (const page2::Layer& layer : page2::kLayers)
    for (const screen::Rect& run : layer.runs)
      for (int row = run.top; row <= run.bottom; ++row)
        for (int col = run.left; col <= run.right; ++col) owner[{row, col}] = layer.element;
  return owner;
}

CellSet CellsOf(int element) {
  CellSet cells;
  for (auto [cell, owner] : LayoutOwners())
    if (owner == element) cells.insert(cell);
  return cells;
}

// The elements the page paints, each once, in the order of its layers.
std::vector<int> PageElements() {
  std::vector<int> elements;
  std::set<int> seen;
  for (const page2::Layer& layer : page2::kLayers)
    if (seen.insert(layer.element).second) elements.push_back(layer.element);
  return elements;
}

ColorEntry EntryOf(uint8_t attr) {
  return ColorEntry{static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7),
                    static_cast<uint8_t>(attr >> 7)};
}

// Gives the element the colours, as its own value when it is one of GoldED+'s.
void Give(int element, const ColorEntry& entry) {
  ColorSet& set = Program().Colors;
  if (IsPlusElement(element))
    set.SetOwn(element, entry);
  else
    set[element] = entry;
}

// The n-th of the 120 attributes whose ink is not their paper, taken in a
// stride that makes neighbours differ; n = 41 e mod 120 is a different one
// for each element e.
uint8_t DistinctAttr(int element) {
  std::vector<uint8_t> attrs;
  for (int back = 0; back < 8; ++back)
    for (int fore = 0; fore < 16; ++fore)
      if (fore != back) attrs.push_back(static_cast<uint8_t>(back << 4 | fore));
  return attrs[static_cast<size_t>(element * 41 % 120)];
}

// Every element but the border types its own colour.
void GiveEveryElementItsOwnColour() {
  for (int e = 1; e <= kAllElementCount; ++e)
    if (!IsBorderTypeElement(e)) Give(e, EntryOf(DistinctAttr(e)));
}

// Another colour, differing in ink and paper.
ColorEntry Changed(const ColorEntry& entry) {
  return ColorEntry{static_cast<uint8_t>((entry.Foreground + 5) % 16), static_cast<uint8_t>((entry.Background + 3) % 8),
                    entry.Blink};
}

uint8_t Reversed(uint8_t attr) {
  return static_cast<uint8_t>((attr & 0x88) | ((attr & 0x07) << 4) | ((attr >> 4) & 0x07));
}

class ReaderPage2Test : public testing::EditorTest {
 protected:
  // The cells that change their character or colour when element's
  // colours change (to its own value, for one of GoldED+'s).
  CellSet CellsChangedBy(int element) {
    PaintReaderPage2();
    const screen::Video before = Screen();
    Give(element, Changed(ShownEntry(Program().Colors, element)));
    PaintReaderPage2();
    const CellSet changed = testing::ChangedCells(before, Screen());
    for (auto [row, col] : changed)
      EXPECT_EQ(before.at({row, col}).ch, Cell(row, col).ch) << ElementKeyword(element) << " " << row << "," << col;
    return changed;
  }
};

TEST_F(ReaderPage2Test, PictureInTheBuiltInColours) {
  Begin("");
  PaintReaderPage2();
  ShowClock();
  EXPECT_TRUE(testing::MatchesGolden("reader_page2", "none: PaintReaderPage2 and ShowClock", Screen()));
}

TEST_F(ReaderPage2Test, PictureWithEveryElementInItsOwnColour) {
  Begin("");
  GiveEveryElementItsOwnColour();
  PaintReaderPage2();
  ShowClock();
  EXPECT_TRUE(testing::MatchesGolden("reader_page2_own_colours", "none: every element its own colour", Screen()));
}

TEST_F(ReaderPage2Test, EveryCellOfRows2To25ShowsTheElementWhoseLayerPaintedItLast) {
  Begin("");
  GiveEveryElementItsOwnColour();
  screen::FillCells({1, 1}, 80, 'x', 0x4F);
  screen::GotoXY({13, 39});
  PaintReaderPage2();
  const std::map<Place, int> owners = LayoutOwners();
  EXPECT_EQ(owners.size(), 24u * 80u);
  EXPECT_EQ(owners.begin()->first, (Place{2, 1}));
  for (auto [cell, element] : owners) {
    const auto [row, col] = cell;
    EXPECT_EQ(screen::OwnerAt({row, col}), element) << row << "," << col;
    const bool arrow = col == 80 && (row == 8 || row == 24);
    EXPECT_EQ(Cell(row, col).attr, arrow ? Reversed(EntryAttr(element)) : EntryAttr(element))
        << ElementKeyword(element) << " " << row << "," << col;
  }
  EXPECT_EQ(Row(1), std::string(80, 'x'));
  EXPECT_EQ(Cell(1, 1).attr, 0x4F);
  EXPECT_EQ(Screen().cursor.row, 13);
  EXPECT_EQ(Screen().cursor.col, 39);
}

// With every element its own value, a change of one element's colours
// changes exactly the cells the layers give it: for each element the page
// paints, page 1's among them.
TEST_F(ReaderPage2Test, EachElementsColourChangesExactlyItsCells) {
  for (int element : PageElements()) {
    Begin("");
    GiveEveryElementItsOwnColour();
    const CellSet changed = CellsChangedBy(element);
    EXPECT_FALSE(changed.empty()) << ElementKeyword(element);
    EXPECT_EQ(changed, CellsOf(element)) << ElementKeyword(element) << "\nchanged: " << testing::Describe(changed);
  }
}

// In the built-in colours none of GoldED+'s elements is set: a change of
// one of the 53 changes its own cells and those of its children, and
// nothing else (elements of other screens nothing at all).
TEST_F(ReaderPage2Test, ElementsNotSetShowTheirParentsColours) {
  for (int element = 1; element <= kElementCount; ++element) {
    if (IsBorderTypeElement(element)) continue;
    Begin("");
    CellSet expected = CellsOf(element);
    for (int child = kFirstPlusElement; child <= kAllElementCount; ++child)
      if (ParentOf(child) == element) expected.merge(CellsOf(child));
    const CellSet changed = CellsChangedBy(element);
    EXPECT_EQ(changed, expected) << ElementKeyword(element) << "\nchanged: " << testing::Describe(changed);
  }
}

TEST_F(ReaderPage2Test, ElementsNotSetWithoutAParentShowGoldEDPlusColours) {
  const std::pair<int, uint8_t> cases[] = {
      {HEADER_LOCATION, 0x07},   // LGREY ON BLACK
      {READER_HIGHLIGHT, 0x71},  // BLUE ON LGREY
      {READER_URL, 0x0F},        // WHITE ON BLACK
      {READER_SIGNATURE, 0x08},  // DGREY ON BLACK
  };
  Begin("");
  PaintReaderPage2();
  for (auto [element, attr] : cases)
    for (auto [row, col] : CellsOf(element)) EXPECT_EQ(Cell(row, col).attr, attr) << ElementKeyword(element);
}

// The page bar as GoldED+'s DOS build draws it: the track and thumb in the
// bar's colour, the arrows in it reversed, the intensity kept on the ink.
TEST_F(ReaderPage2Test, PageBarArrowsShowItsColourReversed) {
  struct Case {
    uint8_t bar, arrows;
  } cases[] = {
      {0x0C, 0x48},  // LRED ON BLACK: DGREY ON RED
      {0x5B, 0x3D},  // LCYAN ON MAGENTA: LMAGENTA ON CYAN
      {0x07, 0x70},  // LGREY ON BLACK: BLACK ON LGREY
      {0x9E, 0xE9},  // blinking YELLOW ON BLUE: blinking LBLUE ON BROWN
      {0x81, 0x90},  // blinking BLUE ON BLACK: blinking BLACK ON BLUE
  };
  for (const Case& c : cases) {
    Begin("");
    Give(READER_PAGEBAR, EntryOf(c.bar));
    PaintReaderPage2();
    EXPECT_EQ(Row(8, 80, 80) + Row(24, 80, 80), "↑↓");
    EXPECT_EQ(Cell(8, 80).attr, c.arrows) << int(c.bar);
    EXPECT_EQ(Cell(24, 80).attr, c.arrows) << int(c.bar);
    std::string bar;
    for (int row = 9; row <= 23; ++row) {
      bar += Row(row, 80, 80);
      EXPECT_EQ(Cell(row, 80).attr, c.bar) << row;
    }
    EXPECT_EQ(bar, "░░░░██████░░░░░");
  }
}

TEST_F(ReaderPage2Test, HeaderLinesFollowTheBorderType) {
  const char* lines[] = {"─", "═", "─", "═"};
  for (int type = 0; type < 4; ++type) {
    Begin("");
    Program().Colors[HEADER_BTYPE].Foreground = static_cast<uint8_t>(type);
    PaintReaderPage2();
    for (auto [row, col] : CellsOf(HEADER_BORDER)) EXPECT_EQ(Row(row, col, col), lines[type]) << row << "," << col;
  }
}

// Each of GoldED+'s elements on the page paints at least three cells that
// no other element paints, by the layers and on the screen.
TEST_F(ReaderPage2Test, EachOfGoldEDPlusElementsPaintsThreeCellsOfItsOwn) {
  Begin("");
  PaintReaderPage2();
  std::map<int, int> painted;
  for (int row = 1; row <= screen::kRows; ++row)
    for (int col = 1; col <= screen::kCols; ++col) ++painted[screen::OwnerAt({row, col})];
  for (int element = HEADER_FROM; element <= STYLECODE_RBIU; ++element) {
    EXPECT_GE(CellsOf(element).size(), 3u) << ElementKeyword(element);
    EXPECT_GE(painted[element], 3) << ElementKeyword(element);
  }
}

// The page's table: GoldED+'s elements HEADER FROM to STYLECODE RBIU in
// their order, each labelled with its keyword and colouring its cells.
TEST_F(ReaderPage2Test, TableHoldsGoldEDPlusElementsWithTheirCells) {
  const std::span<const SectionElement> rows = ReaderPage2Elements();
  ASSERT_EQ(rows.size(), static_cast<size_t>(STYLECODE_RBIU - HEADER_FROM + 1));
  for (size_t i = 0; i < rows.size(); ++i) {
    const SectionElement& row = rows[i];
    EXPECT_EQ(row.element, HEADER_FROM + static_cast<int>(i));
    EXPECT_EQ(row.label, std::string(ElementKeyword(row.element)) + ": ");
    CellSet cells;
    for (const screen::Rect& run : row.runs)
      for (int r = run.top; r <= run.bottom; ++r)
        for (int c = run.left; c <= run.right; ++c) cells.emplace(r, c);
    EXPECT_EQ(cells, CellsOf(row.element)) << row.label;
  }
}

// Walked by the section driver, each row's key recolours exactly its cells,
// the page bar's arrows reversed.
TEST_F(ReaderPage2Test, DriverRecoloursExactlyEachElementsCells) {
  const Section page{.id = SectionId::Editor,
                     .name = "EDITOR",
                     .borderType = HEADER_BTYPE,
                     .repaint = PaintReaderPage2,
                     .paint = PaintReaderPage2,
                     .elements = ReaderPage2Elements()};
  int order = 0;
  for (const SectionElement& row : page.elements) {
    auto run = [&](const std::string& keys) {
      Begin(testing::Repeat("<Space>", order) + keys);
      GiveEveryElementItsOwnColour();
      EXPECT_FALSE(RunUntilIdle([&] { RunSection(page); }));
    };
    const std::string label(ElementKeyword(row.element));
    EXPECT_EQ(testing::CellsRecolouredByKey(run, "", "H", label), CellsOf(row.element)) << label;
    ++order;
  }
  Begin(testing::Repeat("<Space>", READER_PAGEBAR - HEADER_FROM) + "H");
  GiveEveryElementItsOwnColour();
  EXPECT_FALSE(RunUntilIdle([&] { RunSection(page); }));
  EXPECT_EQ(Cell(8, 80).attr, Reversed(Program().Edit.Attr));
  EXPECT_EQ(Cell(24, 80).attr, Reversed(Program().Edit.Attr));
  EXPECT_EQ(Cell(9, 80).attr, Program().Edit.Attr);
}

TEST_F(ReaderPage2Test, SecondPageListHoldsTheReaderPage) {
  std::vector<std::string> names;
  for (const Mockup& m : SecondPageList()) names.emplace_back(m.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "reader-2"), names.end());
  for (const Mockup& m : SecondPageList()) {
    if (m.name != "reader-2") continue;
    Begin("");
    PaintMockup(m);
    const screen::Video viaList = Screen();
    Begin("");
    screen::ClearScreen(0x07);
    PaintReaderPage2();
    EXPECT_TRUE(testing::SameScreen(Screen(), viaList, {}, "none"));
  }
}

// The lines of docs/pages.md's section on this page.
std::vector<std::string> DocumentedLines() {
  std::ifstream in(std::string(TINTMILL_SOURCE_DIR) + "/docs/pages.md");
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inside = line == "## EDITOR, page 2: GoldED+'s reader (`reader-2`)";
    if (inside) lines.push_back(line);
  }
  return lines;
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The documentation's sketch is the page as painted, row for row, and its
// table gives each element painted the cells the layers give it.
TEST_F(ReaderPage2Test, DocumentationShowsThePageAsPainted) {
  const std::vector<std::string> doc = DocumentedLines();
  ASSERT_FALSE(doc.empty());
  Begin("");
  PaintReaderPage2();
  ShowClock();
  const std::vector<std::string> screenLines = testing::ScreenLines(Screen());
  std::map<int, std::string> sketch;
  std::map<int, CellSet> table;
  bool inBlock = false;
  for (const std::string& line : doc) {
    if (line.starts_with("```")) {
      inBlock = !inBlock && sketch.empty();
      continue;
    }
    if (inBlock) {
      sketch[std::stoi(line.substr(0, 2))] = line.size() > 3 ? line.substr(3) : "";
      continue;
    }
    if (!line.starts_with("| ")) continue;
    const size_t bar = line.find(" | ");
    const size_t tick = line.find('`', bar), end = line.find('`', tick + 1);
    const std::optional<int> element = ElementIndex(Trimmed(std::string_view(line).substr(2, bar - 2)));
    if (!element || tick != bar + 3 || end == std::string::npos) continue;
    EXPECT_TRUE(table.emplace(*element, ParseCells(line.substr(tick + 1, end - tick - 1))).second) << line;
  }
  ASSERT_EQ(sketch.size(), 24u);
  for (auto [row, text] : sketch) EXPECT_EQ(text, screenLines[static_cast<size_t>(row - 1)]) << "row " << row;
  std::set<int> listed;
  for (const auto& [element, cells] : table) {
    listed.insert(element);
    EXPECT_EQ(cells, CellsOf(element)) << ElementKeyword(element) << ": " << testing::Describe(CellsOf(element));
  }
  const std::vector<int> painted = PageElements();
  EXPECT_EQ(listed, std::set<int>(painted.begin(), painted.end()));
}

}  // namespace
}  // namespace tintmill
