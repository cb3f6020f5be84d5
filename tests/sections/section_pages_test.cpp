// The area, editor and browser sections over their two pages as the user
// meets them: Space walks every element of page 1, then of page 2 (the page
// painted whole when the walk crosses), then page 1's first again; PgDn and
// PgUp jump to either page's first element from anywhere, and do nothing in
// the sections of one page; the COLOR line says whose colours a not-set
// element shows (and, for the signature and the tagline, in which areas
// GoldED+ paints them); a colour key gives an own value, Del and Backspace
// take it back; a parent's change shows on its not-set children on page 2;
// a click on any cell of page 2 makes current the element its layout
// table gives the cell (the last run over it), page-1 elements included,
// page 2 staying shown, and STATUS WINDOW reached so keeps its notice over
// page 2 without a cell of page 1.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/element_editor.h"
#include "editor/section.h"
#include "editor/undo.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_layout.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"
#include "support/editor.h"
#include "support/golden.h"

namespace tintmill {
namespace {

using testing::Repeat;

// A run of a page's layout: the element that paints it and its cells.
using Layout = std::vector<std::pair<int, std::span<const screen::Rect>>>;

Layout FromTable(std::span<const SectionElement> table) {
  Layout layout;
  for (const SectionElement& row : table) layout.emplace_back(row.element, row.runs);
  return layout;
}
Layout ReaderLayout() {
  Layout layout;
  for (const editor_layout::page2::Layer& layer : editor_layout::page2::kLayers)
    layout.emplace_back(layer.element, layer.runs);
  return layout;
}

struct Paged {
  const Section* section;
  void (*paintSecond)();
  Layout (*layout)();  // page 2's runs in painting order: a later run takes the cell
};
const Paged kPaged[] = {
    {&kAreaSection, PaintAreaListPage2, [] { return FromTable(AreaListPage2Elements()); }},
    {&kEditorSection, PaintReaderPage2, ReaderLayout},
    {&kBrowserSection, PaintMessageListPage, [] { return FromTable(MessageListPageElements()); }},
};

// Each cell of rows 2 to 25 of page 2 and the element that paints it last.
using CellAt = std::pair<int, int>;  // (row, column)
std::map<CellAt, int> OwnersOf(const Paged& p) {
  std::map<CellAt, int> owner;
  for (const auto& [element, runs] : p.layout())
    for (const screen::Rect& r : runs)
      for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) owner[{row, col}] = element;
  return owner;
}

// The row of the walk that edits element (the section's own row for a
// page-1 element), and the keys that reach it: Spaces, or PgDn and Spaces.
size_t RowOf(const Section& s, int element) {
  for (size_t i = 0; i < WalkLength(s); ++i)
    if (WalkRow(s, i).element == element) return i;
  ADD_FAILURE() << ElementKeyword(element) << " is no element of " << s.name;
  return 0;
}
std::string KeysTo(const Section& s, int element) {
  const size_t row = RowOf(s, element), first = s.elements.size();
  if (row < first) return Repeat("<Space>", static_cast<int>(row));
  return "<PgDn>" + Repeat("<Space>", static_cast<int>(row - first));
}
bool OnPageOne(const Section& s, int element) {
  for (const SectionElement& row : s.elements)
    if (row.element == element) return true;
  return false;
}
std::string Click(screen::Pos at) { return "<click " + std::to_string(at.row) + "," + std::to_string(at.col) + ">"; }
std::string Click(CellAt at) { return Click(screen::Pos{at.first, at.second}); }

// A cell of the element on page 2, the middle of its first run (no page bar's arrow).
screen::Pos CellOf(const Paged& p, int element) {
  for (const auto& [e, runs] : p.layout())
    if (e == element) return {(runs.front().top + runs.front().bottom) / 2, runs.front().left};
  ADD_FAILURE() << ElementKeyword(element) << " is not on " << p.section->name << "'s page 2";
  return {};
}

constexpr screen::Rect kIgnored[] = {kClockField};
constexpr screen::Rect kIgnoredWithLine[] = {kClockField, kColorLine};

using Outcome = testing::SectionOutcome;

class SectionPagesTest : public testing::EditorTest {
 protected:
  // The section from its entry until the keys are used up (or Esc ends it).
  Outcome Run(const Section& s, const std::string& keys, void (*setup)() = nullptr) {
    Begin(keys);
    if (setup) setup();
    return RunSectionToIdle(s);
  }
  // A page painted from colors on a screen of its own.
  screen::Video Painted(void (*paint)(), const ColorSet& colors) {
    Begin("");
    Program().Colors = colors;
    screen::HideCursor();
    paint();
    return Screen();
  }
  static bool OnPageTwo(const screen::Video& v) { return Text(v, 25, 2, 12) == "GoldED+/386"; }
  // The COLOR line without its trailing blanks.
  static std::string Line(const screen::Video& v) {
    std::string line = Text(v, 1, 2, 80);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  // The COLOR line names the element (as its row's label has it: the
  // browser's first page without a colon).
  static bool Names(const screen::Video& v, int element) {
    const std::string line = Line(v), name = "COLOR " + std::string(ElementKeyword(element));
    return line.starts_with(name + ": ") || line.starts_with(name + " ");
  }
};

// Every element in the walk's order, page 1's then page 2's, each page
// painted whole on arrival, and round to page 1's first.
TEST_F(SectionPagesTest, SpaceWalksBothPagesInOrderAndComesRound) {
  for (const Paged& p : kPaged) {
    const Section& s = *p.section;
    SCOPED_TRACE(std::string(s.name));
    const size_t n = WalkLength(s), first = s.elements.size();
    const Outcome start = Run(s, "");
    const Outcome walk = Run(s, Repeat("<Space>", static_cast<int>(n)));
    ASSERT_EQ(walk.shots.size(), n);
    for (size_t i = 0; i <= n; ++i) {
      const screen::Video& v = i < n ? walk.shots[i] : walk.screen;
      EXPECT_TRUE(Names(v, WalkRow(s, i % n).element)) << i << ": " << Line(v);
      EXPECT_EQ(OnPageTwo(v), i < n && PageOfRow(s, i) == 1) << i;
    }
    EXPECT_TRUE(testing::SameScreen(Painted(p.paintSecond, walk.colors), walk.shots[first], kIgnoredWithLine,
                                    "the arrival on page 2"));
    EXPECT_TRUE(testing::SameScreen(start.screen, walk.screen, kIgnored, "round to page 1's first"));
    EXPECT_EQ(walk.colors, start.colors);
  }
}

// From every element of the walk PgDn reaches page 2's first element and
// PgUp page 1's, the screen the walk by Space reaches there, no bell and no
// notice on the way, no colour changed; the same from each page-1 element
// reached by a click on page 2.
TEST_F(SectionPagesTest, PgDnAndPgUpJumpToEachPagesFirstElementFromAnywhere) {
  for (const Paged& p : kPaged) {
    const Section& s = *p.section;
    const size_t n = WalkLength(s), first = s.elements.size();
    const Outcome toFirst = Run(s, "");
    const Outcome toSecond = Run(s, Repeat("<Space>", static_cast<int>(first)));
    std::vector<std::string> befores;
    for (size_t row = 0; row < n; ++row) befores.push_back(Repeat("<Space>", static_cast<int>(row)));
    std::map<int, CellAt> pageOneCell;
    for (const auto& [at, element] : OwnersOf(p))
      if (OnPageOne(s, element)) pageOneCell.emplace(element, at);
    for (const auto& [element, at] : pageOneCell) befores.push_back("<PgDn>" + Click(at));
    for (const std::string& before : befores)
      for (const bool down : {true, false}) {
        const std::string keys = before + (down ? "<PgDn>" : "<PgUp>");
        SCOPED_TRACE(std::string(s.name) + " " + keys);
        const Outcome from = Run(s, before);
        const Outcome jumped = Run(s, keys);
        const Outcome& walked = down ? toSecond : toFirst;
        EXPECT_TRUE(testing::SameScreen(walked.screen, jumped.screen, kIgnored, keys));
        EXPECT_EQ(OnPageTwo(jumped.screen), down);
        EXPECT_EQ(jumped.bells, from.bells);
        EXPECT_EQ(screen::OpenWindowCount(), 0);
        EXPECT_EQ(jumped.colors, from.colors);
        EXPECT_EQ(jumped.undoDepth, from.undoDepth);
      }
  }
}

// A section of one page: PgDn and PgUp leave the screen, the colours and
// the history as they were, on its first element and on its last.
TEST_F(SectionPagesTest, PgDnAndPgUpDoNothingInASectionOfOnePage) {
  for (const Section* s : {&kStartSection, &kMenuSection, &kHelpSection, &kInfoSection}) {
    ASSERT_EQ(s->second, nullptr) << s->name;
    std::vector<screen::Rect> ignored(s->live.begin(), s->live.end());
    ignored.push_back(kClockField);
    for (const int row : {0, static_cast<int>(WalkLength(*s)) - 1})
      for (const char* key : {"<PgDn>", "<PgUp>", "<PgDn><PgUp><PgDn>"}) {
        const std::string before = Repeat("<Space>", row);
        SCOPED_TRACE(std::string(s->name) + " " + before + key);
        const Outcome start = Run(*s, before);
        const Outcome keyed = Run(*s, before + key);
        EXPECT_TRUE(testing::SameScreen(start.screen, keyed.screen, ignored, key));
        EXPECT_EQ(keyed.undoDepth, start.undoDepth);
        EXPECT_EQ(keyed.bells, start.bells);
        EXPECT_EQ(Run(*s, before + key + "<Esc>").colors, Run(*s, before + "<Esc>").colors);
      }
  }
}

void BlinkingMagentaWindow() { Program().Colors[READER_WINDOW] = {5, 5, 1}; }
void OwnTagline() { Program().Colors.SetOwn(READER_TAGLINE, {10, 0, 0}); }
void OwnQuote2() { Program().Colors.SetOwn(READER_QUOTE2, {12, 1, 0}); }

// The COLOR line on the real pages: not set with the parent's name or
// GoldED+'s, own without; elements 1 to 53 never; the signature and the
// tagline with the areas GoldED+ paints them in, where the line has room.
TEST_F(SectionPagesTest, TheColorLineSaysWhoseColoursAnElementShows) {
  struct Case {
    const Section* section;
    std::string keys;
    void (*setup)();
    std::string line;
  } cases[] = {
      {&kAreaSection, "<PgDn>", nullptr, "COLOR AREA PAGEBAR: LBLUE ON BLACK (as AREA BORDER)"},
      {&kAreaSection, "<PgDn>H", nullptr, "COLOR AREA PAGEBAR: LGREEN ON BLACK"},
      {&kAreaSection, "<PgDn>H<Del>", nullptr, "COLOR AREA PAGEBAR: LBLUE ON BLACK (as AREA BORDER)"},
      {&kAreaSection, "<PgDn>H<Bksp>", nullptr, "COLOR AREA PAGEBAR: LBLUE ON BLACK (as AREA BORDER)"},
      {&kAreaSection, "<PgDn><click 24,40>", nullptr, "COLOR AREA BORDER: LBLUE ON BLACK"},
      {&kAreaSection, "<PgDn><click 24,40><Del>", nullptr, "COLOR AREA BORDER: LBLUE ON BLACK"},
      {&kEditorSection, "<PgDn>", nullptr, "COLOR HEADER FROM: LGREY ON BLACK (as HEADER WINDOW)"},
      {&kEditorSection, KeysTo(kEditorSection, HEADER_LOCATION), nullptr,
       "COLOR HEADER LOCATION: LGREY ON BLACK (GoldED+'s own)"},
      {&kEditorSection, KeysTo(kEditorSection, READER_QUOTE2), nullptr,
       "COLOR READER QUOTE2: YELLOW ON BLACK (as READER QUOTE)"},
      {&kEditorSection, KeysTo(kEditorSection, READER_QUOTE2), OwnQuote2, "COLOR READER QUOTE2: LRED ON BLUE"},
      {&kEditorSection, KeysTo(kEditorSection, READER_SIGNATURE), nullptr,
       "COLOR READER SIGNATURE: DGREY ON BLACK (GoldED+'s own) [News/EMail areas]"},
      {&kEditorSection, KeysTo(kEditorSection, READER_SIGNATURE) + "BMM", nullptr,
       "COLOR READER SIGNATURE: BLINKING DGREY ON GREEN [News/EMail areas]"},
      {&kEditorSection, KeysTo(kEditorSection, READER_TAGLINE), nullptr,
       "COLOR READER TAGLINE: WHITE ON BLACK (as READER WINDOW) [Echo areas]"},
      {&kEditorSection, KeysTo(kEditorSection, READER_TAGLINE), OwnTagline,
       "COLOR READER TAGLINE: LGREEN ON BLACK [Echo areas]"},
      // No room for the note: the line goes without it, never cut.
      {&kEditorSection, KeysTo(kEditorSection, READER_TAGLINE), BlinkingMagentaWindow,
       "COLOR READER TAGLINE: BLINKING MAGENTA ON MAGENTA :-( (as READER WINDOW)"},
      {&kEditorSection, KeysTo(kEditorSection, READER_TEARLINE), nullptr,
       "COLOR READER TEARLINE: WHITE ON BLACK (as READER TEARORIG)"},
      {&kEditorSection, KeysTo(kEditorSection, STYLECODE_RBIU), nullptr,
       "COLOR STYLECODE RBIU: WHITE ON BLACK (as READER WINDOW)"},
      {&kEditorSection, "<PgDn><click 10,3>", nullptr, "COLOR READER WINDOW: WHITE ON BLACK"},
      {&kBrowserSection, "<PgDn>", nullptr, "COLOR MENU UNREAD: GREEN ON BLACK (GoldED+'s own)"},
      {&kBrowserSection, KeysTo(kBrowserSection, MENU_UNSENTHIGH), nullptr,
       "COLOR MENU UNSENTHIGH: LRED ON BLACK (GoldED+'s own)"},
      {&kBrowserSection, KeysTo(kBrowserSection, MENU_PAGEBAR), nullptr,
       "COLOR MENU PAGEBAR: LRED ON BLACK (as MENU BORDER)"},
      {&kBrowserSection, KeysTo(kBrowserSection, MENU_NOSELECT), nullptr, "COLOR MENU NOSELECT: WHITE ON BLACK"},
      {&kBrowserSection, KeysTo(kBrowserSection, MENU_NOSELECT) + "<Del>", nullptr,
       "COLOR MENU NOSELECT: WHITE ON BLACK"},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(*c.section, c.keys, c.setup);
    EXPECT_EQ(Line(o.screen), c.line) << c.section->name << " " << c.keys;
    EXPECT_TRUE(OnPageTwo(o.screen)) << c.keys;
  }
}

// On elements of each page 2, the parents' children and GoldED+'s own: a
// colour key gives an own value from the colours shown, Del makes it not
// set again, Backspace takes either back; the element's cells follow; Del
// on an element 1 to 53 changes nothing.
TEST_F(SectionPagesTest, AColourKeyGivesAnOwnValueDelAndBackspaceTakeItBack) {
  struct Case {
    const char* keys;  // after the element is reached
    bool own;          // after Esc
    size_t undo;
  } cases[] = {
      {"H", true, 1},      {"H<Del>", false, 2}, {"H<Bksp>", false, 0}, {"H<Del><Bksp>", true, 1},
      {"<Del>", false, 0}, {"B", true, 1},       {"<Down>", true, 1},   {"H<Del><Bksp><Bksp>", false, 0},
  };
  const std::pair<const Paged*, int> elements[] = {
      {&kPaged[0], AREA_PAGEBAR},    {&kPaged[1], HEADER_SUBJECT}, {&kPaged[1], HEADER_LOCATION},
      {&kPaged[1], READER_TAGLINE},  {&kPaged[1], STYLECODE_RBIU}, {&kPaged[1], READER_PAGEBAR},
      {&kPaged[2], MENU_UNSENTHIGH}, {&kPaged[2], MENU_PAGEBAR},
  };
  for (const auto& [p, element] : elements)
    for (const Case& c : cases) {
      const Section& s = *p->section;
      const std::string keys = KeysTo(s, element) + c.keys;
      SCOPED_TRACE(std::string(ElementKeyword(element)) + " " + c.keys);
      const Outcome start = Run(s, "<Esc>");
      const Outcome idle = Run(s, keys);
      const Outcome done = Run(s, keys + "<Esc>");
      EXPECT_EQ(done.colors.IsSet(element), c.own);
      EXPECT_EQ(idle.undoDepth, c.undo);
      ColorEntry want = ShownEntry(start.colors, element);
      if (c.own && c.keys[0] == 'H') want.Foreground = static_cast<uint8_t>((want.Foreground + 1) & 15);
      if (c.own && c.keys[0] == 'B') want.Blink = 1;
      if (c.own && c.keys[0] == '<') want.Foreground = static_cast<uint8_t>((want.Foreground + 15) & 15);
      EXPECT_EQ(ShownEntry(done.colors, element), want);
      EXPECT_EQ(idle.screen.at(CellOf(*p, element)).attr, PackEntry(want));
      ColorSet others = done.colors, before = start.colors;
      others.Unset(element);
      before.Unset(element);
      EXPECT_EQ(others, before) << "nothing else changed";
    }
  // Del on elements 1 to 53 shown on page 2: nothing.
  const std::pair<const Paged*, const char*> pageOne[] = {{&kPaged[0], "<PgDn><click 24,40>"},
                                                          {&kPaged[0], "<PgDn><click 25,40>"},
                                                          {&kPaged[1], "<PgDn><click 10,3>"},
                                                          {&kPaged[1], "<PgDn><click 25,40>"},
                                                          {&kPaged[2], "<PgDn><click 24,1>"}};
  for (const auto& [p, click] : pageOne) {
    const std::string keys = click;
    SCOPED_TRACE(std::string(p->section->name) + " " + keys);
    const Outcome start = Run(*p->section, keys);
    const Outcome del = Run(*p->section, keys + "<Del>");
    EXPECT_TRUE(testing::SameScreen(start.screen, del.screen, kIgnored, keys + "<Del>"));
    EXPECT_EQ(del.undoDepth, start.undoDepth);
  }
}

int g_ownChild = 0;  // the element run() gives a value of its own
void OwnChild() { Program().Colors.SetOwn(g_ownChild, {15, 4, 0}); }

// A colour key on a parent, made on page 1 or on its cells on page 2: on
// page 2 each of its children shows the new colours while it is not set,
// and keeps its own when it has one.
TEST_F(SectionPagesTest, AParentsChangeShowsOnItsNotSetChildrenOnPageTwoOnly) {
  for (const Paged& p : kPaged) {
    const Section& s = *p.section;
    const std::map<CellAt, int> owners = OwnersOf(p);
    for (const SectionElement& child : s.second->elements) {
      const int e = child.element, parent = ParentOf(e);
      if (parent == 0 || !OnPageOne(s, parent)) continue;
      std::vector<std::string> ways = {KeysTo(s, parent) + "H<PgDn>"};
      for (const auto& [at, element] : owners)
        if (element == parent) {
          ways.push_back("<PgDn>" + Click(at) + "H");
          break;
        }
      g_ownChild = e;
      const uint8_t before = EntryAttr(Run(s, "").colors, parent);
      for (const std::string& keys : ways)
        for (const bool own : {false, true}) {
          SCOPED_TRACE(std::string(ElementKeyword(e)) + (own ? " own, " : " not set, ") + keys);
          const Outcome o = Run(s, keys, own ? OwnChild : nullptr);
          ASSERT_TRUE(OnPageTwo(o.screen));
          EXPECT_NE(EntryAttr(o.colors, parent), before);
          EXPECT_EQ(o.screen.at(CellOf(p, e)).attr, own ? 0x4F : EntryAttr(o.colors, parent));
        }
    }
  }
}

// Clicks on page 2, each cell's element found from the page's layout table
// (the last run over the cell): every cell asks for that element's row, a
// click on one of its cells makes it current with page 2 shown, and Space
// goes on from it in the walk's order. A cell of no element of the section
// (the browser's status row) asks for nothing.
TEST_F(SectionPagesTest, AClickOnEachCellOfPageTwoMakesItsElementCurrent) {
  for (const Paged& p : kPaged) {
    const Section& s = *p.section;
    SCOPED_TRACE(std::string(s.name));
    const std::map<CellAt, int> owners = OwnersOf(p);
    ASSERT_EQ(owners.size(), 24u * 80u - (&p == &kPaged[2] ? 80u : 0u));
    Begin("<PgDn><Space>");
    std::vector<screen::ClickAnswer> answers;
    Backend().atEachKey = [&] {
      if (Backend().shots.size() != 2) return;  // at the Space, with page 2 standing
      for (int row = 2; row <= screen::kRows; ++row)
        for (int col = 1; col <= screen::kCols; ++col) answers.push_back(screen::AnswerForClick({row, col}));
    };
    RunUntilIdle([&] { RunSection(s); });
    Backend().atEachKey = nullptr;
    // The answers on page 2, with its first element current.
    ASSERT_EQ(answers.size(), 24u * 80u);
    Begin("<PgDn>");
    RunUntilIdle([&] { RunSection(s); });
    std::map<int, screen::Pos> cellOf;
    int wrong = 0;
    for (int row = 2; row <= screen::kRows; ++row)
      for (int col = 1; col <= screen::kCols; ++col) {
        const screen::ClickAnswer& answer = answers[static_cast<size_t>((row - 2) * 80 + col - 1)];
        const auto it = owners.find({row, col});
        if (it == owners.end()) {
          EXPECT_TRUE(answer.keys.empty()) << row << "," << col;
          continue;
        }
        cellOf.emplace(it->second, screen::Pos{row, col});
        const bool right = answer.request >= 0 && WalkRow(s, static_cast<size_t>(answer.request)).element == it->second;
        if (!right && ++wrong <= 10) ADD_FAILURE() << row << "," << col << " asks for row " << answer.request;
      }
    for (const auto& [element, at] : cellOf) {
      // Page 2's first element is current on arrival: another is clicked first.
      std::string keys = "<PgDn>";
      if (element == WalkRow(s, s.elements.size()).element) keys += Click(cellOf.begin()->second);
      keys += Click(at);
      SCOPED_TRACE(keys);
      const Outcome o = Run(s, keys);
      EXPECT_TRUE(Names(o.screen, element)) << Line(o.screen);
      EXPECT_TRUE(OnPageTwo(o.screen));
      const size_t next = (RowOf(s, element) + 1) % WalkLength(s);
      const Outcome on = Run(s, keys + "<Space>");
      EXPECT_TRUE(Names(on.screen, WalkRow(s, next).element)) << Line(on.screen);
      EXPECT_EQ(OnPageTwo(on.screen), PageOfRow(s, next) == 1);
    }
  }
}

// Enter on page 2 moves the section's border type on and repaints page 2,
// whichever element is current there.
TEST_F(SectionPagesTest, EnterOnPageTwoRepaintsItInTheNextBorderType) {
  for (const Paged& p : kPaged)
    for (const std::string& keys : {std::string("<PgDn><Enter>"), std::string("<PgDn><click 24,1><Enter>")}) {
      SCOPED_TRACE(std::string(p.section->name) + " " + keys);
      const Outcome o = Run(*p.section, keys);
      EXPECT_EQ(o.colors[p.section->borderType].Foreground, 1);
      EXPECT_TRUE(OnPageTwo(o.screen));
      EXPECT_TRUE(testing::SameScreen(Painted(p.paintSecond, o.colors), o.screen, kIgnoredWithLine, keys));
    }
}

// STATUS WINDOW reached by a click on page 2: its notice stands over page
// 2, as anywhere its colour is global, and nothing of page 1 shows; a key
// recolours page 2's status row; leaving it takes the notice down over page
// 2 as it is painted.
TEST_F(SectionPagesTest, StatusWindowClickedOnPageTwoKeepsPageTwo) {
  for (const Paged* p : {&kPaged[0], &kPaged[1]}) {
    const Section& s = *p->section;
    for (const char* after : {"", "M", "MM"}) {
      const std::string keys = std::string("<PgDn><click 25,40>") + after;
      SCOPED_TRACE(std::string(s.name) + " " + keys);
      const Outcome o = Run(s, keys);
      EXPECT_TRUE(Names(o.screen, STATUS_WINDOW)) << Line(o.screen);
      EXPECT_EQ(screen::OpenWindowCount(), 1);
      EXPECT_EQ(Text(o.screen, 19, 36, 39), "OBS!");
      EXPECT_EQ(o.bells, 1u);
      // Outside the notice and its shadow, page 2 as painted in the colours reached.
      const screen::Video page = Painted(p->paintSecond, o.colors);
      std::vector<screen::Rect> ignored{kClockField, kColorLine, {19, 20, 23, 57}};
      EXPECT_TRUE(testing::SameScreen(page, o.screen, ignored, keys));
      EXPECT_EQ(o.screen.at({25, 5}).attr, PackEntry(o.colors[STATUS_WINDOW]));
      for (const char* leave : {"<Space>", "<click 5,40>", "<PgUp><PgDn>"}) {
        const Outcome left = Run(s, keys + leave);
        EXPECT_EQ(screen::OpenWindowCount(), 0) << leave;
        EXPECT_TRUE(OnPageTwo(left.screen)) << leave;
        EXPECT_TRUE(testing::SameScreen(Painted(p->paintSecond, left.colors), left.screen, kIgnoredWithLine, leave));
      }
    }
  }
}

// The reader's elements whose entry action draws on page 1 (the cursor of
// HEADER INPUT, HEADER EDIT and READER CURSOR) have no cell on page 2, so
// no click reaches them there; PgDn from them leaves page 2 as it is
// painted, the cursor hidden; a change made on them is taken back on page 1,
// the cursor where it stood.
TEST_F(SectionPagesTest, TheReadersCursorElementsStayOnPageOne) {
  const Paged& p = kPaged[1];
  const Section& s = *p.section;
  for (const auto& [at, element] : OwnersOf(p))
    EXPECT_TRUE(element != HEADER_INPUT && element != HEADER_EDIT && element != READER_CURSOR)
        << at.first << "," << at.second;
  struct Case {
    int element;
    screen::Pos cursor;
  } cases[] = {{HEADER_INPUT, {3, 11}}, {HEADER_EDIT, {5, 23}}, {READER_CURSOR, editor_layout::kReaderCursor}};
  for (const Case& c : cases) {
    const std::string keys = KeysTo(s, c.element) + "H<PgDn>";
    SCOPED_TRACE(keys);
    const Outcome down = Run(s, keys);
    EXPECT_EQ(down.screen.cursorShape, screen::CursorShape::Hidden);
    EXPECT_TRUE(testing::SameScreen(Painted(p.paintSecond, down.colors), down.screen, kIgnoredWithLine, keys));
    const Outcome back = Run(s, keys + "<Bksp>");
    EXPECT_TRUE(Names(back.screen, c.element)) << Line(back.screen);
    EXPECT_FALSE(OnPageTwo(back.screen));
    EXPECT_EQ(back.screen.cursorShape, screen::CursorShape::Normal);
    EXPECT_EQ(back.screen.cursor, c.cursor);
    EXPECT_EQ(Run(s, keys + "<Bksp><Esc>").colors, Run(s, "<Esc>").colors);
  }
}

}  // namespace
}  // namespace tintmill
