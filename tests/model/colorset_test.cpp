// The colour set: the default colours against their table row by row, the
// attribute rule, the lookups by keyword, the editor's labels, and a stored
// set's name and description cut to their lengths.
#include <gtest/gtest.h>

#include "model/colorset.h"
#include "program/state.h"

namespace tintmill {
namespace {

// The no-argument SetDefaultColors fills the colours held in Program(), which every test in the
// process shares, so the state is reset first. The 45 rows and the 8 border types listed further
// down make 53 elements, matching INFO TITLE's index of 53.
TEST(ColorSet, DefaultsMatchTheTable) {
  ResetProgramState();
  SetDefaultColors();
  struct Case {
    const char* keyword;
    const char* fore;
    const char* back;
  } cases[] = {
      {"AREA WINDOW", "LGREY", "BLACK"},       {"AREA BORDER", "LBLUE", "BLACK"},
      {"AREA TITLE", "YELLOW", "BLACK"},       {"AREA SELECTOR", "WHITE", "BLUE"},
      {"AREA HIGHLIGHT", "WHITE", "BLACK"},    {"STATUS WINDOW", "WHITE", "BLUE"},
      {"BACKGROUND WINDOW", "WHITE", "BLACK"}, {"BRAG WINDOW", "WHITE", "BLACK"},
      {"BRAG BORDER", "YELLOW", "BLACK"},      {"BRAG TITLE", "YELLOW", "BLACK"},
      {"BRAG HIGHLIGHT", "LRED", "BLACK"},     {"BRAG BLOCK", "LBLUE", "BLACK"},
      {"HEADER EDIT", "WHITE", "BLACK"},       {"HEADER WINDOW", "LGREY", "BLACK"},
      {"HEADER BORDER", "LBLUE", "BLACK"},     {"HEADER TITLE", "YELLOW", "BLACK"},
      {"HEADER INPUT", "WHITE", "BLACK"},      {"HEADER HIGHLIGHT", "WHITE", "BLACK"},
      {"READER WINDOW", "WHITE", "BLACK"},     {"READER BORDER", "WHITE", "BLACK"},
      {"READER QUOTE", "YELLOW", "BLACK"},     {"READER CURSOR", "WHITE", "BLACK"},
      {"READER KLUDHIDD", "DGREY", "BLACK"},   {"READER TEARORIG", "WHITE", "BLACK"},
      {"READER BLOCK", "WHITE", "BLACK"},      {"ASK WINDOW", "LGREY", "BLACK"},
      {"ASK BORDER", "LRED", "BLACK"},         {"ASK TITLE", "YELLOW", "BLACK"},
      {"ASK SELECTOR", "WHITE", "BLUE"},       {"ASK HIGHLIGHT", "WHITE", "BLACK"},
      {"ASK NOSELECT", "WHITE", "BLACK"},      {"MENU WINDOW", "LGREY", "BLACK"},
      {"MENU BORDER", "LRED", "BLACK"},        {"MENU TITLE", "YELLOW", "BLACK"},
      {"MENU SELECTOR", "WHITE", "BLUE"},      {"MENU HIGHLIGHT", "WHITE", "BLACK"},
      {"MENU NOSELECT", "WHITE", "BLACK"},     {"HELP WINDOW", "LGREY", "BLACK"},
      {"HELP BORDER", "YELLOW", "BLACK"},      {"HELP SELECTOR", "WHITE", "BLACK"},
      {"HELP HIGHLIGHT", "WHITE", "BLACK"},    {"INFO WINDOW", "WHITE", "BLACK"},
      {"INFO BORDER", "LRED", "BLACK"},        {"SHADOW", "DGREY", "BLACK"},
      {"INFO TITLE", "YELLOW", "BLACK"},
  };
  for (const auto& c : cases) {
    // The lookup gives an optional, and the ASSERT leaves the test on a miss, so the index is
    // never taken from an empty result. The keyword streamed into each check tells which row
    // failed.
    auto i = ElementIndex(c.keyword);
    ASSERT_TRUE(i) << c.keyword;
    const ColorEntry& e = Program().Colors[*i];
    EXPECT_EQ(ColorNames[e.Foreground], c.fore) << c.keyword;
    EXPECT_EQ(ColorNames[e.Background], c.back) << c.keyword;
    EXPECT_EQ(e.Blink, 0) << c.keyword;
  }
  // Catches a row dropped from or added to the table, which the loop alone would not notice.
  EXPECT_EQ(std::size(cases), 45u);
  for (const char* btype : {"AREA BTYPE", "BRAG BTYPE", "HEADER BTYPE", "READER BTYPE", "ASK BTYPE", "HELP BTYPE",
                            "INFO BTYPE", "MENU BTYPE"}) {
    // Border types hold no colours, so their entries must equal a default-made ColorEntry instead
    // of a named colour pair.
    auto i = ElementIndex(btype);
    ASSERT_TRUE(i) << btype;
    EXPECT_TRUE(IsBorderTypeElement(*i)) << btype;
    EXPECT_EQ(Program().Colors[*i], ColorEntry{}) << btype;
  }
  // The attribute is the foreground plus 16 times the background: WHITE on BLUE is 15 + 1 * 16 =
  // 31, or 0x1F. These calls name no set and so read the program's own colours.
  EXPECT_EQ(EntryAttr(AREA_SELECTOR), 0x1F);
  EXPECT_EQ(EntryAttr(SHADOW), 0x08);
  EXPECT_EQ(EntryAttr(MENU_WINDOW), 0x07);
  EXPECT_EQ(EntryAttr(MENU_BORDER), 0x0C);
}

// The parts are added, not or-ed, and only the low byte is kept. For {15, 14, 1} that is 15 + 224
// + 128 = 367, which leaves 0x6F, where or-ing would give 0xFF.
TEST(ColorSet, AttributeRule) {
  struct Case {
    ColorEntry entry;
    uint8_t attr;
  } cases[] = {
      {{15, 7, 0}, 0x7F},  {{15, 7, 1}, 0xFF},   // WHITE ON LGREY, with and without blink
      {{15, 14, 0}, 0xEF}, {{15, 14, 1}, 0x6F},  // a background of 8..15 adds into bit 7
      {{7, 0, 0}, 0x07},   {{9, 1, 1}, 0x99},
  };
  for (const auto& c : cases) EXPECT_EQ(PackEntry(c.entry), c.attr);
}

// A keyword must match exactly: a doubled blank or lower case finds nothing.
TEST(ColorSet, KeywordLookups) {
  EXPECT_EQ(ElementIndex("SHADOW"), 51);
  EXPECT_EQ(ElementIndex("AREA WINDOW"), 1);
  EXPECT_EQ(ElementIndex("INFO TITLE"), 53);
  EXPECT_FALSE(ElementIndex("AREA  WINDOW"));
  EXPECT_FALSE(ElementIndex("area window"));
  for (int i = 1; i <= kElementCount; ++i) {
    bool endsInBtype = ElementKeyword(i).ends_with("BTYPE");
    EXPECT_EQ(IsBorderTypeElement(i), endsInBtype) << i;
    EXPECT_LE(ElementKeyword(i).size(), 25u);
  }
  EXPECT_TRUE(IsBorderTypeElement(52));
  // Indices start at 1, so 0 lies outside just as -1 and one past the last do; they get false and
  // an empty keyword.
  for (int outside : {0, -1, kAllElementCount + 1}) {
    EXPECT_FALSE(IsBorderTypeElement(outside)) << outside;
    EXPECT_EQ(ElementKeyword(outside), "") << outside;
  }
  // GoldED+'s own elements: every keyword found again, none a border type.
  EXPECT_EQ(ElementIndex("AREA PAGEBAR"), 54);
  EXPECT_EQ(ElementIndex("MENU PAGEBAR"), 88);
  EXPECT_FALSE(ElementIndex("READER QUOTE1"));
  EXPECT_FALSE(ElementIndex("STYLECODE ALL"));
  // The round trip also proves the keywords distinct: if two elements shared one, the lookup could
  // return only one index and the other would fail here.
  for (int i = 1; i <= kAllElementCount; ++i) EXPECT_EQ(ElementIndex(ElementKeyword(i)), i) << i;
  for (int i = kFirstPlusElement; i <= kAllElementCount; ++i) EXPECT_FALSE(IsBorderTypeElement(i)) << i;
}

// What a not-set element shows, and what a parent's line does to its children.
TEST(ColorSet, NotSetElementsShowTheirParentOrGoldedPlusOwnColours) {
  ColorSet set;
  SetDefaultColors(set);
  EXPECT_FALSE(set.AnyOwn());
  struct Case {
    int element;
    ColorEntry shown;
  };
  // Written directly into the entry, not through SetOwn. The tagline has no value of its own and
  // must follow this change, blink included.
  set[READER_WINDOW] = {YELLOW, BLUE, 1};
  const Case cases[] = {
      {READER_TAGLINE, {YELLOW, BLUE, 1}},   // READER WINDOW's, blink too
      {STYLECODE_RBIU, {YELLOW, BLUE, 1}},   //
      {AREA_PAGEBAR, {LBLUE, BLACK, 0}},     // AREA BORDER's default
      {HEADER_LOCATION, {LGREY, BLACK, 0}},  // GoldED+'s own
      {READER_HIGHLIGHT, {BLUE, LGREY, 0}},  //
      {MENU_UNSENTHIGH, {LRED, BLACK, 0}},   //
      {READER_WINDOW, {YELLOW, BLUE, 1}},    // a DOS element shows its entry
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownEntry(set, c.element), c.shown) << ElementKeyword(c.element);
    EXPECT_EQ(EntryAttr(set, c.element), PackEntry(c.shown)) << ElementKeyword(c.element);
  }
  // One child of READER WINDOW, one element without a parent and one child of another parent, so
  // that the unsetting below can be seen to touch the first alone.
  set.SetOwn(READER_TAGLINE, {LRED, BLACK, 0});
  set.SetOwn(HEADER_LOCATION, {CYAN, BLACK, 0});
  set.SetOwn(HEADER_FROM, {GREEN, BLACK, 0});
  EXPECT_EQ(ShownEntry(set, READER_TAGLINE), (ColorEntry{LRED, BLACK, 0}));
  EXPECT_TRUE(set.IsSet(READER_TAGLINE));
  UnsetChildrenOf(set, READER_WINDOW);
  EXPECT_FALSE(set.IsSet(READER_TAGLINE));
  EXPECT_EQ(ShownEntry(set, READER_TAGLINE), (ColorEntry{YELLOW, BLUE, 1}));
  EXPECT_TRUE(set.IsSet(HEADER_FROM)) << "another parent's child keeps its value";
  EXPECT_TRUE(set.IsSet(HEADER_LOCATION));
  // AnyOwn turns false only once the last two own values are gone as well.
  set.Unset(HEADER_LOCATION);
  set.Unset(HEADER_FROM);
  EXPECT_FALSE(set.AnyOwn());
}

// A slot's extension record: 35 packed attributes, then the own flags.
TEST(ColorSet, ExtensionRecordKeepsOwnValuesAndFlags) {
  // An element's place k is its index less kFirstPlusElement, and its flag is bit k % 8 of flag
  // byte k / 8. MENU PAGEBAR is 88 - 54 = 34, hence byte 4, bit 2.
  ColorSet set;
  SetDefaultColors(set);
  set.SetOwn(AREA_PAGEBAR, {WHITE, RED, 1});       // k = 0: flag byte 0, bit 0
  set.SetOwn(STYLECODE_BIU, {CYAN, BLACK, 0});     // k = 21: flag byte 2, bit 5
  set.SetOwn(MENU_PAGEBAR, {YELLOW, MAGENTA, 0});  // k = 34: flag byte 4, bit 2
  StoredConfig slot;
  // A non-zero filler shows whether packing writes every byte checked below, zeros for not-set
  // elements included.
  slot.plus.fill(0xEE);
  PackPlusRecord(set, slot);
  // WHITE on RED with blink: 15 + 4 * 16 + 128 = 0xCF.
  EXPECT_EQ(slot.plus[0], 0x80 | 0x40 | 0x0F);
  EXPECT_EQ(slot.plus[21], 0x03);
  EXPECT_EQ(slot.plus[34], 0x5E);
  EXPECT_EQ(slot.plus[1], 0) << "a not-set element's byte is 0";
  const uint8_t flags[] = {0x01, 0x00, 0x20, 0x00, 0x04};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(slot.plus[kPlusFlagsByte + i], flags[i]) << i;

  ColorSet back;
  SetDefaultColors(back);
  back.SetOwn(READER_URL, {RED, BLACK, 0});  // not in the record: not set after it
  // Applying replaces the set's own values instead of merging into them, so READER URL must come
  // out not set.
  ApplyPlusRecord(slot, back);
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) {
    EXPECT_EQ(back.IsSet(e), set.IsSet(e)) << ElementKeyword(e);
    EXPECT_EQ(ShownEntry(back, e), ShownEntry(set, e)) << ElementKeyword(e);
  }
  // Bits 3..7 of the last flag byte mean nothing.
  slot.plus[kPlusFlagsByte + 4] = 0xF8 | 0x04;
  // Those bits would stand for k = 35 to 39, past the last element; bit 2 stays on for MENU
  // PAGEBAR, so the result must equal the packed set.
  ApplyPlusRecord(slot, back);
  EXPECT_EQ(back.own, set.own);
}

