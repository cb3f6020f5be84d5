// Contrast: the ratios of known colour pairs, worked out by hand from the
// VGA palette, every pair exactly as the WCAG formula gives it with
// std::pow; the check's roles of the elements, its two levels on the
// unrounded ratio with and without a floor of the user's, the elements it
// reports, and the --min-ratio argument.
#include "model/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "program/state.h"

namespace tintmill {
namespace {

// Ratios worked out by hand from the VGA palette and the WCAG formula.
TEST(ContrastRatio, KnownPairs) {
  struct Case {
    int ink, paper;
    double ratio;
  };
  const Case cases[] = {
      {15, 0, 21.0},    // white on black, the most there is
      {0, 15, 21.0},    // the order does not matter
      {7, 7, 1.0},      // ink on its own colour
      {9, 1, 2.613},    // light blue on blue: visible, yet below 3:1
      {9, 0, 4.130},    // light blue on black
      {14, 1, 12.457},  // yellow on blue
      {8, 0, 2.817},    // dark grey on black
      {7, 1, 5.720},    // light grey on blue
      {4, 0, 2.709},    // red on black
      {12, 0, 6.683},   // light red on black
      {0, 2, 6.750},    // black on green
      {1, 0, 1.580},    // blue on black
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.ink, c.paper), c.ratio, 0.005) << c.ink << " on " << c.paper;
  }
}

// The program keeps the palette's linear channels as numbers; they are the
// formula's to the last bit, so every ratio (and every "below 3:1") is too.
TEST(ContrastRatio, EveryPairIsTheFormulasToTheLastBit) {
  // clang-format off
  const std::array<std::array<int, 3>, 16> palette = {{
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
  }};
  // clang-format on
  auto linear = [](int channel) {
    double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  auto luminance = [&](int color) {
    const auto& rgb = palette[static_cast<size_t>(color)];
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
  };
  for (int ink = 0; ink < 16; ++ink)
    for (int paper = 0; paper < 16; ++paper) {
      double a = luminance(ink), b = luminance(paper);
      EXPECT_EQ(ContrastRatio(ink, paper), (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05)) << ink << " on " << paper;
    }
}

// Every element's role, from lists written out here: the windows' frames
// and the non-selectable items are dim; SHADOW, BACKGROUND WINDOW and the
// border types are not judged.
TEST(ContrastRoleOf, TheFramesAndNonSelectableItemsAreDimShadowIsNotJudged) {
  const std::set<int> notJudged = {SHADOW,       BACKGROUND_WINDOW, AREA_BTYPE, BRAG_BTYPE, HEADER_BTYPE,
                                   READER_BTYPE, ASK_BTYPE,         MENU_BTYPE, HELP_BTYPE, INFO_BTYPE};
  const std::set<int> dim = {AREA_BORDER, BRAG_BORDER, HEADER_BORDER, READER_BORDER, ASK_BORDER,
                             MENU_BORDER, HELP_BORDER, INFO_BORDER,   ASK_NOSELECT,  MENU_NOSELECT};
  for (int e = 1; e <= kElementCount; ++e) {
    ContrastRole expected = notJudged.contains(e) ? ContrastRole::NotJudged
                            : dim.contains(e)     ? ContrastRole::Dim
                                                  : ContrastRole::Text;
    EXPECT_EQ(ContrastRoleOf(e), expected) << ElementKeyword(e);
  }
}

TEST(JudgeRatio, TwoLevelsOnTheUnroundedRatio) {
  using enum Legibility;
  struct Case {
    ContrastRole role;
    double ratio, floor;
    Legibility verdict;
  };
  const ContrastRole text = ContrastRole::Text, dim = ContrastRole::Dim, none = ContrastRole::NotJudged;
  const double cannot = kCannotBeReadBelow;
  const Case cases[] = {
      {text, 1.0, cannot, CannotBeRead},
      {text, 1.4999, cannot, CannotBeRead},  // shown as 1.50:1, yet below
      {text, 1.5, cannot, LowContrast},
      {text, 2.9999, cannot, LowContrast},  // shown as 3.00:1, yet below
      {text, 3.0, cannot, Readable},
      {text, 21.0, cannot, Readable},
      {dim, 1.0, cannot, LowContrast},  // a frame as dark as its paper: at most low contrast
      {dim, 2.9, cannot, LowContrast},
      {dim, 3.0, cannot, Readable},
      {none, 1.0, cannot, Readable},  // SHADOW black on black
      // A floor of the user's own.
      {text, ContrastRatio(DGREY, BLACK), 2.82, CannotBeRead},  // 2.8168, shown as 2.82:1
      {text, ContrastRatio(DGREY, BLACK), 2.816, LowContrast},
      {text, 1.0, 1.0, LowContrast},   // nothing is below 1:1
      {text, 2.9, 3.0, CannotBeRead},  // a floor of 3: no low contrast left
      {text, 3.5, 4.5, CannotBeRead},
      {text, 4.5, 4.5, Readable},
      {dim, 3.5, 4.5, LowContrast},
      {dim, 4.6, 4.5, Readable},
      {text, 20.99, 21.0, CannotBeRead},
      {text, 21.0, 21.0, Readable},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeRatio(c.role, c.ratio, c.floor), c.verdict)
        << static_cast<int>(c.role) << " at " << c.ratio << " with floor " << c.floor;
  }
  EXPECT_EQ(LegibilityText(LowContrast), "low contrast");
  EXPECT_EQ(LegibilityText(CannotBeRead), "cannot be read");
}

