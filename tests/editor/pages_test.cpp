// A colour section with a second page: Space walks the first page's
// elements, then the second's, then the first's first again, the page
// painted as the walk crosses; PgDn and PgUp jump to either page's first
// element; Enter repaints the page shown; a click on the page shown reaches
// any element painted there, of either page; Backspace takes a change back
// on the page it was made on. And GoldED+'s own elements: not set, they
// show what GoldED+ gives them and say so on the COLOR line; a colour key
// gives one a value of its own, Del takes it away.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/element_editor.h"
#include "editor/section.h"
#include "editor/undo.h"
#include "model/colorset.h"
#include "program/clock.h"
#include "program/state.h"
#include "screen/kit.h"
#include "sections/menu_section.h"
#include "support/editor.h"
#include "support/golden.h"
#include "support/paged_section.h"

namespace tintmill {
namespace {

using namespace testing::paged_layout;
using testing::kPagedSection;
using testing::Repeat;
using testing::SetColor;

const std::string kSp = "<Space>";
constexpr size_t kRows = 7;  // three on page one, four on page two
constexpr screen::Rect kIgnored[] = {kClockField};

using Outcome = testing::SectionOutcome;

class PagesTest : public testing::EditorTest {
 protected:
  // The section from its first page until the keys are used up (or Esc
  // leaves it), from the colours given here and then by setup.
  Outcome Run(const std::string& keys, void (*setup)() = nullptr, const Section& section = kPagedSection) {
    Begin(keys);
    Colours();
    if (setup) setup();
    return RunSectionToIdle(section);
  }
  static void Colours() {
    SetColor(READER_WINDOW, 0x1E);  // YELLOW ON BLUE
    SetColor(READER_QUOTE, 0x1B);   // LCYAN ON BLUE
    SetColor(STATUS_WINDOW, 0x30);
    Program().Colors[READER_BTYPE].Foreground = 0;
  }
  // The COLOR line without its trailing blanks.
  static std::string Line(const screen::Video& v) {
    std::string line = Text(v, 1, 2, 78);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  static std::string Page(const screen::Video& v) { return Text(v, kPageName.top, kPageName.left, kPageName.right); }
  static bool Names(const screen::Video& v, const std::string& keyword) {
    return Line(v).rfind("COLOR " + keyword + ":", 0) == 0;
  }
};

std::string PageOf(size_t row) { return std::string(row < 3 ? kPageOneName : kPageTwoName); }
std::string KeywordOf(size_t row) { return std::string(ElementKeyword(WalkRow(kPagedSection, row % kRows).element)); }

TEST_F(PagesTest, SpaceWalksPageOneThenPageTwoThenPageOneAgain) {
  const Outcome walk = Run(Repeat(kSp, static_cast<int>(kRows)));
  ASSERT_EQ(walk.shots.size(), kRows);
  const char* order[] = {"READER WINDOW", "READER QUOTE",    "STATUS WINDOW", "READER TAGLINE",
                         "STYLECODE B",   "HEADER LOCATION", "READER QUOTE2", "READER WINDOW"};
  for (size_t i = 0; i <= kRows; ++i) {
    const screen::Video& v = i < kRows ? walk.shots[i] : walk.screen;
    EXPECT_TRUE(Names(v, order[i])) << i << ": " << Line(v);
    EXPECT_EQ(Page(v), PageOf(i % kRows)) << i;
  }
  // On crossing the page is painted whole, from the stored colours.
  Begin("");
  Colours();
  screen::HideCursor();
  testing::PaintPageTwo();
  screen::Video two = Screen();
  std::vector<screen::Rect> ignored{kClockField, kColorLine};
  EXPECT_TRUE(testing::SameScreen(two, walk.shots[3], ignored, "arrival on page two"));
  Begin("");
  Colours();
  screen::HideCursor();
  testing::PaintPageOne();
  EXPECT_TRUE(testing::SameScreen(Screen(), walk.screen, ignored, "back on page one"));
}

// PgDn and PgUp from every row of the walk: the screen the walk by Space
// reaches there, without the notice or the bell of STATUS WINDOW on the way.
TEST_F(PagesTest, PgDnAndPgUpJumpToEachPagesFirstElement) {
  struct Key {
    const char* name;
    size_t target;
  } keys[] = {{"<PgDn>", 3}, {"<PgUp>", 0}};
  for (const Key& k : keys)
    for (size_t from = 0; from < kRows; ++from) {
      const std::string before = Repeat(kSp, static_cast<int>(from));
      SCOPED_TRACE(before + k.name);
      const Outcome start = Run(before);
      const Outcome jumped = Run(before + k.name);
      EXPECT_TRUE(Names(jumped.screen, KeywordOf(k.target))) << Line(jumped.screen);
      EXPECT_EQ(Page(jumped.screen), PageOf(k.target));
      const Outcome walked = Run(before + Repeat(kSp, static_cast<int>((k.target + kRows - from) % kRows)));
      EXPECT_TRUE(testing::SameScreen(walked.screen, jumped.screen, kIgnored, before + k.name));
      EXPECT_EQ(jumped.bells, start.bells);
      EXPECT_EQ(jumped.notices, start.notices);
      EXPECT_EQ(jumped.colors, start.colors);
    }
}

// Only the extended keys: their scan codes typed as letters (Q, I, S) do
// nothing new; in a section without a second page PgDn and PgUp do nothing,
// and Del does nothing on an element 1 to 53.
TEST_F(PagesTest, PageKeysAndDelActOnlyWhereTheyMeanSomething) {
  struct Case {
    const Section* section;
    std::string before, key;
    void (*setup)();
  } cases[] = {
      {&kPagedSection, "", "Q", nullptr},
      {&kPagedSection, "", "I", nullptr},
      {&kPagedSection, "", "S", nullptr},
      {&kPagedSection, "", "<Del>", nullptr},
      {&kPagedSection, "<PgDn>", "Q", nullptr},
      {&kPagedSection, "<PgDn>", "I", nullptr},
      {&kPagedSection, "<PgDn>", "S",
       [] {
         Program().Colors.SetOwn(READER_TAGLINE, {12, 4, 0});
       }},
      // Not set already: Del has nothing to take away.
      {&kPagedSection, "<PgDn>", "<Del>", nullptr},
      // Del on page two's element 1 to 53, reached by a click.
      {&kPagedSection, "<PgDn><click 10,5>", "<Del>", nullptr},
      {&kMenuSection, "", "<PgDn>", nullptr},
      {&kMenuSection, "", "<PgUp>", nullptr},
      {&kMenuSection, "", "<Del>", nullptr},
      {&kMenuSection, "<Space><Space>", "<PgDn>", nullptr},
      {&kMenuSection, "<Space><Space>", "<PgUp>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section->name) + " " + c.before + c.key);
    const Outcome start = Run(c.before, c.setup, *c.section);
    const Outcome keyed = Run(c.before + c.key, c.setup, *c.section);
    EXPECT_TRUE(testing::SameScreen(start.screen, keyed.screen, kIgnored, c.key));
    EXPECT_EQ(keyed.undoDepth, start.undoDepth);
    EXPECT_EQ(Run(c.before + c.key + "<Esc>", c.setup, *c.section).colors,
              Run(c.before + "<Esc>", c.setup, *c.section).colors);
  }
}

TEST_F(PagesTest, EnterChangesTheBorderTypeAndRepaintsThePageShown) {
  struct Case {
    std::string keys;
    const char* corner;
    std::string_view page;
    const char* element;
  } cases[] = {
      {"<Enter>", "╔", kPageOneName, "READER WINDOW"},
      {"<PgDn><Enter>", "╔", kPageTwoName, "READER TAGLINE"},
      {"<PgDn><Enter><Enter>", "╓", kPageTwoName, "READER TAGLINE"},
      {"<PgDn><click 10,5><Enter>", "╔", kPageTwoName, "READER WINDOW"},
      {"<PgDn><Enter><Bksp>", "┌", kPageTwoName, "READER TAGLINE"},
      {"<PgDn><Enter><PgUp>", "╔", kPageOneName, "READER WINDOW"},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.keys);
    EXPECT_EQ(screen::RowText(o.screen, kCorner.row, kCorner.col, kCorner.col), c.corner) << c.keys;
    EXPECT_EQ(Page(o.screen), c.page) << c.keys;
    EXPECT_TRUE(Names(o.screen, c.element)) << c.keys << ": " << Line(o.screen);
  }
}

TEST_F(PagesTest, TheColorLineSaysWhoseColoursANotSetElementShows) {
  struct Case {
    std::string keys;
    void (*setup)();
    const char* line;
  } cases[] = {
      {"", nullptr, "COLOR READER WINDOW: YELLOW ON BLUE"},
      {"<Space>", nullptr, "COLOR READER QUOTE: LCYAN ON BLUE"},
      {"<PgDn>", nullptr, "COLOR READER TAGLINE: YELLOW ON BLUE (as READER WINDOW)"},
      {"<PgDn><Space>", nullptr, "COLOR STYLECODE B: YELLOW ON BLUE (as READER WINDOW)"},
      {"<PgDn><Space><Space>", nullptr, "COLOR HEADER LOCATION: LGREY ON BLACK (GoldED+'s own)"},
      {"<PgDn><Space><Space><Space>", nullptr, "COLOR READER QUOTE2: LCYAN ON BLUE (as READER QUOTE)"},
      {"<PgDn>",
       [] {
         Program().Colors.SetOwn(READER_TAGLINE, {12, 0, 0});
       },
       "COLOR READER TAGLINE: LRED ON BLACK"},
      {"<PgDn>",
       [] {
         Program().Colors.SetOwn(READER_TAGLINE, {14, 1, 0});
       },
       "COLOR READER TAGLINE: YELLOW ON BLUE"},
      {"<PgDn>",
       [] {
         Program().Colors[READER_WINDOW] = {1, 1, 1};
       },
       "COLOR READER TAGLINE: BLINKING BLUE ON BLUE :-( (as READER WINDOW)"},
      {"<PgDn>H", nullptr, "COLOR READER TAGLINE: WHITE ON BLUE"},
      {"<PgDn>H<Del>", nullptr, "COLOR READER TAGLINE: YELLOW ON BLUE (as READER WINDOW)"},
      {"<PgDn>H<Bksp>", nullptr, "COLOR READER TAGLINE: YELLOW ON BLUE (as READER WINDOW)"},
      // A not-set element keeps saying so after keys that change no colour.
      {"<PgDn>QIS<Enter>", nullptr, "COLOR READER TAGLINE: YELLOW ON BLUE (as READER WINDOW)"},
      // Elements 1 to 53 reached on page two have no suffix.
      {"<PgDn><click 10,5>", nullptr, "COLOR READER WINDOW: YELLOW ON BLUE"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(Run(c.keys, c.setup).screen), c.line) << c.keys;
}

// A colour or blink key (or the wheel, Up and Down) gives a not-set element
// its own value, from the colours it showed; Del takes it away; Backspace
// takes back either. The element's cells follow at once.
TEST_F(PagesTest, ColourKeysGiveAnOwnValueAndDelTakesItAway) {
  struct Case {
    std::string keys;  // after the element was reached
    void (*setup)();
    std::optional<ColorEntry> own;  // after Esc; none: not set
    uint8_t cells;                  // the attribute its cells show
    size_t undo;                    // changes to take back
  };
  const auto ownTagline = [] { Program().Colors.SetOwn(READER_TAGLINE, {12, 4, 0}); };
  struct Element {
    const char* reach;
    int element;
    screen::Pos cell;
    std::vector<Case> cases;
  } elements[] = {
      {"<PgDn>",
       READER_TAGLINE,
       {kTagline[0].top, kTagline[0].left},
       {
           {"H", nullptr, ColorEntry{15, 1, 0}, 0x1F, 1},
           {"P", nullptr, ColorEntry{13, 1, 0}, 0x1D, 1},
           {"M", nullptr, ColorEntry{14, 2, 0}, 0x2E, 1},
           {"K", nullptr, ColorEntry{14, 0, 0}, 0x0E, 1},
           {"B", nullptr, ColorEntry{14, 1, 1}, 0x9E, 1},
           {"<Up>", nullptr, ColorEntry{15, 1, 0}, 0x1F, 1},
           {"<Down>", nullptr, ColorEntry{13, 1, 0}, 0x1D, 1},
           {"H<Del>", nullptr, std::nullopt, 0x1E, 2},
           {"H<Bksp>", nullptr, std::nullopt, 0x1E, 0},
           {"H<Del><Bksp>", nullptr, ColorEntry{15, 1, 0}, 0x1F, 1},
           {"H<Del><Bksp><Bksp>", nullptr, std::nullopt, 0x1E, 0},
           {"<Del>", nullptr, std::nullopt, 0x1E, 0},
           {"<Del>", ownTagline, std::nullopt, 0x1E, 1},
           {"<Del><Bksp>", ownTagline, ColorEntry{12, 4, 0}, 0x4C, 0},
           {"<Del>H", ownTagline, ColorEntry{15, 1, 0}, 0x1F, 2},
           {"", ownTagline, ColorEntry{12, 4, 0}, 0x4C, 0},
       }},
      {"<PgDn><Space><Space>",
       HEADER_LOCATION,
       {kLocation[0].top, kLocation[0].left},
       {
           {"H", nullptr, ColorEntry{8, 0, 0}, 0x08, 1},
           {"H<Del>", nullptr, std::nullopt, 0x07, 2},
           {"HH<Bksp>", nullptr, ColorEntry{8, 0, 0}, 0x08, 1},
       }},
  };
  for (const Element& e : elements)
    for (const Case& c : e.cases) {
      const std::string keys = e.reach + c.keys;
      SCOPED_TRACE(keys);
      const Outcome idle = Run(keys, c.setup);
      EXPECT_EQ(idle.screen.at(e.cell).attr, c.cells);
      EXPECT_EQ(idle.undoDepth, c.undo);
      const ColorSet done = Run(keys + "<Esc>", c.setup).colors;
      EXPECT_EQ(done.IsSet(e.element), c.own.has_value());
      if (c.own) {
        EXPECT_EQ(done[e.element], *c.own);
      } else {
        EXPECT_EQ(done[e.element], ColorEntry{});
      }
      // Nothing else changed.
      ColorSet others = done;
      ColorSet before = Run("<Esc>", c.setup).colors;
      others.Unset(e.element);
      before.Unset(e.element);
      EXPECT_EQ(others, before);
    }
}

// A parent's change shows on page two on its not-set children's cells and
// not on an own-valued child's, whether it was made on page one or on page
// two (where the parent's own cells there follow at once, and the cells its
// runs cover on page one stay another element's).
TEST_F(PagesTest, AParentsChangeShowsOnItsNotSetChildrenOnly) {
  struct Cell {
    screen::Rect run;
    uint8_t attr;
  };
  struct Case {
    std::string keys;
    std::vector<Cell> cells;
  } cases[] = {
      {"H<PgDn>", {{kWindowTwo[0], 0x1F}, {kTagline[0], 0x1F}, {kStyleB[0], 0x4F}, {kQuote2[0], 0x1B}}},
      {"<PgDn><click 10,5>H",
       {{kWindowTwo[0], 0x1F}, {kTagline[0], 0x1F}, {kStyleB[0], 0x4F}, {kQuoteTwo[0], 0x1B}, {kQuote2[0], 0x1B}}},
      // READER QUOTE on page two: its first page's run (row 5) is READER TAGLINE's there.
      {"<PgDn><click 4,5>M", {{kQuoteTwo[0], 0x2B}, {kQuote2[0], 0x2B}, {kTagline[0], 0x1E}, {kStyleB[0], 0x4F}}},
      {"<Space>M<PgDn>", {{kQuoteTwo[0], 0x2B}, {kQuote2[0], 0x2B}, {kTagline[0], 0x1E}}},
      // Taken back from page one: page two stands again, and keys edit there.
      {"<PgDn><click 10,5>H<PgUp><Bksp>H",
       {{kWindowTwo[0], 0x1F}, {kTagline[0], 0x1F}, {kQuoteTwo[0], 0x1B}, {kStyleB[0], 0x4F}}},
      // Taken back: the children show the parent's colours as they were.
      {"<PgDn><click 10,5>H<Bksp>", {{kWindowTwo[0], 0x1E}, {kTagline[0], 0x1E}, {kStyleB[0], 0x4F}}},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.keys, [] { Program().Colors.SetOwn(STYLECODE_B, {15, 4, 0}); });
    EXPECT_EQ(Page(o.screen), kPageTwoName) << c.keys;
    for (const Cell& cell : c.cells)
      EXPECT_TRUE(AttrsAre(o.screen, cell.run.top, cell.run.left, cell.run.Width(), cell.attr)) << c.keys;
    const ColorSet done = Run(c.keys + "<Esc>", [] { Program().Colors.SetOwn(STYLECODE_B, {15, 4, 0}); }).colors;
    EXPECT_FALSE(done.IsSet(READER_TAGLINE)) << c.keys;
    EXPECT_FALSE(done.IsSet(READER_QUOTE2)) << c.keys;
  }
}

// A click on the page shown reaches any element painted there, the page
// staying shown; Space goes on from it in the walk's order.
TEST_F(PagesTest, AClickOnEitherPageMakesItsElementCurrent) {
  struct Case {
    std::string keys;
    const char* element;
    std::string_view page;
  } cases[] = {
      {"<click 5,5>", "READER QUOTE", kPageOneName},
      {"<PgDn><click 6,6>", "STYLECODE B", kPageTwoName},
      {"<PgDn><click 7,70>", "HEADER LOCATION", kPageTwoName},
      {"<PgDn><click 9,3>", "READER QUOTE2", kPageTwoName},
      {"<PgDn><click 6,6><click 5,1>", "READER TAGLINE", kPageTwoName},
      {"<PgDn><click 10,5>", "READER WINDOW", kPageTwoName},
      {"<PgDn><click 4,5>", "READER QUOTE", kPageTwoName},
      {"<PgDn><click 25,40>", "STATUS WINDOW", kPageTwoName},
      // Cells no element painted.
      {"<PgDn><click 4,5><click 4,70>", "READER QUOTE", kPageTwoName},
      {"<PgDn><click 10,5><click 2,5>", "READER WINDOW", kPageTwoName},
      // On from there in the walk's order.
      {"<PgDn><click 10,5><Space>", "READER QUOTE", kPageOneName},
      {"<PgDn><click 4,5><Space>", "STATUS WINDOW", kPageOneName},
      {"<PgDn><click 25,40><Space>", "READER TAGLINE", kPageTwoName},
      {"<PgDn><click 10,5><PgUp>", "READER WINDOW", kPageOneName},
      {"<PgDn><click 10,5><PgDn>", "READER TAGLINE", kPageTwoName},
      {"<PgDn><click 10,5><PgUp><click 4,5>", "READER WINDOW", kPageOneName},
  };
  for (const Case& c : cases) {
    const Outcome o = Run(c.keys);
    EXPECT_TRUE(Names(o.screen, c.element)) << c.keys << ": " << Line(o.screen);
    EXPECT_EQ(Page(o.screen), c.page) << c.keys;
  }
  // Over the other page a click jumps as PgDn does: the screen the walk
  // reaches, STATUS WINDOW's notice open there as it is on arrival.
  const Outcome clicked = Run("<PgDn><click 25,40><Space>");
  EXPECT_TRUE(testing::SameScreen(Run("<PgDn>").screen, clicked.screen, kIgnored, "round to READER TAGLINE"));
  EXPECT_EQ(Run("<PgDn><click 25,40>").notices, 1u);
}

// The first n steps of a script.
std::string FirstKeys(const std::string& keys, size_t n) {
  std::vector<screen::ScriptStep> steps = screen::ParseKeyScript(keys);
  steps.resize(std::min(n, steps.size()));
  return screen::FormatKeyScript(steps);
}

// The shot of step n of a script: a click is no key and takes none.
size_t ShotOfStep(const std::string& keys, size_t n) {
  std::vector<screen::ScriptStep> steps = screen::ParseKeyScript(keys);
  size_t shot = 0;
  for (size_t i = 0; i < n && i < steps.size(); ++i) shot += steps[i].click ? 0 : 1;
  return shot;
}

// A change is taken back on the element and the page it was made on: the
// screen is the one that key found, and the colours are those before it.
TEST_F(PagesTest, BackspaceReturnsToThePageOfTheChange) {
  struct Case {
    std::string keys;
    size_t change;  // the step whose screen comes back
    int backspaces;
    const char* element;
    std::string_view page;
  } cases[] = {
      {"<PgDn>H<PgUp>", 1, 1, "READER TAGLINE", kPageTwoName},
      {"<PgDn>H<PgUp><Space>", 1, 1, "READER TAGLINE", kPageTwoName},
      {"H<PgDn>", 0, 1, "READER WINDOW", kPageOneName},
      {"H<PgDn><Space>", 0, 1, "READER WINDOW", kPageOneName},
      // Made on page two's cells of a page one element: back there, not on page one.
      {"<PgDn><click 10,5>H<Space>", 2, 1, "READER WINDOW", kPageTwoName},
      {"<PgDn><click 10,5>H<PgUp>", 2, 1, "READER WINDOW", kPageTwoName},
      {"<PgDn><click 10,5>H<PgUp>H", 2, 2, "READER WINDOW", kPageTwoName},
      {"<PgDn>H<Del><PgUp>", 2, 1, "READER TAGLINE", kPageTwoName},
      {"<PgDn>H<Del><PgUp>", 1, 2, "READER TAGLINE", kPageTwoName},
      {"<PgDn><Enter><PgUp>", 1, 1, "READER TAGLINE", kPageTwoName},
      {"<Enter><PgDn>", 0, 1, "READER WINDOW", kPageOneName},
  };
  for (const Case& c : cases) {
    const std::string keys = c.keys + Repeat("<Bksp>", c.backspaces);
    SCOPED_TRACE(keys);
    const Outcome changed = Run(c.keys);
    const Outcome undone = Run(keys);
    const size_t shot = ShotOfStep(keys, c.change);
    ASSERT_GT(undone.shots.size(), shot);
    EXPECT_TRUE(testing::SameScreen(undone.shots[shot], undone.screen, kIgnored, keys));
    EXPECT_TRUE(Names(undone.screen, c.element)) << Line(undone.screen);
    EXPECT_EQ(Page(undone.screen), c.page);
    EXPECT_EQ(undone.bells, changed.bells);
    EXPECT_EQ(undone.notices, changed.notices);
    EXPECT_EQ(Run(keys + "<Esc>").colors, Run(FirstKeys(c.keys, c.change) + "<Esc>").colors);
  }
}

}  // namespace
}  // namespace tintmill
