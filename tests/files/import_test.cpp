// The import of GoldED colour sets into stored slots: its command line, the
// names, where each set goes, what is stored for the fixtures (colour sets
// as sysops write them), the failures, and the built program run without a
// terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/colorfile_reader.h"
#include "files/fatal_io.h"
#include "files/import.h"
#include "files/stored_configs.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/state.h"
#include "support/fixture.h"
#include "support/held_lock.h"
#include "support/run_program.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ProgramRun;
using testing::ScratchDir;
namespace fs = std::filesystem;

const std::string kFixtures = std::string(TINTMILL_SOURCE_DIR) + "/tests/files/fixtures/";

// What the command line's table leaves to the import.
TEST(ImportCommandLine, OneFileAtLeastAndNameWithOneOnly) {
  struct Case {
    ImportRequest request;
    std::string error;  // "" when the request is good
  };
  const Case cases[] = {
      {{{"a.cfg"}, 0, {}}, ""},
      {{{"a.cfg", "b.cfg"}, 20, {}}, ""},
      {{{"a.cfg"}, 0, "--slot"}, ""},
      {{{}, 3, {}}, "--import needs a FILE"},
      {{{"a.cfg", "b.cfg"}, 0, "two"}, "--name is allowed with one FILE only"},
      {{{"a.cfg"}, 0, ""}, "--name needs a NAME that is not empty"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(CheckImportRequest(c.request, error), c.error.empty()) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ImportNames, FromNameDescriptionOrFileName) {
  struct Case {
    const char* what;
    std::string path, text;
    std::optional<std::string> name;
    std::string expected;
  };
  const Case cases[] = {
      {"NAME", "a.cfg", "; DESCRIPTION: Harbour\r\n", "Night", "Night"},
      {"NAME in code page 437", "a.cfg", "", "Grün Blå", "Gr\x81n Bl\x86"},
      {"NAME cut to 45", "a.cfg", "", std::string(50, 'x'), std::string(45, 'x')},
      {"description",
       "dir/a.cfg",
       "COLOR AREA WINDOW WHITE\r\n;   DESCRIPTION: Harbour Lights\r\n",
       {},
       "Harbour Lights"},
      {"description of a loaded slot",
       "a.cfg",
       "; DESCRIPTION: Harbour Lights (TINTMILL Configuration #12)\r\n",
       {},
       "Harbour Lights"},
      {"a suffix that is not the slot's",
       "a.cfg",
       "; DESCRIPTION: Night (TINTMILL Configuration #x)\n",
       {},
       "Night (TINTMILL Configuration #x)"},
      {"description in code page 437 stays", "a.cfg", "; DESCRIPTION: Gr\x81n\r\n", {}, "Gr\x81n"},
      {"description in UTF-8", "a.cfg", "; DESCRIPTION: Grün\n", {}, "Gr\x81n"},
      {"description cut to 45", "a.cfg", "; DESCRIPTION: " + std::string(60, 'd') + "\n", {}, std::string(45, 'd')},
      {"empty description: the file name", "sets/mono.cfg", "; DESCRIPTION:   \n", {}, "mono.cfg"},
      {"no description: the file name", "/x/y/golded.cfg", "COLOR AREA WINDOW WHITE\n", {}, "golded.cfg"},
      {"file name in code page 437", "Blå.cfg", "", {}, "Bl\x86.cfg"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImportedName(c.path, ColorFileDescription(c.text), c.name), c.expected) << c.what;
}

// The entries a fixture must give, by reasoning from the rules; every
// element not named keeps its built-in colours.
using Expected = std::map<int, ColorEntry>;

// harbour.cfg and the harbour_menus.inc it includes.
const Expected kHarbour = {
    {AREA_WINDOW, {7, 0, 0}},
    {AREA_BORDER, {9, 0, 0}},
    {AREA_TITLE, {14, 0, 0}},
    {AREA_SELECTOR, {15, 1, 0}},
    {AREA_HIGHLIGHT, {11, 0, 0}},
    {AREA_BTYPE, {2, 0, 0}},
    {STATUS_WINDOW, {0, 3, 0}},
    {BACKGROUND_WINDOW, {8, 0, 0}},
    {BRAG_WINDOW, {15, 0, 0}},  // no paper: the black of the line before
    {BRAG_BORDER, {10, 2, 0}},
    {BRAG_TITLE, {14, 2, 0}},
    {BRAG_HIGHLIGHT, {12, 2, 1}},
    {BRAG_BLOCK, {0, 7, 0}},
    {BRAG_BTYPE, {1, 0, 0}},
    {HEADER_WINDOW, {7, 1, 0}},
    {HEADER_BORDER, {11, 1, 0}},
    {HEADER_TITLE, {14, 1, 0}},
    {HEADER_INPUT, {0, 3, 0}},
    {HEADER_EDIT, {15, 3, 0}},
    {HEADER_HIGHLIGHT, {15, 3, 0}},
    {HEADER_BTYPE, {3, 0, 0}},
    {READER_WINDOW, {7, 0, 0}},  // the IF LINUX branch
    {READER_QUOTE, {10, 0, 0}},
    {READER_CURSOR, {0, 10, 0}},
    {READER_KLUDHIDD, {8, 0, 0}},
    {READER_TEARORIG, {13, 0, 0}},
    {READER_BLOCK, {14, 5, 0}},
    {READER_BORDER, {15, 1, 1}},  // BLINKING before the ink: the kinder reading
    {READER_BTYPE, {0, 0, 0}},
    {MENU_WINDOW, {15, 6, 0}},  // the brown of STYLE BOLD, an element the editor lacks
    {MENU_BORDER, {14, 6, 0}},
    {MENU_TITLE, {15, 6, 0}},
    {MENU_SELECTOR, {0, 7, 0}},
    {MENU_HIGHLIGHT, {14, 6, 0}},
    {MENU_NOSELECT, {8, 6, 0}},
    {MENU_BTYPE, {0, 0, 0}},
    {ASK_WINDOW, {0, 7, 0}},
    {ASK_BORDER, {4, 7, 0}},
    {ASK_TITLE, {1, 7, 0}},
    {ASK_SELECTOR, {15, 4, 0}},
    {ASK_HIGHLIGHT, {4, 4, 0}},
    {ASK_NOSELECT, {8, 7, 0}},
    {ASK_BTYPE, {2, 0, 0}},
    {HELP_WINDOW, {0, 3, 0}},  // the line between the IGNOREs is skipped
    {HELP_BORDER, {1, 3, 0}},
    {SHADOW, {8, 3, 0}},  // back in harbour.cfg, the cyan of the included file's last line
};

// mono.cfg and the sets/mono_help.inc it includes: the monochrome words.
const Expected kMono = {
    {AREA_WINDOW, {7, 0, 0}},     {AREA_BORDER, {7, 0, 0}},       {AREA_TITLE, {15, 0, 0}},
    {AREA_SELECTOR, {0, 7, 0}},   {AREA_HIGHLIGHT, {15, 0, 0}},   {AREA_BTYPE, {1, 0, 0}},
    {STATUS_WINDOW, {0, 7, 0}},   {BACKGROUND_WINDOW, {7, 0, 0}}, {BRAG_WINDOW, {7, 0, 0}},
    {BRAG_BORDER, {15, 0, 0}},    {BRAG_TITLE, {0, 7, 0}},        {BRAG_HIGHLIGHT, {15, 0, 1}},
    {BRAG_BLOCK, {0, 7, 0}},      {BRAG_BTYPE, {2, 0, 0}},        {HEADER_WINDOW, {7, 0, 0}},
    {HEADER_TITLE, {15, 0, 0}},   {HEADER_INPUT, {0, 7, 0}},      {HEADER_EDIT, {1, 0, 0}},
    {READER_WINDOW, {7, 0, 0}},   {READER_QUOTE, {15, 0, 0}},     {READER_CURSOR, {0, 7, 0}},
    {READER_KLUDHIDD, {1, 0, 0}}, {READER_BLOCK, {7, 7, 0}},      {MENU_WINDOW, {7, 0, 0}},
    {MENU_SELECTOR, {15, 0, 0}},  // a REVERSE paper is 0x700: nothing of it in 8 bits
    {MENU_TITLE, {0, 15, 0}},     {MENU_BTYPE, {3, 0, 0}},        {MENU_BORDER, {15, 0, 0}},  // the ELIF LINUX branch
    {HELP_WINDOW, {7, 0, 0}},     {HELP_BORDER, {7, 0, 0}},       {HELP_SELECTOR, {0, 7, 0}},
    {HELP_HIGHLIGHT, {15, 7, 0}}, {HELP_BTYPE, {0, 0, 0}},        {INFO_WINDOW, {1, 7, 0}},
    {INFO_TITLE, {15, 1, 0}},     {INFO_BORDER, {7, 0, 1}},       {INFO_BTYPE, {2, 0, 0}},
    {SHADOW, {0, 0, 0}},
};

// The packed attribute of each element the fixture should leave.
std::vector<uint8_t> ExpectedAttrs(const Expected& expected) {
  ColorSet set;
  SetDefaultColors(set);
  for (const auto& [element, entry] : expected) set[element] = entry;
  std::vector<uint8_t> attrs;
  for (int i = 1; i <= kElementCount; ++i) attrs.push_back(PackEntry(set[i]));
  return attrs;
}

std::vector<uint8_t> SlotAttrs(const StoredConfig& slot) {
  std::vector<uint8_t> attrs;
  for (int i = 1; i <= kElementCount; ++i) attrs.push_back(slot.Attr(i));
  return attrs;
}

class ImportTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Program().ProgramDir = dir.Path();
  }
  StoredConfigs StoredOnDisk() {
    StoredConfigs slots{};
    EXPECT_TRUE(UnpackStoredConfigs(dir.Read("Tintmill.Res"), slots));
    return slots;
  }
  // Runs the import; the exit code, and what it wrote to standard output and error.
  int Import(const ImportRequest& request, std::string* out = nullptr, std::string* err = nullptr) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int code = ImportColorFiles(request);
    std::string o = ::testing::internal::GetCapturedStdout(), e = ::testing::internal::GetCapturedStderr();
    if (out) *out = o;
    if (err) *err = e;
    return code;
  }
  ScratchDir dir;
};

