// The preview's list of mock-ups: each section's second page after its
// first, whatever order the pages are given in.
#include "sections/mockups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintmill {
namespace {

void PaintNothing() {}
void PaintOther() {}

std::string Names(const std::vector<Mockup>& list) {
  std::string names;
  for (const Mockup& m : list) names += std::string(m.name) + " ";
  return names;
}

TEST(PreviewMockupsTest, EachSecondPageFollowsItsFirst) {
  struct Case {
    std::vector<Mockup> second;
    const char* names;
  } cases[] = {
      {{}, "startscreen arealist reader markwhat help lookup deleting "},
      {{{"msglist", PaintNothing}, {"reader-2", PaintNothing}, {"arealist-2", PaintNothing}},
       "startscreen arealist arealist-2 reader reader-2 markwhat help lookup msglist deleting "},
      {{{"reader-2", PaintNothing}}, "startscreen arealist reader reader-2 markwhat help lookup deleting "},
      // A page of no known section is not lost: it comes last.
      {{{"elsewhere", PaintNothing}, {"msglist", PaintNothing}},
       "startscreen arealist reader markwhat help lookup msglist deleting elsewhere "},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(PreviewMockups(c.second)), c.names);
}

TEST(PreviewMockupsTest, PagesKeepTheirPainters) {
  const Mockup second[] = {{"arealist-2", PaintOther}};
  const std::vector<Mockup> list = PreviewMockups(second);
  ASSERT_EQ(list.size(), MockupList().size() + 1);
  EXPECT_EQ(list[2].paint, PaintOther);
  for (size_t i = 0; i < MockupList().size(); ++i) {
    const Mockup& m = list[i < 2 ? i : i + 1];
    EXPECT_EQ(m.name, MockupList()[i].name);
    EXPECT_EQ(m.paint, MockupList()[i].paint);
  }
}

}  // namespace
}  // namespace tintmill
