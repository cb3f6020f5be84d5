// The second pages of the area and browser sections, GoldED+'s area list
// and message list: their goldens, every cell one element's as the page's
// table says, a change of any element's colour changing exactly its cells
// (a not-set element's cells following its parent), GoldED+'s own elements
// each with at least three cells of their own, GoldED+'s rules for the
// colour of a message's row, the page bar's form, and the section's pass
// recolouring as the painter paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/element_editor.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "sections/area_section.h"
#include "sections/browser_layout.h"
#include "sections/browser_section.h"
#include "sections/mockups.h"
#include "sections/page_bar.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::CellSet;

struct Page {
  const char* name;  // its goldens' name
  void (*paint)();
  std::span<const SectionElement> (*elements)();
  std::string_view prefix;  // GoldED+'s elements of the page: those whose keyword begins so
  PageBar bar;
  int barElement;
};

const Page kPages[] = {
    {"arealist_2", PaintAreaListPage2, AreaListPage2Elements, "AREA ", area_layout::page2::kPageBar, AREA_PAGEBAR},
    {"msglist", PaintMessageListPage, MessageListPageElements, "MENU ", browser_layout::msglist::kPageBar,
     MENU_PAGEBAR},
};

// The cells two screens differ in below row 1, which the COLOR line takes.
CellSet ChangedBelowRowOne(const screen::Video& a, const screen::Video& b) {
  CellSet cells = testing::ChangedCells(a, b);
  std::erase_if(cells, [](auto cell) { return cell.first == 1; });
  return cells;
}

CellSet CellsOf(std::span<const screen::Rect> runs) {
  CellSet cells;
  for (const screen::Rect& r : runs)
    for (int row = r.top; row <= r.bottom; ++row)
      for (int col = r.left; col <= r.right; ++col) cells.emplace(row, col);
  return cells;
}

// The page's own elements: GoldED+'s of its window, and MENU NOSELECT on the message list.
bool OwnElement(const Page& page, int element) {
  return element == MENU_NOSELECT ? page.prefix == "MENU "
                                  : IsPlusElement(element) && ElementKeyword(element).starts_with(page.prefix);
}

// Every element its own colours: no two elements of a page alike, none
// following its parent; border types stay 0.
void GiveEveryElementItsOwnColour() {
  ColorSet& set = Program().Colors;
  for (int e = 1; e <= kAllElementCount; ++e) {
    if (IsBorderTypeElement(e)) continue;
    const ColorEntry entry{static_cast<uint8_t>(e & 15), static_cast<uint8_t>((e >> 4) & 7), 0};
    if (IsPlusElement(e))
      set.SetOwn(e, entry);
    else
      set[e] = entry;
  }
}

// A colour unlike the element's, reversed too.
void ChangeColour(int element) {
  ColorSet& set = Program().Colors;
  ColorEntry entry = ShownEntry(set, element);
  entry.Foreground = static_cast<uint8_t>((entry.Foreground + 5) & 15);
  entry.Background = static_cast<uint8_t>((entry.Background + 3) & 7);
  if (IsPlusElement(element))
    set.SetOwn(element, entry);
  else
    set[element] = entry;
}

class SecondPagesTest : public testing::EditorTest {
 protected:
  screen::Video Painted(const Page& page) {
    page.paint();
    ShowClock();
    return Screen();
  }
};

TEST_F(SecondPagesTest, GoldensInTheBuiltInColoursAndWithEveryElementsOwnColour) {
  for (const Page& page : kPages) {
    Begin("");
    EXPECT_TRUE(testing::MatchesGolden(page.name, "none: the page's painter and ShowClock", Painted(page)));
    Begin("");
    GiveEveryElementItsOwnColour();
    EXPECT_TRUE(testing::MatchesGolden(std::string(page.name) + "_own_colours",
                                       "none: every element its own colour, the painter and ShowClock", Painted(page)));
  }
}

TEST_F(SecondPagesTest, EveryCellOfRows2To24IsOneElementsOfThePagesTable) {
  for (const Page& page : kPages) {
    SCOPED_TRACE(page.name);
    Begin("");
    GiveEveryElementItsOwnColour();
    Painted(page);
    std::map<std::pair<int, int>, int> owner;
    for (const SectionElement& row : page.elements())
      for (auto cell : CellsOf(row.runs)) EXPECT_TRUE(owner.emplace(cell, row.element).second) << "twice";
    for (int r = 2; r <= 24; ++r)
      for (int c = 1; c <= screen::kCols; ++c) {
        auto it = owner.find({r, c});
        ASSERT_NE(it, owner.end()) << r << "," << c << " is no element's";
        EXPECT_EQ(screen::OwnerAt({r, c}), it->second) << r << "," << c;
        const bool arrow = page.bar.Up().Contains({r, c}) || page.bar.Down().Contains({r, c});
        const uint8_t attr = EntryAttr(it->second);
        EXPECT_EQ(Cell(r, c).attr, arrow ? ReversedAttr(attr) : attr) << r << "," << c;
      }
    // Row 25 is STATUS WINDOW's.
    for (int c = 1; c <= screen::kCols; ++c) EXPECT_EQ(screen::OwnerAt({25, c}), STATUS_WINDOW) << c;
  }
}