TEST_F(ImportTest, FixturesElementByElement) {
  // Each fixture read on its own, as the editor would read it as its colour file.
  for (const auto& [file, expected] : {std::pair{"harbour.cfg", &kHarbour}, std::pair{"mono.cfg", &kMono}}) {
    ColorSet set;
    SetDefaultColors(set);
    ColorFileReading r = ReadColorFileAt(kFixtures + file, set);
    ASSERT_EQ(r.error, 0) << file;
    ColorSet want;
    SetDefaultColors(want);
    for (const auto& [element, entry] : *expected) want[element] = entry;
    for (int i = 1; i <= kElementCount; ++i) EXPECT_EQ(set[i], want[i]) << file << ": " << ElementKeyword(i);
    EXPECT_EQ(r.elementsSet, static_cast<int>(expected->size())) << file;
  }

  std::string out, err;
  ASSERT_EQ(Import({{kFixtures + "harbour.cfg", kFixtures + "mono.cfg"}, 0, {}}, &out, &err), 0) << err;
  StoredConfigs slots = StoredOnDisk();
  EXPECT_EQ(slots[1].Name(), "Harbour Lights");
  EXPECT_EQ(SlotAttrs(slots[1]), ExpectedAttrs(kHarbour));
  EXPECT_EQ(slots[2].Name(), "mono.cfg");
  EXPECT_EQ(SlotAttrs(slots[2]), ExpectedAttrs(kMono));
  for (int k = 3; k <= kSlotCount; ++k) EXPECT_TRUE(slots[static_cast<size_t>(k)].IsFree()) << k;
  EXPECT_EQ(Program().Stored[1].bytes, slots[1].bytes);
  EXPECT_EQ(out, "TINTMILL: " + kFixtures +
                     "harbour.cfg stored in slot 1 as \"Harbour Lights\" (46 elements set)\n"
                     "TINTMILL: " +
                     kFixtures + "mono.cfg stored in slot 2 as \"mono.cfg\" (38 elements set)\n");
  // The include that is gone is reported; the one in the false IF branch is not.
  EXPECT_EQ(err, "TINTMILL: INCLUDE " + kFixtures + "mono_extra.cfg skipped: " + ReasonOf(ENOENT) + "\n");
  EXPECT_EQ(*os::ModeOf(dir.Path() + "Tintmill.Res"), 0600u);
}