// The blank at the end belongs to the label in both forms.
TEST(ColorSet, EditorLabelsAreTheKeywords) {
  EXPECT_EQ(kColonLabel<AREA_WINDOW>, "AREA WINDOW: ");
  EXPECT_EQ(kColonLabel<SHADOW>, "SHADOW: ");
  EXPECT_EQ(kColonLabel<INFO_TITLE>, "INFO TITLE: ");
  EXPECT_EQ(kBlankLabel<HELP_BORDER>, "HELP BORDER ");
  EXPECT_EQ(kBlankLabel<MENU_HIGHLIGHT>, "MENU HIGHLIGHT ");
}

// Byte 0 holds the length and the name starts at byte 1, so 45 characters end at byte 45. The 0x55
// filler in byte 46 shows that a 50-character name does not run past its field.
TEST(ColorSet, StoredNameIsCutAndKeepsTheRest) {
  StoredConfig slot;
  slot.bytes.fill(0x55);
  slot.SetName(std::string(50, 'x'));
  EXPECT_EQ(slot.NameLength(), 45);
  EXPECT_EQ(slot.bytes[45], 'x');
  EXPECT_EQ(slot.bytes[46], 0x55);
  slot.SetName("ab");
  EXPECT_EQ(slot.Name(), "ab");
  EXPECT_EQ(slot.bytes[3], 'x');  // the bytes after the name keep what they held
  slot.bytes[0] = 200;            // a length above 45 counts as 45
  EXPECT_EQ(slot.NameLength(), 45);
}

// The reset comes first because the description is shared program state that another test may have
// changed.
TEST(ColorSet, DescriptionKeepsEightyCharacters) {
  ResetProgramState();
  EXPECT_EQ(Program().Description, "NONE");
  SetDescription(std::string(90, 'd'));
  EXPECT_EQ(Program().Description, std::string(80, 'd'));
}

}  // namespace
}  // namespace tintmill