TEST_F(SecondPagesTest, TheTablesHoldThePagesOwnElementsFirstLabelledForTheColorLine) {
  const std::vector<int> own[] = {
      {AREA_PAGEBAR}, {MENU_UNREAD, MENU_UNREADHIGH, MENU_UNSENT, MENU_UNSENTHIGH, MENU_PAGEBAR, MENU_NOSELECT}};
  for (size_t k = 0; k < std::size(kPages); ++k) {
    const Page& page = kPages[k];
    std::vector<int> first;
    for (const SectionElement& row : page.elements()) {
      if (OwnElement(page, row.element)) {
        EXPECT_EQ(first.size(), &row - page.elements().data()) << page.name << ": own elements come first";
        first.push_back(row.element);
      }
      EXPECT_EQ(row.label, std::string(ElementKeyword(row.element)) + ": ") << page.name;
      EXPECT_FALSE(row.storeEachKey) << page.name << " " << row.label;
    }
    EXPECT_EQ(first, own[k]) << page.name;
    // Every element GoldED+ shows in this window is on the page.
    for (int e = kFirstPlusElement; e <= kAllElementCount; ++e)
      if (OwnElement(page, e)) {
        EXPECT_NE(std::find(first.begin(), first.end(), e), first.end()) << e;
      }
  }
}

// For each element of a page, GoldED+'s own ones first: another colour
// repaints exactly the cells of its runs.
TEST_F(SecondPagesTest, AChangeOfAnElementsColourChangesExactlyItsCells) {
  for (const Page& page : kPages)
    for (const SectionElement& row : page.elements()) {
      SCOPED_TRACE(std::string(page.name) + " " + std::string(row.label));
      Begin("");
      GiveEveryElementItsOwnColour();
      screen::Video before = Painted(page);
      ChangeColour(row.element);
      screen::Video after = Painted(page);
      EXPECT_EQ(ChangedBelowRowOne(before, after), CellsOf(row.runs));
    }
}

// A not-set element shows its parent's colours, or GoldED+'s own; a
// change of the parent then changes its cells too.
TEST_F(SecondPagesTest, ANotSetElementShowsItsParentsOrGoldedsOwnColours) {
  for (const Page& page : kPages)
    for (const SectionElement& row : page.elements()) {
      if (!IsPlusElement(row.element)) continue;
      SCOPED_TRACE(std::string(page.name) + " " + std::string(row.label));
      Begin("");
      GiveEveryElementItsOwnColour();
      Program().Colors.Unset(row.element);
      screen::Video before = Painted(page);
      const PlusElementRow& plus = PlusRowOf(row.element);
      const uint8_t shown = plus.parent ? EntryAttr(plus.parent) : static_cast<uint8_t>(plus.fore | plus.back << 4);
      const screen::Rect& first = row.runs.front();  // its middle cell is no arrow of a page bar
      EXPECT_EQ(before.at({(first.top + first.bottom) / 2, first.left}).attr, shown);
      if (plus.parent == 0) continue;
      ChangeColour(plus.parent);
      CellSet want = CellsOf(row.runs);
      for (const SectionElement& other : page.elements())
        if (other.element == plus.parent) want.merge(CellsOf(other.runs));
      EXPECT_EQ(ChangedBelowRowOne(before, Painted(page)), want);
    }
}

TEST_F(SecondPagesTest, EachOwnElementPaintsAtLeastThreeCellsNoOtherElementPaints) {
  for (const Page& page : kPages) {
    Begin("");
    Painted(page);
    for (const SectionElement& row : page.elements()) {
      if (!OwnElement(page, row.element)) continue;
      CellSet others;
      for (const SectionElement& other : page.elements())
        if (other.element != row.element) others.merge(CellsOf(other.runs));
      int alone = 0;
      for (int r = 1; r <= screen::kRows; ++r)
        for (int c = 1; c <= screen::kCols; ++c)
          alone += screen::OwnerAt({r, c}) == row.element && !others.count({r, c});
      EXPECT_GE(alone, 3) << page.name << " " << row.label;
    }
  }
}

