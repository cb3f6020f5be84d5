// The gallery: the contrast warnings of a set in the check's line form, the
// page with the list of the sets and one card per set (its pictures at half
// size, how to use it, its warnings; stored names as text, never markup),
// and the sets it shows, read from a scratch data directory: the colour
// file, then every named slot, or the built-in colours alone.
#include "pictures/gallery.h"

#include <gtest/gtest.h>

#include "files/stored_configs.h"
#include "program/state.h"
#include "sections/mockups.h"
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

TEST(ContrastWarnings, TheColorLineTheRatioAndTheVerdict) {
  ColorSet set;
  SetDefaultColors(set);
  set[AREA_BORDER] = {LBLUE, BLUE, 0};
  set[AREA_TITLE] = {BLACK, BLACK, 0};
  set[MENU_HIGHLIGHT] = {CYAN, LGREY, 1};
  std::vector<std::string> lines;
  for (const ContrastWarning& w : ContrastWarnings(set)) lines.push_back(w.Line());
  // SHADOW, DGREY ON BLACK like the kludge lines, is not judged.
  const std::vector<std::string> expected = {
      "COLOR AREA BORDER             LBLUE     ON BLUE  2.61:1  low contrast",
      "COLOR AREA TITLE              BLACK     ON BLACK  1.00:1  cannot be read",
      "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast",
      "COLOR MENU HIGHLIGHT          CYAN      ON LGREY BLINKING  1.23:1  cannot be read",
      "COLOR READER SIGNATURE        DGREY     ON BLACK (GoldED+'s own)  2.82:1  low contrast",
  };
  EXPECT_EQ(lines, expected);
  // A floor of 2.82: the kludge lines' 2.8168 is below it, though shown as 2.82:1.
  lines.clear();
  for (const ContrastWarning& w : ContrastWarnings(set, 2.82)) lines.push_back(w.Line());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "COLOR AREA BORDER             LBLUE     ON BLUE  2.61:1  low contrast");
  EXPECT_EQ(lines[2], "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  cannot be read");
  EXPECT_EQ(lines[4], "COLOR READER SIGNATURE        DGREY     ON BLACK (GoldED+'s own)  2.82:1  cannot be read");
}

// GoldED+'s own elements in the check's lines: one with its own value as
// any other element, in element order after the 53; a not-set one with a
// parent only through its parent's line.
TEST(ContrastWarnings, GoldedPlusElementsWithAndWithoutTheirOwnValue) {
  ColorSet set;
  SetDefaultColors(set);
  set[READER_WINDOW] = {RED, RED, 0};  // READER TAGLINE and the style codes follow it
  set.SetOwn(STYLECODE_B, {BLACK, BLACK, 0});
  set.SetOwn(READER_SIGNATURE, {DGREY, BLUE, 0});  // its own value
  set.SetOwn(MENU_UNREAD, {GREEN, BLACK, 0});      // reads well
  std::vector<std::string> lines;
  for (const ContrastWarning& w : ContrastWarnings(set)) lines.push_back(w.Line());
  const std::vector<std::string> expected = {
      "COLOR READER WINDOW           RED       ON RED  1.00:1  cannot be read",
      "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast",
      "COLOR READER SIGNATURE        DGREY     ON BLUE  1.78:1  low contrast",
      "COLOR STYLECODE B             BLACK     ON BLACK  1.00:1  cannot be read",
  };
  EXPECT_EQ(lines, expected);
}