TEST(JudgeContrast, TheBuiltInColoursHaveTheKludgeLinesAndGoldedPlusSignatures) {
  ColorSet set;
  SetDefaultColors(set);
  std::vector<ContrastFinding> findings = JudgeContrast(set);
  // SHADOW's DGREY ON BLACK is not judged; READER SIGNATURE, not set, is
  // judged in the DGREY ON BLACK that GoldED+ gives it.
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].element, READER_KLUDHIDD);
  EXPECT_EQ(findings[0].verdict, Legibility::LowContrast);
  EXPECT_NEAR(findings[0].ratio, 2.817, 0.001);
  EXPECT_FALSE(findings[0].goldedOwn);
  EXPECT_EQ(findings[1].element, READER_SIGNATURE);
  EXPECT_EQ(findings[1].verdict, Legibility::LowContrast);
  EXPECT_TRUE(findings[1].goldedOwn);

  set[AREA_TITLE] = {BLACK, BLACK, 0};       // cannot be read
  set[MENU_HIGHLIGHT] = {CYAN, LGREY, 1};    // 1.23, blinking: cannot be read
  set[AREA_BORDER] = {BLUE, BLUE, 0};        // a frame: low contrast at worst
  set[ASK_NOSELECT] = {BLACK, BLACK, 0};     // low contrast
  set[BACKGROUND_WINDOW] = {BLUE, BLUE, 0};  // not judged
  set[AREA_BTYPE] = {0, 0, 0};               // a border type: never judged
  struct Found {
    int element;
    Legibility verdict;
    bool operator==(const Found&) const = default;
  };
  std::vector<Found> found;
  for (const ContrastFinding& f : JudgeContrast(set)) found.push_back({f.element, f.verdict});
  const std::vector<Found> expected = {
      {AREA_BORDER, Legibility::LowContrast},     {AREA_TITLE, Legibility::CannotBeRead},
      {READER_KLUDHIDD, Legibility::LowContrast}, {ASK_NOSELECT, Legibility::LowContrast},
      {MENU_HIGHLIGHT, Legibility::CannotBeRead}, {READER_SIGNATURE, Legibility::LowContrast}};
  EXPECT_TRUE(found == expected);
  // With a floor of 3 the kludge lines cannot be read either; the frame stays low contrast.
  found.clear();
  for (const ContrastFinding& f : JudgeContrast(set, 3.0)) found.push_back({f.element, f.verdict});
  EXPECT_TRUE(found[0] == (Found{AREA_BORDER, Legibility::LowContrast}));
  EXPECT_TRUE(found[2] == (Found{READER_KLUDHIDD, Legibility::CannotBeRead}));
}

