// The seven section descriptors: one of each id, a border type that is a
// BTYPE element, a table whose rows are labelled with their keywords, and a
// mock-up that the section paints itself.
#include <gtest/gtest.h>

#include <set>

#include "model/colorset.h"
#include "sections/area_section.h"
#include "sections/browser_section.h"
#include "sections/editor_section.h"
#include "sections/help_section.h"
#include "sections/info_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"
#include "support/editor.h"

namespace tintmill {
namespace {

TEST(SectionTableTest, EverySectionIsWiredToItsOwnIdBorderTypeAndElements) {
  struct Case {
    const Section* section;
    SectionId id;
    const char* name;
    int borderType;
    size_t elements;
  } cases[] = {
      {&kStartSection, SectionId::Start, "START", BRAG_BTYPE, 8},
      {&kAreaSection, SectionId::Area, "AREA", AREA_BTYPE, 6},
      {&kEditorSection, SectionId::Editor, "EDITOR", HEADER_BTYPE, 12},
      {&kMenuSection, SectionId::Menu, "MENU", ASK_BTYPE, 6},
      {&kHelpSection, SectionId::Help, "HELP", HELP_BTYPE, 2},
      {&kInfoSection, SectionId::Info, "INFO", INFO_BTYPE, 3},
      {&kBrowserSection, SectionId::Browse, "BROWSE", MENU_BTYPE, 5},
  };
  std::set<SectionId> ids;
  for (const Case& c : cases) {
    const Section& s = *c.section;
    EXPECT_EQ(s.id, c.id) << c.name;
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.borderType, c.borderType) << c.name;
    EXPECT_TRUE(IsBorderTypeElement(s.borderType)) << c.name;
    EXPECT_NE(s.repaint, nullptr) << c.name;
    EXPECT_TRUE(ids.insert(s.id).second) << c.name;
    ASSERT_EQ(s.elements.size(), c.elements) << c.name;
    for (const SectionElement& e : s.elements) {
      // The label is the element's keyword, then ": " or, in the sections
      // that store every key, a blank.
      std::string_view keyword = ElementKeyword(e.element);
      EXPECT_EQ(e.label.substr(0, keyword.size()), keyword) << c.name;
      std::string_view rest = e.label.substr(keyword.size());
      EXPECT_TRUE(rest == ": " || (e.storeEachKey && rest == " ")) << c.name << " " << e.label;
      EXPECT_FALSE(IsBorderTypeElement(e.element)) << c.name << " " << e.label;
    }
  }
}

// Each entry point paints its section's whole mock-up itself: on a screen
// of junk, Esc at the first element leaves none of it in rows 2 to 24.
class SectionPaintsTest : public testing::EditorTest {};

TEST_F(SectionPaintsTest, EveryEntryPointPaintsItsOwnMockup) {
  const std::pair<const char*, void (*)()> entries[] = {
      {"START", EditStartscreenColors}, {"AREA", EditAreaColors}, {"EDITOR", EditEditorColors},
      {"MENU", EditMenuColors},         {"HELP", EditHelpColors}, {"INFO", EditInfoColors},
      {"BROWSE", EditBrowserColors},
  };
  for (const auto& [name, entry] : entries) {
    Begin("<Esc>");
    for (int row = 1; row <= screen::kRows; ++row) screen::FillCells({row, 1}, screen::kCols, 'Z', 0x5A);
    ASSERT_TRUE(RunUntilIdle(entry)) << name;
    testing::CellSet junk;
    for (int row = 2; row <= 24; ++row)
      for (int col = 1; col <= screen::kCols; ++col)
        if (Cell(row, col).ch == 'Z' && Cell(row, col).attr == 0x5A) junk.emplace(row, col);
    EXPECT_TRUE(junk.empty()) << name << " left " << testing::Describe(junk);
  }
}

}  // namespace
}  // namespace tintmill