// GoldED+'s own elements as the file gives them: the slot's extension
// record holds the own values the reading ends with, and the count says how
// many elements have a value from the file.
TEST_F(ImportTest, TheRecordKeepsGoldedPlusOwnValues) {
  std::string file = dir.Write("plus.cfg",
                               "COLOR READER TAGLINE LGREEN ON BLACK ; taken back by READER WINDOW below\n"
                               "COLOR READER WINDOW WHITE ON BLUE\n"
                               "COLOR STYLECODE B YELLOW ON BLUE\n"
                               "COLOR READER QUOTE1 LRED ON BLACK\n"
                               "COLOR MENU UNREAD LGREEN ON BLACK BLINKING\n"
                               "COLOR BACKGROUND BORDER RED ON RED\n");
  std::string out, err;
  ASSERT_EQ(Import({{file}, 4, {}}, &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_EQ(out, "TINTMILL: " + file + " stored in slot 4 as \"plus.cfg\" (4 elements set)\n");
  ColorSet want;
  SetDefaultColors(want);
  want.SetOwn(STYLECODE_B, {YELLOW, BLUE, 0});
  want.SetOwn(READER_QUOTE2, {YELLOW, BLACK, 0});  // READER QUOTE's colours before QUOTE1
  want.SetOwn(MENU_UNREAD, {LGREEN, BLACK, 1});
  StoredConfig record;
  PackPlusRecord(want, record);
  EXPECT_EQ(Program().Stored[4].plus, record.plus);
  EXPECT_EQ(Program().Stored[4].Attr(READER_WINDOW), PackEntry({WHITE, BLUE, 0}));
  EXPECT_EQ(Program().Stored[4].Attr(READER_QUOTE), PackEntry({LRED, BLACK, 0}));
}

// Slots 1..20 named where given, the rest free.
std::string RecordFile(const std::map<int, std::string>& named) {
  StoredConfigs slots{};
  for (const auto& [k, name] : named) {
    slots[static_cast<size_t>(k)].SetName(name);
    for (int i = 1; i <= kElementCount; ++i) slots[static_cast<size_t>(k)].Attr(i) = 0x1E;
  }
  return PackStoredConfigs(slots);
}

TEST_F(ImportTest, WhereEachSetGoes) {
  std::string a = dir.Write("a.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
  std::string b = dir.Write("b.cfg", "COLOR AREA WINDOW RED ON BLUE\n");
  std::string c = dir.Write("c.cfg", "COLOR AREA WINDOW GREEN ON BLUE\n");
  std::map<int, std::string> twenty;
  for (int k = 1; k <= kSlotCount; ++k) twenty[k] = "set " + std::to_string(k);
  // All twenty taken but the freed ones, then the stored ones over them.
  auto twentyWith = [&](std::vector<int> freed, std::map<int, std::string> stored = {}) {
    auto m = twenty;
    for (int k : freed) m.erase(k);
    for (const auto& [k, name] : stored) m[k] = name;
    return m;
  };
  struct Case {
    const char* what;
    std::map<int, std::string> before;
    ImportRequest request;
    int code;
    std::map<int, std::string> after;  // the named slots afterwards
  };
  const Case cases[] = {
      {"first free slots, in order",
       {{1, "one"}, {3, "three"}},
       {{a, b, c}, 0, {}},
       0,
       {{1, "one"}, {2, "a.cfg"}, {3, "three"}, {4, "b.cfg"}, {5, "c.cfg"}}},
      {"slot N overwritten, the next free after it",
       {{3, "three"}, {4, "four"}},
       {{a, b}, 3, {}},
       0,
       {{3, "a.cfg"}, {4, "four"}, {5, "b.cfg"}}},
      {"free slots before N are not used", {}, {{a, b}, 7, {}}, 0, {{7, "a.cfg"}, {8, "b.cfg"}}},
      {"NAME", {}, {{a}, 2, "Night"}, 0, {{2, "Night"}}},
      {"past slot 20 on from slot 1",
       {{20, "last"}},
       {{a, b, c}, 18, {}},
       0,
       {{1, "c.cfg"}, {18, "a.cfg"}, {19, "b.cfg"}, {20, "last"}}},
      {"slot 20, then slot 1", {}, {{a, b}, 20, {}}, 0, {{1, "b.cfg"}, {20, "a.cfg"}}},
      {"after the wrap, taken slots skipped up to the one free",
       twentyWith({4, 17}),
       {{a, b, c}, 19, {}},
       0,
       twentyWith({}, {{19, "a.cfg"}, {4, "b.cfg"}, {17, "c.cfg"}})},
      {"no slot free but N itself", twentyWith({9}), {{a, b}, 9, {}}, 73, twentyWith({}, {{9, "a.cfg"}})},
      {"no free slot at all", twenty, {{a}, 0, {}}, 73, twenty},
      {"the first free from 1 without --slot, around 20",
       twentyWith({2, 20}),
       {{a, b, c}, 0, {}},
       73,
       twentyWith({}, {{2, "a.cfg"}, {20, "b.cfg"}})},
      {"slot N even when all are taken",
       twenty,
       {{a}, 5, {}},
       0,
       [&] {
         auto m = twenty;
         m[5] = "a.cfg";
         return m;
       }()},
  };
  for (const Case& cs : cases) {
    dir.Write("Tintmill.Res", RecordFile(cs.before));
    std::string err;
    EXPECT_EQ(Import(cs.request, nullptr, &err), cs.code) << cs.what;
    StoredConfigs slots = StoredOnDisk();
    std::map<int, std::string> named;
    for (int k = 1; k <= kSlotCount; ++k)
      if (!slots[static_cast<size_t>(k)].IsFree()) named[k] = slots[static_cast<size_t>(k)].Name();
    EXPECT_EQ(named, cs.after) << cs.what;
    if (cs.code == 73) {
      EXPECT_NE(err.find("no free slot"), std::string::npos) << err;
      // It says how to make room, in the one line of each refused FILE.
      EXPECT_NE(err.find("; free one with tintmill --remove N, or replace one with --slot N\n"), std::string::npos)
          << err;
      EXPECT_EQ(err.find("nothing stored for it"), std::string::npos) << err;
    }
  }
}

// An imported set replaces its slot's extension record with its own values
// of elements 54..88 (a file of the 53 has none: the slot's former ones go)
// and keeps every other slot's record; an older file of only the 20 DOS
// records gets a valid extension, its other DOS records byte for byte, but
// only from an import that stores a set.
TEST_F(ImportTest, AnImportWritesItsSlotsExtensionRecordAndKeepsTheOthers) {
  std::string a = dir.Write("a.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
  StoredConfigs before{};
  ASSERT_TRUE(UnpackStoredConfigs(RecordFile({{3, "three"}, {4, "four"}}), before));
  for (int k : {3, 4}) {
    before[static_cast<size_t>(k)].PlusAttr(READER_TAGLINE) = static_cast<uint8_t>(0x10 + k);
    before[static_cast<size_t>(k)].SetPlusOwn(READER_TAGLINE, true);
  }
  struct Case {
    const char* what;
    std::string file;
    bool extension;  // slot 4's record is in it
  } cases[] = {
      {"a file with the extension", PackStoredConfigs(before), true},
      {"an older file of 1,980 bytes", PackStoredConfigs(before).substr(0, 1980), false},
  };
  const std::array<uint8_t, kPlusRecordSize> none{};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("Tintmill.Res", c.file);
    ASSERT_EQ(Import({{a}, 3, {}}), 0);
    std::string after = dir.Read("Tintmill.Res");
    ASSERT_EQ(after.size(), 2784u);
    EXPECT_TRUE(HasPlusExtension(after));
    EXPECT_EQ(after.substr(0, 198), c.file.substr(0, 198));
    EXPECT_EQ(after.substr(297, 1980 - 297), c.file.substr(297, 1980 - 297)) << "the other DOS records";
    StoredConfigs slots = StoredOnDisk();
    EXPECT_EQ(slots[3].Name(), "a.cfg");
    EXPECT_EQ(slots[3].plus, none) << "none of 54..88 of its own";
    for (int k = 1; k <= kSlotCount; ++k) {
      if (k == 3) continue;
      const bool kept = k == 4 && c.extension;
      EXPECT_EQ(slots[static_cast<size_t>(k)].PlusOwn(READER_TAGLINE), kept) << k;
      EXPECT_EQ(slots[static_cast<size_t>(k)].plus, kept ? before[4].plus : none) << k;
    }
  }
  // An import that stores nothing (no free slot) leaves an older file as it is.
  std::map<int, std::string> twenty;
  for (int k = 1; k <= kSlotCount; ++k) twenty[k] = "set " + std::to_string(k);
  const std::string full = RecordFile(twenty).substr(0, 1980);
  dir.Write("Tintmill.Res", full);
  EXPECT_EQ(Import({{a}, 0, {}}), 73);
  EXPECT_EQ(dir.Read("Tintmill.Res"), full);
}

TEST_F(ImportTest, FilesThatCannotBeImported) {
  std::string good = dir.Write("good.cfg", "COLOR MENU WINDOW YELLOW ON BLUE\n");
  std::string none = dir.Write("none.cfg", "; only comments\nCOLOR NOSUCH WINDOW WHITE ON BLUE\nCOLOR AREA\n");
  std::string ifOff = dir.Write("dos.cfg", "IF DOS\nCOLOR AREA WINDOW WHITE ON BLUE\nENDIF\n");
  ASSERT_EQ(::mkfifo((dir.Path() + "fifo").c_str(), 0644), 0);
  fs::create_directory(dir.Path() + "subdir");
  struct Case {
    std::string file;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {none, 65, none + " holds no COLOR line of the editor's elements"},
      {ifOff, 65, ifOff + " holds no COLOR line of the editor's elements"},
      {dir.Path() + "missing.cfg", 2, dir.Path() + "missing.cfg not found"},
      {good + "/x", 3, good + "/x could not be read: " + ReasonOf(ENOTDIR)},
      {dir.Path() + "fifo", 5, dir.Path() + "fifo is not a regular file"},
      {dir.Path() + "subdir", 5, dir.Path() + "subdir is not a regular file"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(Import({{c.file}, 0, {}}, nullptr, &err), c.code) << c.file;
    EXPECT_EQ(err, "TINTMILL: " + c.message + "; nothing stored for it\n");
    EXPECT_FALSE(dir.Exists("Tintmill.Res")) << "nothing to store, nothing written: " << c.file;
  }
  // The files that can be imported are stored; the code is the first failure's.
  std::string out;
  EXPECT_EQ(Import({{none, good, dir.Path() + "fifo", good}, 0, {}}, &out), 65);
  StoredConfigs slots = StoredOnDisk();
  EXPECT_EQ(slots[1].Name(), "good.cfg");
  EXPECT_EQ(slots[1].Attr(MENU_WINDOW), 0x1E);
  EXPECT_EQ(slots[2].Name(), "good.cfg");
  EXPECT_TRUE(slots[3].IsFree());
  EXPECT_EQ(out, "TINTMILL: " + good +
                     " stored in slot 1 as \"good.cfg\" (1 element set)\n"
                     "TINTMILL: " +
                     good + " stored in slot 2 as \"good.cfg\" (1 element set)\n");
}

// Another session holds Tintmill.Res for the whole wait: "PATH is in use by
// another TINTMILL", exit 5, the file as it was.
TEST_F(ImportTest, TintmillResInUseEndsWithFive) {
  std::string a = dir.Write("a.cfg", "COLOR AREA WINDOW WHITE ON BLUE\n");
  dir.Write("Tintmill.Res", RecordFile({{3, "three"}}));
  testing::ShortLockWait wait;
  testing::HeldDirLock lock(dir.Path());
  ASSERT_TRUE(lock.Held());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  int code = ExitCodeOf([&] { ImportColorFiles({{a}, 0, {}}); });
  std::string out = ::testing::internal::GetCapturedStdout(), err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 5);
  EXPECT_EQ(err, dir.Path() + "Tintmill.Res is in use by another TINTMILL\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(dir.Read("Tintmill.Res"), RecordFile({{3, "three"}}));
}

// ---- the built program ----------------------------------------------------

// Runs the program in dir with TINTMILL_HOME=home, no terminal anywhere.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                      const std::string& home) {
  return testing::RunProgram(args,
                             {.program = program, .dir = dir, .home = home, .homeAsHome = false, .stdoutPath = ""});
}

TEST(ImportProgram, RunsWithoutTerminalOrGoldedConfiguration) {
  ScratchDir root;
  std::string home = root.Path() + "prog/";
  fs::create_directories(home);
  fs::copy_file(TINTMILL_BINARY, home + "tintmill");
  std::string program = home + "tintmill";
  fs::copy_file(kFixtures + "harbour.cfg", root.Path() + "harbour.cfg");
  fs::copy_file(kFixtures + "harbour_menus.inc", root.Path() + "harbour_menus.inc");

  // Relative FILE paths are taken from where the program was started.
  ProgramRun run = RunProgram(program, {"--import", "harbour.cfg", "--slot", "4"}, root.Path(), home);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "TINTMILL: harbour.cfg stored in slot 4 as \"Harbour Lights\" (46 elements set)\n");
  EXPECT_EQ(run.err, "");
  StoredConfigs slots{};
  ASSERT_TRUE(UnpackStoredConfigs(root.Read("prog/Tintmill.Res"), slots));
  EXPECT_EQ(SlotAttrs(slots[4]), ExpectedAttrs(kHarbour));
  EXPECT_FALSE(root.Exists("Tintmill.Res"));

  struct Usage {
    std::vector<std::string> args;
    std::string message;
  };
  const Usage usage[] = {
      {{"--import"}, "--import needs a FILE"},
      {{"--import", "harbour.cfg", "--slot", "21"}, "--slot takes one number from 1 to 20, not '21'"},
      {{"--import", "harbour.cfg", "--slot", "-1"}, "--slot takes one number from 1 to 20, not '-1'"},
      {{"--import", "a", "b", "--name", "x"}, "--name is allowed with one FILE only"},
      {{"--import", "harbour.cfg", "-q"}, "unrecognized option '-q'"},
      {{"--import", "harbour.cfg", "--name"}, "option '--name' needs an argument (NAME)"},
      {{"--name", "x", "harbour.cfg"}, "option '--name' is only for --import"},
  };
  for (const Usage& u : usage) {
    run = RunProgram(program, u.args, root.Path(), home);
    EXPECT_EQ(run.code, 64) << u.message;
    EXPECT_EQ(run.err, "tintmill: " + u.message + "\nTry 'tintmill --help'.\n");
    EXPECT_EQ(run.out, "");
  }
  run = RunProgram(program, {"--import", "missing.cfg"}, root.Path(), home);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "TINTMILL: missing.cfg not found; nothing stored for it\n");

  run = RunProgram(program, {"--help"}, root.Path(), home);
  EXPECT_NE(run.out.find("tintmill --import FILE... [--slot N] [--name NAME]"), std::string::npos);
}

// Two sets imported, then CHOOSE with only those slots: each Tintmill.Cfg it
// writes shows, element for element, the attributes the reader made of the
// file that set came from.
TEST(ImportProgram, ChoosePicksAnImportedSetAsItWasRead) {
  ScratchDir root;
  std::string home = root.Path() + "prog/";
  std::string golded = root.Path() + "golded/";
  fs::create_directories(home);
  fs::create_directories(golded);
  fs::copy_file(TINTMILL_BINARY, home + "tintmill");
  fs::copy_file(std::string(TINTMILL_SOURCE_DIR) + "/demo/golded.cfg", golded + "golded.cfg");
  std::string program = home + "tintmill";
  fs::create_directories(root.Path() + "sets/sets");
  for (const char* f : {"harbour.cfg", "harbour_menus.inc", "mono.cfg", "sets/mono_help.inc"})
    fs::copy_file(kFixtures + f, root.Path() + "sets/" + f);

  ProgramRun run = RunProgram(program, {"--import", "sets/harbour.cfg", "sets/mono.cfg"}, root.Path(), home);
  ASSERT_EQ(run.code, 0) << run.err;

  std::map<std::string, ColorSet> read;  // by the description CHOOSE writes
  for (const auto& [file, description] : {std::pair{"harbour.cfg", "Harbour Lights (TINTMILL Configuration #1)"},
                                          std::pair{"mono.cfg", "mono.cfg (TINTMILL Configuration #2)"}}) {
    SetDefaultColors(read[description]);
    ASSERT_EQ(ReadColorFileAt(root.Path() + "sets/" + file, read[description]).error, 0);
  }
  std::set<std::string> seen;
  for (int i = 0; i < 60 && seen.size() < 2; ++i) {
    run = RunProgram(program, {golded, "CHOOSE"}, root.Path(), home);
    ASSERT_EQ(run.code, 0) << run.err;
    std::string text = root.Read("prog/Tintmill.Cfg");
    std::optional<std::string> description = ColorFileDescription(text);
    ASSERT_TRUE(description && read.count(*description)) << text;
    seen.insert(*description);
    ColorSet chosen;
    SetDefaultColors(chosen);
    ApplyColorText(text, chosen);
    for (int e = 1; e <= kElementCount; ++e)
      EXPECT_EQ(EntryAttr(chosen, e), EntryAttr(read[*description], e)) << *description << ": " << ElementKeyword(e);
  }
  EXPECT_EQ(seen.size(), 2u) << "CHOOSE never picked one of the two sets";
}

}  // namespace
}  // namespace tintmill