// GoldED+'s own elements: one with its own value is judged as any other; a
// not-set one with a parent only through its parent; a not-set one without
// a parent in the colours GoldED+ gives it.
TEST(JudgeContrast, GoldedPlusElementsInTheColoursTheyShow) {
  struct Case {
    const char* name;
    void (*change)(ColorSet&);
    std::vector<int> elements;   // found, in order, besides READER KLUDHIDD
    std::vector<int> goldedOwn;  // of those, the ones in GoldED+'s own colours
  };
  const Case cases[] = {
      {"none set", [](ColorSet&) {}, {READER_SIGNATURE}, {READER_SIGNATURE}},
      {"an own value that reads well leaves GoldED+'s default out",
       [](ColorSet& s) {
         s.SetOwn(READER_SIGNATURE, {WHITE, BLACK, 0});
       },
       {},
       {}},
      {"an own value that cannot be read",
       [](ColorSet& s) {
         s.SetOwn(HEADER_LOCATION, {BLUE, BLUE, 0});
       },
       {HEADER_LOCATION, READER_SIGNATURE},
       {READER_SIGNATURE}},
      {"a parent that cannot be read: its children are not listed",
       [](ColorSet& s) {
         s[READER_WINDOW] = {RED, RED, 0};
       },
       {READER_WINDOW, READER_SIGNATURE},
       {READER_SIGNATURE}},
      {"a child with its own value under a parent that cannot be read",
       [](ColorSet& s) {
         s[READER_WINDOW] = {RED, RED, 0};
         s.SetOwn(STYLECODE_RB, {RED, RED, 0});
         s.SetOwn(READER_TAGLINE, {WHITE, BLACK, 0});
       },
       {READER_WINDOW, READER_SIGNATURE, STYLECODE_RB},
       {READER_SIGNATURE}},
      {"GoldED+'s default of a search hit on a light grey paper",
       [](ColorSet& s) {
         s.SetOwn(READER_HIGHLIGHT, {LGREY, LGREY, 0});
       },
       {READER_HIGHLIGHT, READER_SIGNATURE},
       {READER_SIGNATURE}},
      {"a page bar is dim",
       [](ColorSet& s) {
         s.SetOwn(MENU_PAGEBAR, {BLACK, BLACK, 0});
       },
       {READER_SIGNATURE, MENU_PAGEBAR},
       {READER_SIGNATURE}},
  };
  for (const Case& c : cases) {
    ColorSet set;
    SetDefaultColors(set);
    c.change(set);
    std::vector<int> elements, own;
    for (const ContrastFinding& f : JudgeContrast(set)) {
      if (f.element == READER_KLUDHIDD) continue;
      elements.push_back(f.element);
      if (f.goldedOwn) own.push_back(f.element);
      if (f.element == MENU_PAGEBAR) {
        EXPECT_EQ(f.verdict, Legibility::LowContrast) << c.name;
      }
      if (f.element == HEADER_LOCATION) {
        EXPECT_EQ(f.verdict, Legibility::CannotBeRead) << c.name;
      }
    }
    EXPECT_EQ(elements, c.elements) << c.name;
    EXPECT_EQ(own, c.goldedOwn) << c.name;
  }
}

TEST(ReadMinRatio, ADecimalNumberFromOneToTwentyOne) {
  struct Case {
    const char* text;
    std::optional<double> ratio;
  };
  const Case cases[] = {
      {"4", 4.0},       {"4.5", 4.5},  {"1", 1.0},  {"21", 21.0},   {"21.0", 21.0}, {"1.000", 1.0}, {"007", 7.0},
      {"2.816", 2.816}, {"0.99", {}},  {"0", {}},   {"21.001", {}}, {"22", {}},     {"", {}},       {"4.", {}},
      {".5", {}},       {"4.5.1", {}}, {"-3", {}},  {"+4", {}},     {" 4", {}},     {"4 ", {}},     {"4,5", {}},
      {"1e1", {}},      {"inf", {}},   {"nan", {}}, {"0x4", {}},    {"4:1", {}},    {"abc", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadMinRatio(c.text), c.ratio) << "'" << c.text << "'";
  EXPECT_EQ(ReadMinRatio("1" + std::string(400, '0')), std::nullopt);  // out of any range
  EXPECT_EQ(ReadMinRatio("3." + std::string(400, '0')), 3.0);
}

}  // namespace
}  // namespace tintmill
