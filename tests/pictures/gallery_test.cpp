// The gallery: the contrast warnings of a set, the page with one card per
// set (stored names as text, never markup), and the sets it shows, read
// from a scratch data directory: the colour file, then every named slot,
// or the built-in colours alone.
#include "pictures/gallery.h"

#include <gtest/gtest.h>

#include "files/stored_configs.h"
#include "state/state.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ContrastWarnings, NameTheElementByItsColorLineAndRatio) {
  ColorSet set;
  SetDefaultColors(set);
  set[AREA_BORDER] = {9, 1, 0};
  std::vector<std::string> warnings = ContrastWarnings(set);
  // The built-in colours have two below 3:1 of their own.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "COLOR AREA BORDER             LBLUE     ON BLUE  2.61:1");
  EXPECT_EQ(warnings[1], "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1");
  EXPECT_EQ(warnings[2], "COLOR SHADOW                  DGREY     ON BLACK  2.82:1");
}

TEST(GalleryPage, OneCardPerSetWithItsPicturesAndWarnings) {
  GallerySet plain{"tintmill-cfg", "Tintmill.Cfg", "Midnight", {}};
  SetDefaultColors(plain.colors);
  GallerySet readable{"slot-03", "Slot 3", "All white on blue", {}};
  for (int e = 1; e <= kElementCount; ++e) readable.colors[e] = {15, 1, 0};
  std::string page = GalleryPage({plain, readable});

  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_EQ(Count(page, "<section"), 2);
  for (const char* file :
       {"tintmill-cfg-arealist.png", "tintmill-cfg-reader.png", "slot-03-arealist.png", "slot-03-reader.png"}) {
    EXPECT_EQ(Count(page, std::string("src=\"") + file + "\""), 1) << file;
  }
  EXPECT_EQ(Count(page, "width=\"720\" height=\"400\""), 4);
  EXPECT_EQ(Count(page, "<li>"), 2);  // the defaults' READER KLUDHIDD and SHADOW; the white set has none
  EXPECT_EQ(Count(page, "Every element reads at 3:1 or better."), 1);
  // Nothing runs and nothing is fetched.
  EXPECT_EQ(Count(page, "<script"), 0);
  EXPECT_EQ(Count(page, "http"), 0);
  EXPECT_EQ(Count(page, "url("), 0);
}

TEST(GalleryPage, StoredNamesAreTextNeverMarkup) {
  GallerySet set{"slot-01", "Slot 1", "<script>alert(1)</script> & \"quoted\" \x84", {}};
  SetDefaultColors(set.colors);
  std::string page = GalleryPage({set});
  EXPECT_EQ(Count(page, "<script"), 0);
  EXPECT_EQ(Count(page, "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quoted&quot; \xC3\xA4"), 1);
}

class GallerySetsTest : public HeadlessTest {};

TEST_F(GallerySetsTest, TheColourFileThenEveryNamedSlotInOrder) {
  ScratchDir dir;
  Program().ProgramDir = dir.Path();
  dir.Write("Tintmill.Cfg", "; DESCRIPTION: Evening\r\nCOLOR AREA WINDOW WHITE ON BLUE\r\n");
  StoredConfigs slots{};
  slots[9].SetName("Ninth");
  slots[9].Attr(AREA_WINDOW) = 0x4E;
  slots[2].SetName("Second");
  dir.Write("Tintmill.Res", PackStoredConfigs(slots));

  std::vector<GallerySet> sets = GallerySets();
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0].id, "tintmill-cfg");
  EXPECT_EQ(sets[0].name, "Evening");
  EXPECT_EQ(EntryAttr(sets[0].colors, AREA_WINDOW), 0x1F);
  EXPECT_EQ(sets[1].id, "slot-02");
  EXPECT_EQ(sets[1].name, "Second");
  EXPECT_EQ(sets[2].heading, "Slot 9");
  EXPECT_EQ(EntryAttr(sets[2].colors, AREA_WINDOW), 0x4E);
}

TEST_F(GallerySetsTest, WithoutAnyFileOnlyTheBuiltInColours) {
  ScratchDir dir;
  Program().ProgramDir = dir.Path();
  std::vector<GallerySet> sets = GallerySets();
  ASSERT_EQ(sets.size(), 1u);
  ColorSet defaults;
  SetDefaultColors(defaults);
  EXPECT_EQ(sets[0].colors, defaults);
  EXPECT_FALSE(dir.Exists("Tintmill.Res"));  // looking never creates it
}

}  // namespace
}  // namespace tintmill
