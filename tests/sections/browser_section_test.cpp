// The nodelist lookup mock-up against its geometry, texts and sample
// addresses, the browser section's walk through the MENU elements, and the
// program's pop-ups in the colours edited there.
#include "sections/browser_section.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <vector>

#include "dialogs/config_dialogs.h"
#include "dialogs/question_box.h"
#include "editor/element_editor.h"
#include "frame/main_menu.h"
#include "help/help_menu.h"
#include "support/sections.h"

namespace tintmill {
namespace {

using testing::CellSet;
using testing::ParseCells;
using testing::Repeat;
using testing::SetColor;

// The five values differ from each other, so a cell painted with the wrong element's colour fails.
// Background is the high digit and foreground the low one: 0x17 is 7 on 1.
constexpr uint8_t kWindow = 0x17, kBorder = 0x1E, kTitle = 0x1F, kSelector = 0x70, kHighlight = 0x1C;

class BrowserSectionTest : public testing::SectionTest {
 protected:
  // The colours and the border type go in before the painting, which reads them. Type 0 draws the
  // single lines that the frame test expects, and 0x30 sets row 25 apart from the MENU elements.
  void PaintLookup() {
    Begin("");
    SetColor(MENU_WINDOW, kWindow);
    SetColor(MENU_BORDER, kBorder);
    SetColor(MENU_TITLE, kTitle);
    SetColor(MENU_SELECTOR, kSelector);
    SetColor(MENU_HIGHLIGHT, kHighlight);
    SetColor(STATUS_WINDOW, 0x30);
    Program().Colors[MENU_BTYPE].Foreground = 0;
    PaintOverReader([] {
      PaintLookupFrame();
      PaintLookupList();
    });
  }
  // Only trailing blanks go. A leading blank stays, so a match also proves that the text starts in
  // column first; an all-blank range gives an empty string.
  std::string Trimmed(int row, int first, int last) {
    std::string s = Row(row, first, last);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

struct Address {
  int zone, net, node, point;
};
// The whole string must match, so a slice one column too wide or too narrow fails on a stray blank
// or comma. "2:235/1.10" gives 2, 235, 1 and 10; on failure the caller's Address is left
// unchanged.
bool ParseAddress(const std::string& text, Address& a) {
  std::smatch m;
  if (!std::regex_match(text, m, std::regex(R"((\d+):(\d+)/(\d+)\.(\d+))"))) return false;
  a = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
  return true;
}

// The name must fill columns 2 to 15 exactly: neither end may be blank, and the comma follows at
// once in column 16.
TEST_F(BrowserSectionTest, DetailLines) {
  PaintLookup();
  std::string name = Row(8, 2, 15);
  EXPECT_NE(name.front(), ' ');
  EXPECT_NE(name.back(), ' ');
  EXPECT_EQ(Row(8, 1, 1), " ");
  EXPECT_EQ(Row(8, 16, 80), "," + std::string(58, ' ') + "Phone ");
  Address a;
  EXPECT_EQ(Row(9, 1, 4), "  - ");
  EXPECT_TRUE(ParseAddress(Row(9, 5, 15), a)) << Row(9, 5, 15);
  EXPECT_EQ(Row(9, 16, 80), std::string(60, ' ') + "Baud ");
  for (auto [row, col] : ParseCells("8-9:1-80")) EXPECT_EQ(Cell(row, col).attr, kWindow) << row << "," << col;
}

TEST_F(BrowserSectionTest, FrameAndCentredTitle) {
  PaintLookup();
  // The title takes 9 + 11 + 1 = 21 of the 78 columns between the corners. The odd one of the 57
  // left over goes to the right, 28 before and 29 after, which puts the title in columns 30 to 50.
  std::string title = " Lookup: " + Row(9, 5, 15) + " ";
  EXPECT_EQ(Row(10), "┌" + Repeat("─", 28) + title + Repeat("─", 29) + "┐");
  EXPECT_EQ(Row(24), "└" + Repeat("─", 78) + "┘");
  for (int row = 11; row <= 23; ++row) EXPECT_EQ(Row(row, 1, 1) + Row(row, 80, 80), "││") << row;
  for (auto [row, col] : ParseCells("10:1-29,51-80; 24:1-80; 11-23:1,80"))
    EXPECT_EQ(Cell(row, col).attr, kBorder) << row << "," << col;
  for (int col = 30; col <= 50; ++col) EXPECT_EQ(Cell(10, col).attr, kTitle) << col;
}

TEST_F(BrowserSectionTest, ListRowsAddressesAndHighlight) {
  PaintLookup();
  Address first{}, prev{};
  for (int row = 11; row <= 23; ++row) {
    // Addresses are 10 characters long down to row 14 and 11 from row 15 on. The blanks after them
    // shrink from 12 to 11, so the text column stays at 25.
    int width = row <= 14 ? 10 : 11;
    EXPECT_EQ(Row(row, 2, 2), " ") << row;
    Address a;
    ASSERT_TRUE(ParseAddress(Row(row, 3, 2 + width), a)) << row << ": " << Row(row, 3, 2 + width);
    EXPECT_EQ(Row(row, 3 + width, 24), std::string(static_cast<size_t>(22 - width), ' ')) << row;
    EXPECT_NE(Row(row, 25, 25), " ") << row;
    if (row == 11) {
      first = a;
    } else {
      EXPECT_EQ(a.zone, first.zone) << row;
      EXPECT_EQ(a.net, first.net) << row;
      EXPECT_EQ(a.node, first.node) << row;
      // Points must rise strictly, so two rows cannot carry the same address. Row 11 has nothing
      // before it and only sets the values to compare with.
      EXPECT_GT(a.point, prev.point) << row;
    }
    prev = a;
  }
  EXPECT_EQ(Trimmed(11, 25, 79), "Online/Qwk");
  EXPECT_EQ(Trimmed(12, 25, 79), "Online/Qwk");
  // The selected row is the person of the detail lines.
  EXPECT_EQ(Row(15, 3, 13), Row(9, 5, 15));
  EXPECT_EQ(Trimmed(15, 25, 79), Trimmed(8, 2, 15));
  for (auto [row, col] : ParseCells("11-23:2-79")) {
    // The selection bar covers its full row, the highlight only the seven cells 25 to 31 of row
    // 20, and the window colour the rest.
    uint8_t want = row == 15 ? kSelector : (row == 20 && col >= 25 && col <= 31) ? kHighlight : kWindow;
    EXPECT_EQ(Cell(row, col).attr, want) << row << "," << col;
  }
}

TEST_F(BrowserSectionTest, BottomLineTextKeepsTheStatusColours) {
  PaintLookup();
  EXPECT_EQ(Row(25, 1, 60), " GoldEd 2.40  │ Nodelist Lookup Information" + std::string(17, ' '));
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(Cell(25, col).attr, 0x30) << col;
  // Of row 25 only columns 17 to 60 are exempt here; the first 16 must still match the reader, as
  // must the last 20, compared again below.
  ExpectReaderOutside(ParseCells("8-24:1-80; 25:17-60"));
  for (int col = 61; col <= 80; ++col) EXPECT_EQ(Cell(25, col), ReaderCell(25, col)) << col;
}

TEST_F(BrowserSectionTest, FiveElementsInTurnEachRepaintedAfterEveryKey) {
  struct Case {
    int spaces;
    int element;
    const char* label;
    const char* cells;
  } cases[] = {
      {0, MENU_BORDER, "MENU BORDER ", "10:1-29,51-80; 24:1-80; 11-23:1,80"},
      {1, MENU_TITLE, "MENU TITLE ", "10:30-50"},
      {2, MENU_WINDOW, "MENU WINDOW ", "8-9:1-80; 11-14,16-19,21-23:2-79; 20:2-24,32-79"},
      {3, MENU_SELECTOR, "MENU SELECTOR ", "15:2-79"},
      {4, MENU_HIGHLIGHT, "MENU HIGHLIGHT ", "20:25-31"},
      {11, MENU_BORDER, "MENU BORDER ", "10:1-29,51-80"},  // round again, after the six of page 2
  };
  // Spaces walk to the element and one <Left> lowers its background, so 0x4E (yellow on 4) becomes
  // 0x3E, yellow on cyan. The run returns false because the keys end while the section still
  // waits. Eleven Spaces pass the five elements here and the six of page 2.
  for (const Case& c : cases) {
    Begin(Repeat("<Space>", c.spaces) + "<Left>");
    SetColor(c.element, 0x4E);
    EXPECT_FALSE(RunUntilIdle(EditBrowserColors)) << c.label;
    EXPECT_EQ(Program().Colors[c.element].Background, 3) << c.label;
    for (auto [row, col] : ParseCells(c.cells)) EXPECT_EQ(Cell(row, col).attr, 0x3E) << c.label << row << "," << col;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // and the rest of the row is free.
    EXPECT_EQ(Row(1, 2, 40).rfind(std::string("COLOR ") + c.label + "YELLOW ON CYAN ", 0), 0u) << Row(1);
    // The selected row and the highlight keep their own colours through every repaint.
    EXPECT_EQ(Cell(15, 5).attr, EntryAttr(MENU_SELECTOR)) << c.label;
    EXPECT_EQ(Cell(20, 25).attr, EntryAttr(MENU_HIGHLIGHT)) << c.label;
    EXPECT_EQ(CurrentSection(), &kBrowserSection);
  }
}

// The section is run first and left with Esc, then each pop-up opens on the colours it stored. A
// pop-up that painted in fixed colours would miss the edited attributes.
TEST_F(BrowserSectionTest, SomethingEditedHereColoursEveryPopupOfTheProgram) {
  // Each pop-up, opened and waiting, with a cell of each MENU element it shows.
  struct Popup {
    const char* name;
    void (*open)();
    std::vector<std::pair<int, std::pair<int, int>>> cells;  // element, (row, column)
  } popups[] = {
      {"main menu",
       [] { ChooseMenuItem(); },
       {{MENU_BORDER, {5, 25}},
        {MENU_TITLE, {5, 38}},
        {MENU_SELECTOR, {7, 40}},
        {MENU_WINDOW, {8, 53}},
        {MENU_HIGHLIGHT, {19, 26}}}},
      {"help menu",
       HelpMenu,
       {{MENU_BORDER, {6, 20}},
        {MENU_TITLE, {6, 38}},
        {MENU_SELECTOR, {8, 40}},
        {MENU_WINDOW, {9, 50}},
        {MENU_HIGHLIGHT, {11, 22}}}},
      {"question box",
       [] { AskYesNo("End TINTMILL ?", "END"); },
       {{MENU_BORDER, {11, 29}},
        {MENU_TITLE, {11, 39}},
        {MENU_SELECTOR, {14, 34}},
        {MENU_WINDOW, {13, 40}},
        {MENU_HIGHLIGHT, {14, 43}}}},
      {"load dialog",
       LoadConfigurationDialog,
       {{MENU_BORDER, {3, 15}}, {MENU_SELECTOR, {4, 30}}, {MENU_WINDOW, {6, 60}}}},
      {"notice", ShowGlobalNotice, {{MENU_BORDER, {19, 20}}, {MENU_TITLE, {19, 36}}, {MENU_WINDOW, {20, 40}}}},
  };
  // Every MENU element one step on, in the section's order, and away with Esc.
  const std::string keys = "H<Space>H<Space>H<Space>H<Space>H<Esc>";
  for (const Popup& popup : popups) {
    Begin(keys);
    // The directory has to outlive the pop-up's run, so it belongs to the loop body, and each
    // pop-up gets a new one.
    testing::ScratchDir programDir;  // the load dialog reads Tintmill.Res there
    Program().ProgramDir = programDir.Path();
    std::map<int, int> before;
    for (int e : {MENU_BORDER, MENU_TITLE, MENU_WINDOW, MENU_SELECTOR, MENU_HIGHLIGHT})
      before[e] = Program().Colors[e].Foreground;
    ASSERT_TRUE(RunUntilIdle(EditBrowserColors));
    // One H adds 1 to the foreground and 15 goes round to 0. This makes sure that all five colours
    // really moved before the pop-up is judged by them.
    for (auto [e, fore] : before) EXPECT_EQ(Program().Colors[e].Foreground, (fore + 1) % 16) << ElementKeyword(e);
    // The script is used up by now, so a pop-up that waits for a key is still on the screen when
    // its cells are read. The result is ignored, as only the picture counts here.
    RunUntilIdle(popup.open);
    for (auto& [element, cell] : popup.cells)
      EXPECT_EQ(Cell(cell.first, cell.second).attr, EntryAttr(element)) << popup.name << " " << ElementKeyword(element);
  }
}

}  // namespace
}  // namespace tintmill