// GoldED+'s rule: unsent beats unread beats read; in each, the user's name
// in the From or To field takes the row's high colour; the current row is
// the selector's, names and all; the bookmark is MENU HIGHLIGHT's.
TEST_F(SecondPagesTest, EachMessagesRowIsColouredAsGoldedColoursIt) {
  namespace m = browser_layout::msglist;
  Begin("");
  GiveEveryElementItsOwnColour();
  PaintMessageListPage();
  int row = m::kFirstRow;
  for (const m::MessageRow& msg : m::kMessageRows) {
    const auto [plain, high] = msg.kind == m::Kind::Unsent   ? std::pair{MENU_UNSENT, MENU_UNSENTHIGH}
                               : msg.kind == m::Kind::Unread ? std::pair{MENU_UNREAD, MENU_UNREADHIGH}
                               : msg.kind == m::Kind::Read   ? std::pair{MENU_WINDOW, MENU_HIGHLIGHT}
                                                             : std::pair{MENU_SELECTOR, MENU_SELECTOR};
    for (int col = 2; col <= 79; ++col) {
      if (m::kMenuFrame.Contains({row, col})) continue;
      const bool fromUser = msg.from == m::kUser && col >= m::kFromCol && col < m::kFromCol + m::kNameWidth;
      const bool toUser = msg.to == m::kUser && col >= m::kToCol && col < m::kToCol + m::kNameWidth;
      const bool mark = msg.bookmark && col == m::kMarkCol;
      EXPECT_EQ(screen::OwnerAt({row, col}), fromUser || toUser || mark ? high : plain) << row << "," << col;
    }
    EXPECT_NE(Row(row, 2, 79).find(msg.from), std::string::npos) << row;
    ++row;
  }
  // Read, unread and unsent rows each show the user's name highlighted.
  std::map<int, int> highs;
  for (int r = m::kFirstRow; r < row; ++r)
    for (int col = 2; col <= 79; ++col) ++highs[screen::OwnerAt({r, col})];
  for (int high : {MENU_HIGHLIGHT, MENU_UNREADHIGH, MENU_UNSENTHIGH}) EXPECT_GE(highs[high], 14) << high;
  EXPECT_EQ(Row(m::kCurrentRow + 0, 9, 18), "Wim Tarrow");
  EXPECT_EQ(Row(24, m::kSubjectAt, m::kSubjectAt + 10), "GoldED OS/2");
}

TEST_F(SecondPagesTest, ThePopUpHoldsANonSelectableItem) {
  Begin("");
  GiveEveryElementItsOwnColour();
  PaintMessageListPage();
  EXPECT_EQ(Row(14, 44, 66), "┌────── Editor ───────┐");
  EXPECT_EQ(Row(16, 46, 60), "External editor");
  for (int col = 45; col <= 65; ++col) {
    EXPECT_EQ(screen::OwnerAt({15, col}), MENU_SELECTOR) << col;
    EXPECT_EQ(screen::OwnerAt({16, col}), MENU_NOSELECT) << col;
  }
  EXPECT_EQ(Cell(16, 46).attr, EntryAttr(MENU_NOSELECT));
  EXPECT_EQ(screen::OwnerAt({17, 46}), MENU_HIGHLIGHT);  // the S of "Spell checker"
  EXPECT_EQ(Row(17, 46, 46), "S");
}

TEST_F(SecondPagesTest, TheAreaListMarksTheAreasWithNewMail) {
  namespace a = area_layout::page2;
  Begin("");
  PaintAreaListPage2();
  int row = a::kFirstRow;
  for (const a::AreaRow& area : a::kAreaRows) {
    EXPECT_EQ(Row(row, 6, 6), area.fresh > 0 ? "►" : " ") << row;
    const int owner = row == a::kSelectedRow ? AREA_SELECTOR : area.fresh > 0 ? AREA_HIGHLIGHT : AREA_WINDOW;
    EXPECT_EQ(screen::OwnerAt({row, 6}), owner) << row;
    EXPECT_NE(Row(row, 8, 59).find(area.description), std::string::npos) << row;
    EXPECT_EQ(Row(row, 69, 68 + static_cast<int>(area.echoId.size())), area.echoId) << row;
    ++row;
  }
  EXPECT_EQ(Row(2, 1, 20), "┌─Area─Description──");
  EXPECT_EQ(Row(25, 1, 20), " GoldED+/386 1.1.5 │");
}