TEST(GalleryPage, AListOfTheSetsThenOneCardPerSetWithItsPicturesUseAndWarnings) {
  GallerySet plain{"tintmill-cfg", "Tintmill.Cfg", "Midnight", {}};
  SetDefaultColors(plain.colors);
  plain.colors[AREA_TITLE] = {BLACK, BLACK, 0};
  GallerySet readable{"slot-03", "Slot 3", "All white on blue", {}, 3};
  for (int e = 1; e <= kElementCount; ++e) readable.colors[e] = {15, 1, 0};
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) readable.colors.SetOwn(e, {15, 1, 0});
  GallerySet seventh{"slot-07", "Slot 7", "Dusk", {}, 7};
  SetDefaultColors(seventh.colors);
  std::string page = GalleryPage({plain, readable, seventh});

  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_EQ(Count(page, "<section"), 3);
  // The list at the top links every card, in order, before the first card.
  size_t firstCard = page.find("<section");
  size_t at = page.find("<nav>");
  ASSERT_LT(at, firstCard);
  for (const char* id : {"tintmill-cfg", "slot-03", "slot-07"}) {
    at = page.find(std::string("<a href=\"#") + id + "\"", at);
    EXPECT_LT(at, firstCard) << id;
    EXPECT_EQ(Count(page, std::string("<section id=\"") + id + "\">"), 1) << id;
  }
  EXPECT_EQ(Count(page, "title=\"Slot 7: Dusk\"><b>7</b> Dusk</a>"), 1);
  // Each picture at half size, a link to the picture itself.
  for (const char* file : {"tintmill-cfg-arealist.png", "tintmill-cfg-reader.png", "slot-03-arealist.png",
                           "slot-03-reader.png", "slot-07-arealist.png", "slot-07-reader.png"}) {
    EXPECT_EQ(Count(page, std::string("<a class=\"picture\" href=\"") + file + "\"><img src=\"" + file +
                              "\" width=\"360\" height=\"200\""),
              1)
        << file;
  }
  // Under them, on each card, a link to each second page, before the set's use.
  for (const char* id : {"tintmill-cfg", "slot-03", "slot-07"}) {
    const size_t card = page.find(std::string("<section id=\"") + id + "\">");
    const size_t lastPicture = page.find(std::string("<img src=\"") + id + "-reader.png\"", card);
    const size_t use = page.find("<ul class=\"use\">", card);
    ASSERT_LT(lastPicture, use) << id;
    ASSERT_GE(SecondPageList().size(), 2u);
    for (const Mockup& second : SecondPageList()) {
      const std::string name(second.name);
      const std::string link = "<a class=\"page\" href=\"" + std::string(id) + "-" + name + ".png\">" + name + "</a>";
      EXPECT_EQ(Count(page, link), 1) << link;
      const size_t linkAt = page.find(link);
      EXPECT_GT(linkAt, lastPicture) << link;
      EXPECT_LT(linkAt, use) << link;
    }
  }
  EXPECT_EQ(Count(page, "<a class=\"page\" href=\"tintmill-cfg-arealist-2.png\">arealist-2</a>"), 1);
  EXPECT_EQ(Count(page, "<a class=\"page\" href=\"slot-07-msglist.png\">msglist</a>"), 1);
  // How to use each set.
  EXPECT_EQ(Count(page, "<code>tintmill --check</code>"), 1);
  EXPECT_EQ(Count(page, "Load Configurations (L), row 7<"), 1);
  EXPECT_EQ(Count(page, "<code>tintmill --check --slot 3</code>"), 1);
  EXPECT_EQ(Count(page, "<code>tintmill DIR CHOOSE</code> picks one of all 2 stored sets at random"), 2);
  // The warnings in the check's words: the working colours' title cannot be
  // read, the kludge lines and GoldED+'s signatures are low contrast; the
  // white set, every element of it its own, has none.
  EXPECT_EQ(Count(page,
                  "<tr class=\"unreadable\"><td>AREA TITLE</td><td>BLACK ON BLACK</td><td>1.00:1</td>"
                  "<td>cannot be read</td></tr>"),
            1);
  EXPECT_EQ(Count(page,
                  "<tr class=\"low\"><td>READER KLUDHIDD</td><td>DGREY ON BLACK</td><td>2.82:1</td>"
                  "<td>low contrast</td></tr>"),
            2);
  EXPECT_EQ(Count(page,
                  "<tr class=\"low\"><td>READER SIGNATURE</td><td>DGREY ON BLACK (GoldED+'s own)</td><td>2.82:1</td>"
                  "<td>low contrast</td></tr>"),
            2);
  EXPECT_EQ(Count(page, "<tr"), 5);
  EXPECT_EQ(Count(page, "Every element judged reads at 3:1 or better."), 1);
  // Nothing runs and nothing is fetched.
  EXPECT_EQ(Count(page, "<script"), 0);
  EXPECT_EQ(Count(page, "http"), 0);
  EXPECT_EQ(Count(page, "url("), 0);
}

TEST(GalleryPage, ALoneStoredSetIsTheOneChoosePicks) {
  GallerySet working{"tintmill-cfg", "Tintmill.Cfg", "NONE", {}};
  GallerySet only{"slot-01", "Slot 1", "Only", {}, 1};
  std::string page = GalleryPage({working, only});
  EXPECT_EQ(Count(page, "<code>tintmill DIR CHOOSE</code> picks it, the only stored set"), 1);
}

TEST(GalleryPage, StoredNamesAreTextNeverMarkup) {
  GallerySet set{"slot-01", "Slot 1", "<script>alert(1)</script> & \"quoted\" \x84", {}, 1};
  SetDefaultColors(set.colors);
  std::string page = GalleryPage({set});
  EXPECT_EQ(Count(page, "<script"), 0);
  // On the card, in the list and in the list entry's title.
  EXPECT_EQ(Count(page, "&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quoted&quot; \xC3\xA4"), 3);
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