TEST_F(SecondPagesTest, ThePageBarIsGoldedsDosForm) {
  for (const Page& page : kPages) {
    SCOPED_TRACE(page.name);
    Begin("");
    Painted(page);
    const PageBar& bar = page.bar;
    // Not set, in the built-in colours: its parent's (AREA BORDER's LBLUE
    // ON BLACK, MENU BORDER's LRED ON BLACK).
    const uint8_t attr = EntryAttr(page.barElement);
    EXPECT_EQ(attr, EntryAttr(ParentOf(page.barElement)));
    std::string glyphs;
    for (int r = bar.top; r <= bar.bottom; ++r) glyphs += Row(r, bar.col, bar.col);
    std::string want = "↑";
    for (int r = bar.top + 1; r < bar.bottom; ++r) want += r >= bar.thumbTop && r <= bar.thumbBottom ? "█" : "░";
    EXPECT_EQ(glyphs, want + "↓");
    EXPECT_EQ(Cell(bar.top, bar.col).attr, ReversedAttr(attr));
    EXPECT_EQ(Cell(bar.bottom, bar.col).attr, ReversedAttr(attr));
    EXPECT_EQ(Cell(bar.top + 1, bar.col).attr, attr);
    EXPECT_EQ(Cell(bar.thumbTop, bar.col).attr, attr);
  }
  // The message list's: LRED ON BLACK, the arrows DGREY ON RED.
  EXPECT_EQ(Cell(4, 80).attr, 0x0C);
  EXPECT_EQ(Cell(3, 80).attr, 0x48);
}

TEST(ReversedAttr, InkAndPaperSwappedTheIntensityKeptOnTheInk) {
  const std::pair<uint8_t, uint8_t> cases[] = {
      {0x5B, 0x3D},  // LCYAN ON MAGENTA -> LMAGENTA ON CYAN
      {0x0C, 0x48},  // LRED ON BLACK -> DGREY ON RED
      {0x07, 0x70},  // LGREY ON BLACK -> BLACK ON LGREY
      {0x8C, 0xC8},  // blinking stays blinking
      {0x1E, 0x69},  // YELLOW ON BLUE -> LBLUE ON BROWN
  };
  for (auto [attr, reversed] : cases) EXPECT_EQ(ReversedAttr(attr), reversed) << int(attr);
}

TEST_F(SecondPagesTest, EachBorderTypeDrawsTheFramesOfThePage) {
  struct Case {
    int type;
    const char* area;  // top-left and bottom-right of the list
    const char* menu;  // the same of the message list, then the pop-up's
  } cases[] = {{0, "┌┘", "┌┘┌┘"}, {1, "╔╝", "╔╝╔╝"}, {2, "╓╜", "╓╜╓╜"}, {3, "╒╛", "╒╛╒╛"}};
  for (const Case& c : cases) {
    Begin("");
    Program().Colors[AREA_BTYPE].Foreground = static_cast<uint8_t>(c.type);
    Program().Colors[MENU_BTYPE].Foreground = static_cast<uint8_t>(c.type);
    PaintAreaListPage2();
    EXPECT_EQ(Row(2, 1, 1) + Row(24, 80, 80), c.area) << c.type;
    PaintMessageListPage();
    EXPECT_EQ(Row(2, 1, 1) + Row(24, 80, 80) + Row(14, 44, 44) + Row(19, 66, 66), c.menu) << c.type;
  }
}

// A pass of the section's driver over a row of a page: the colour key's
// new colour shows on the screen as the painter paints it once stored.
TEST_F(SecondPagesTest, TheSectionsPassRecoloursAsThePainterPaints) {
  for (const Page& page : kPages)
    for (const SectionElement& row : page.elements()) {
      SCOPED_TRACE(std::string(page.name) + " " + std::string(row.label));
      Begin("HM<Esc>");
      GiveEveryElementItsOwnColour();
      Painted(page);
      const ColorEntry before = Program().Colors[row.element];
      ASSERT_TRUE(RunUntilIdle([&] { RunElement(row); }));
      ASSERT_NE(Program().Colors[row.element], before);
      screen::Video edited = Screen();
      screen::Video repainted = Painted(page);
      std::vector<screen::Rect> rowOne{{1, 1, 1, 80}};
      EXPECT_TRUE(testing::SameScreen(repainted, edited, rowOne, "HM<Esc>"));
    }
}

TEST(SecondPageList, TheAreaListThenTheMessageListApartFromTheMockups) {
  std::vector<std::string_view> names;
  for (const Mockup& page : SecondPageList()) names.push_back(page.name);
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "arealist-2");
  EXPECT_EQ(names.back(), "msglist");
  EXPECT_EQ(MockupList().size(), 7u);  // the load dialog's list keeps its seven
  for (const Mockup& mockup : MockupList())
    EXPECT_EQ(std::find(names.begin(), names.end(), mockup.name), names.end()) << mockup.name;
}

}  // namespace
}  // namespace tintmill
