// The stored configurations: the record file's creation, reading and
// writing (the DOS records and the extension after them), its failures,
// and the packing and unpacking of a slot.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "files/stored_configs.h"
#include "model/colorset.h"
#include "os/files.h"
#include "program/state.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "support/held_lock.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

// A record file of n records: record k named "set k" with all attributes k.
std::string Records(int n) {
  std::string bytes;
  for (int k = 1; k <= n; ++k) {
    std::string record(99, '\0');
    std::string name = "set " + std::to_string(k);
    record[0] = static_cast<char>(name.size());
    record.replace(1, name.size(), name);
    for (int i = 46; i < 99; ++i) record[static_cast<size_t>(i)] = static_cast<char>(k);
    bytes += record;
  }
  return bytes;
}

// The extension after 20 DOS records: "TM+1", then slot k's record with
// every attribute 0x20 + k and element 53 + k its own value (slot 1 owns
// 54, slot 20 owns 73); slot 20's last flag byte also owns 86..88. lastFlags
// is that byte for slot 20: bits 3..7 name no element.
std::string Extension(uint8_t lastFlags = 0x07) {
  std::string tail = "TM+1";
  for (int k = 1; k <= 20; ++k) {
    std::string record(40, static_cast<char>(0x20 + k));
    for (int f = 35; f < 40; ++f) record[static_cast<size_t>(f)] = '\0';
    record[static_cast<size_t>(35 + (k - 1) / 8)] = static_cast<char>(1 << ((k - 1) % 8));
    if (k == 20) record[39] = static_cast<char>(lastFlags);
    tail += record;
  }
  return tail;
}

// The extension of a file whose 54..88 are not set in any slot.
std::string EmptyExtension() { return "TM+1" + std::string(800, '\0'); }

class StoredConfigsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Program().ProgramDir = prog.Path();
  }
  ScratchDir prog;
};

TEST_F(StoredConfigsTest, AMissingFileIsCreatedAsTwentyFreeSlots) {
  ReadStoredConfigs();
  std::string made = prog.Read("Tintmill.Res");
  ASSERT_EQ(made.size(), 2784u);
  EXPECT_EQ(made, std::string(1980, '\0') + EmptyExtension());
  EXPECT_TRUE(HasPlusExtension(made));
  for (int k = 1; k <= 20; ++k) {
    EXPECT_TRUE(Program().Stored[static_cast<size_t>(k)].IsFree());
    for (int e = kFirstPlusElement; e <= kAllElementCount; ++e)
      EXPECT_FALSE(Program().Stored[static_cast<size_t>(k)].PlusOwn(e)) << k << " " << e;
  }
}

TEST_F(StoredConfigsTest, TheFileIsFoundInAnyLetterCase) {
  prog.Write("TINTMILL.RES", Records(20));
  ReadStoredConfigs();
  EXPECT_EQ(Program().Stored[7].Name(), "set 7");
  EXPECT_FALSE(prog.Exists("Tintmill.Res"));
}

TEST_F(StoredConfigsTest, OnlyTheFirstTwentyRecordsCountAndTheNextWriteLeavesTwenty) {
  prog.Write("Tintmill.Res", Records(23));
  ReadStoredConfigs();
  EXPECT_EQ(Program().Stored[20].Name(), "set 20");
  EXPECT_EQ(Program().Stored[20].Attr(MENU_WINDOW), 20);
  WriteStoredConfigs();
  EXPECT_EQ(prog.Read("Tintmill.Res"), Records(20) + EmptyExtension());
}

TEST_F(StoredConfigsTest, AShortFileIsAFatalErrorAndStaysAsItWas) {
  std::string shortFile = Records(20).substr(0, 1979);
  prog.Write("Tintmill.Res", shortFile);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { ReadStoredConfigs(); }), 100);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "TINTMILL: read " + prog.Path() + "Tintmill.Res: the file is too short\n");
  EXPECT_EQ(prog.Read("Tintmill.Res"), shortFile);
  EXPECT_TRUE(Program().Stored[1].IsFree()) << "nothing read into memory";
}

TEST_F(StoredConfigsTest, AFileThatCannotBeOpenedIsNotReplaced) {
  // A directory in the file's place stops root too; the stored sets of a
  // file that merely cannot be opened must not be overwritten by empty ones.
  std::filesystem::create_directory(prog.Path() + "Tintmill.Res");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { ReadStoredConfigs(); }), 5);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("TINTMILL: open " + prog.Path() +
                                                          "Tintmill.Res: not a regular file"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(prog.Path() + "Tintmill.Res"));
}

TEST_F(StoredConfigsTest, AFailedWriteIsFatalAndKeepsTheOldFile) {
  prog.Write("Tintmill.Res", Records(20));
  ReadStoredConfigs();
  Program().Stored[3].SetName("changed");
  ::testing::internal::CaptureStderr();
  {
    testing::FileSizeLimit full(1000);
    EXPECT_EQ(ExitCodeOf([] { WriteStoredConfigs(); }), 101);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "TINTMILL: write " + prog.Path() + "Tintmill.Res: File too large\n");
  EXPECT_EQ(prog.Read("Tintmill.Res"), Records(20));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prog.Path()), {}), 1) << "no temporary file left";
}

// A signal that ends the program still ends it while a writer waits for
// another session's lock: the wait asks the kit on each of its passes.
TEST_F(StoredConfigsTest, ATerminatingSignalEndsTheWaitForTheLock) {
  struct Signalled : screen::HeadlessBackend {
    using HeadlessBackend::HeadlessBackend;
    int PendingSignal() override { return ++asked == 3 ? SIGTERM : 0; }
    int asked = 0;
  } signalled("");
  screen::UseBackend(&signalled);
  testing::HeldDirLock other(prog.Path());
  ASSERT_TRUE(other.Held());
  testing::ShortLockWait longWait(10000);
  EXPECT_EQ(ExitCodeOf([] { WriteStoredConfigs(); }), 128 + SIGTERM);
  EXPECT_EQ(signalled.asked, 3);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() + "Tintmill.Res"));
  screen::UseBackend(&Backend());
}

TEST_F(StoredConfigsTest, SlotsAreWrittenExactlyAsInMemory) {
  StoredConfig& slot = Program().Stored[5];
  slot.SetName(std::string(45, 'N'));
  slot.Attr(INFO_TITLE) = 0xAB;
  Program().Stored[6].bytes[0] = 60;  // an out-of-range length byte stays as it is
  WriteStoredConfigs();
  std::string bytes = prog.Read("Tintmill.Res");
  ASSERT_EQ(bytes.size(), 2784u);
  EXPECT_EQ(bytes[99 * 4], 45);
  EXPECT_EQ(bytes.substr(99 * 4 + 1, 45), std::string(45, 'N'));
  EXPECT_EQ(static_cast<uint8_t>(bytes[99 * 4 + 45 + INFO_TITLE]), 0xAB);
  EXPECT_EQ(bytes[99 * 5], 60);
  ReadStoredConfigs();
  EXPECT_EQ(Program().Stored[6].NameLength(), 45) << "a length above 45 counts as 45";
}

// The commands that only read, or change only a file that is there, make
// no Tintmill.Res where there is none.
TEST_F(StoredConfigsTest, WithoutAFileTheReadersAndChangersMakeNone) {
  Program().Stored[2].SetName("in memory");
  EXPECT_FALSE(ReadStoredConfigsIfAny());
  bool called = false;
  EXPECT_FALSE(ChangeExistingStoredConfigs([&](StoredConfigs&) { return called = true; }));
  EXPECT_FALSE(called);
  EXPECT_FALSE(prog.Exists("Tintmill.Res"));
  EXPECT_EQ(Program().Stored[2].Name(), "in memory") << "memory left as it was";
}

TEST_F(StoredConfigsTest, AChangeIsWrittenOnlyWhenItSaysSo) {
  prog.Write("Tintmill.Res", Records(20));
  std::string path = prog.Path() + "Tintmill.Res";
  // A write replaces the file: a new entry, another inode.
  auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ino_t before = inode();
  EXPECT_FALSE(ChangeExistingStoredConfigs([](StoredConfigs& slots) {
    slots[4].SetName("not kept");
    return false;
  }));
  EXPECT_EQ(inode(), before) << "not written";
  EXPECT_EQ(prog.Read("Tintmill.Res"), Records(20));
  EXPECT_TRUE(ChangeExistingStoredConfigs([](StoredConfigs& slots) {
    slots[4].bytes[0] = 0;
    return true;
  }));
  std::string expected = Records(20) + EmptyExtension();
  expected[99 * 3] = '\0';
  EXPECT_EQ(prog.Read("Tintmill.Res"), expected) << "only the length byte changed, and the extension added";
  EXPECT_TRUE(Program().Stored[4].IsFree());
  ASSERT_TRUE(ReadStoredConfigsIfAny());
  EXPECT_EQ(Program().Stored[5].Name(), "set 5");
}

// The tail after the 20 DOS records, one table: only exactly "TM+1" and 20
// records of 40 bytes is an extension; anything else reads as every element
// 54..88 not set in every slot. The next write, here one slot's change of
// its extension record under the lock, keeps every other slot's record,
// puts a valid extension in place of a wrong tail, and leaves the DOS
// records byte for byte (what a DOS-era reader reads).
TEST_F(StoredConfigsTest, TheExtensionAfterTheDosRecords) {
  struct Case {
    const char* what;
    std::string tail;  // after Records(20)
    bool counts;       // its records are read
  } cases[] = {
      {"none: an older file of 1,980 bytes", "", false},
      {"a valid extension", Extension(), true},
      {"a valid extension with bits 3..7 of a last flag byte set", Extension(0xFF), true},
      {"a wrong mark", "TM+2" + Extension().substr(4), false},
      {"the mark in lower case", "tm+1" + Extension().substr(4), false},
      {"one byte short", Extension().substr(0, 803), false},
      {"one byte long", Extension() + "x", false},
      {"a whole extension more", Extension() + Extension(), false},
      {"the mark alone", "TM+1", false},
      {"a 21st record", Records(21).substr(1980), false},
      {"three more records", Records(23).substr(1980), false},
  };
  // Slot 2's new record: READER TAGLINE (element 65, k = 11) YELLOW ON BLUE,
  // STYLECODE B (69, k = 15) WHITE ON RED BLINKING: bits 3 and 7 of flag byte 36.
  std::string slot2(40, '\0');
  slot2[11] = '\x1E';
  slot2[15] = '\xCF';
  slot2[36] = '\x88';
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prog.Write("Tintmill.Res", Records(20) + c.tail);
    ReadStoredConfigs();
    for (int k = 1; k <= 20; ++k) {
      const StoredConfig& slot = Program().Stored[static_cast<size_t>(k)];
      EXPECT_EQ(std::string(slot.bytes.begin(), slot.bytes.end()), Records(20).substr(99 * (k - 1), 99)) << k;
      for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) {
        bool own = c.counts && (e == 53 + k || (k == 20 && e >= MENU_UNSENT));
        EXPECT_EQ(slot.PlusOwn(e), own) << k << " " << e;
        EXPECT_EQ(slot.PlusAttr(e), c.counts ? 0x20 + k : 0) << k << " " << e;
      }
      if (k == 20) {
        EXPECT_EQ(slot.plus[39], c.counts ? 0x07 : 0) << "bits 3..7 are not kept";
      }
    }
    UpdateStoredConfigs([](StoredConfigs& slots) {
      ColorSet set;
      SetDefaultColors(set);
      set.SetOwn(READER_TAGLINE, ColorEntry{14, 1, 0});
      set.SetOwn(STYLECODE_B, ColorEntry{15, 4, 1});
      PackPlusRecord(set, slots[2]);
      return true;
    });
    std::string expected = c.counts ? Extension(0x07) : EmptyExtension();
    expected.replace(4 + 40, 40, slot2);
    std::string written = prog.Read("Tintmill.Res");
    EXPECT_EQ(written.substr(0, 1980), Records(20)) << "the DOS records byte for byte";
    EXPECT_EQ(written.substr(std::min<size_t>(1980, written.size())), expected);
    EXPECT_EQ(written.size(), 2784u);
  }
}

// Applying a slot puts its extension record into the set: its own values,
// and every other element 54..88 not set, whatever the set held before.
TEST_F(StoredConfigsTest, ApplyingASlotTakesItsExtensionRecord) {
  prog.Write("Tintmill.Res", Records(20) + Extension(0xFF));
  ReadStoredConfigs();
  ColorSet set;
  SetDefaultColors(set);
  set.SetOwn(READER_URL, ColorEntry{1, 2, 0});
  ApplySlot(Program().Stored[20], set);
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) {
    bool own = e == 73 || e >= MENU_UNSENT;
    EXPECT_EQ(set.IsSet(e), own) << e;
    EXPECT_EQ(set[e], own ? UnpackEntry(0x34) : ColorEntry{}) << e;
  }
  EXPECT_EQ(set[AREA_WINDOW], UnpackEntry(20)) << "the 53 as before";
}

// What every writer of a slot stores, the set's 88 elements, comes back
// whole when the slot is applied to a cleared set; the name stays.
TEST(PackSlot, ASetComesBackWithEveryElement) {
  ColorSet set;
  SetDefaultColors(set);
  set[AREA_WINDOW] = ColorEntry{14, 1, 1};
  set.SetOwn(AREA_PAGEBAR, ColorEntry{15, 7, 0});
  set.SetOwn(HEADER_LOCATION, ColorEntry{0, 0, 0});  // black on black is a value of its own too
  set.SetOwn(MENU_PAGEBAR, ColorEntry{9, 3, 1});
  StoredConfig slot;
  slot.SetName("kept");
  slot.plus.fill(0xFF);  // whatever the slot held before
  PackSlot(set, slot);
  EXPECT_EQ(slot.Name(), "kept");
  EXPECT_EQ(slot.Attr(AREA_WINDOW), 0x9E);
  EXPECT_EQ(slot.PlusAttr(AREA_PAGEBAR), 0x7F);
  EXPECT_EQ(slot.plus[35], 0x11) << "AREA PAGEBAR bit 0, HEADER LOCATION (k = 4) bit 4";
  EXPECT_EQ(slot.plus[36], 0x00);
  EXPECT_EQ(slot.plus[39], 0x04) << "MENU PAGEBAR, k = 34: bit 2 of byte 39";
  EXPECT_TRUE(slot.PlusOwn(HEADER_LOCATION));
  EXPECT_EQ(slot.PlusAttr(READER_URL), 0) << "a not-set element packs as 0";
  ColorSet back;
  back.Clear();
  back.SetOwn(READER_URL, ColorEntry{1, 2, 0});
  ApplySlot(slot, back);
  EXPECT_EQ(back, set);
}

TEST(ApplySlot, UnpacksEachByte) {
  struct Case {
    int element;
    uint8_t packed;
    ColorEntry entry;
  } cases[] = {
      {AREA_WINDOW, 0x9F, {15, 1, 1}},  // WHITE ON BLUE, blinking
      {AREA_BORDER, 0x07, {7, 0, 0}},   // LGREY ON BLACK
      {AREA_BTYPE, 2, {2, 0, 0}},       // border type 2
      {MENU_BTYPE, 15, {15, 0, 0}},    {SHADOW, 0x08, {8, 0, 0}},
      {INFO_TITLE, 0x7F, {15, 7, 0}},  {INFO_BORDER, 0xFF, {15, 7, 1}},
  };
  StoredConfig slot;
  for (const auto& c : cases) slot.Attr(c.element) = c.packed;
  ColorSet set;
  set.Clear();
  ApplySlot(slot, set);
  for (const auto& c : cases) EXPECT_EQ(set[c.element], c.entry) << ElementKeyword(c.element);
}

TEST(ApplySlot, PackingIsExactForBackgroundsUpToSevenAndBorderTypes) {
  for (int back = 0; back < 8; ++back) {
    for (int fore = 0; fore < 16; ++fore) {
      for (uint8_t blink = 0; blink <= 1; ++blink) {
        ColorEntry entry{static_cast<uint8_t>(fore), static_cast<uint8_t>(back), blink};
        StoredConfig slot;
        slot.Attr(AREA_TITLE) = PackEntry(entry);
        slot.Attr(HELP_BTYPE) = PackEntry(ColorEntry{static_cast<uint8_t>(fore), 0, 0});
        ColorSet set;
        set.Clear();
        ApplySlot(slot, set);
        EXPECT_EQ(set[AREA_TITLE], entry);
        EXPECT_EQ(set[HELP_BTYPE].Foreground, fore);
      }
    }
  }
}

TEST(ApplySlot, BackgroundsAboveSevenComeBackWithBlinkInverted) {
  struct Case {
    ColorEntry stored, applied;
  } cases[] = {
      {{15, 14, 0}, {15, 6, 1}},  // WHITE ON YELLOW packs to 0xEF: WHITE ON BROWN blinking
      {{15, 14, 1}, {15, 6, 0}},  // the same with blink packs to 0x6F: no blink
  };
  for (const auto& c : cases) {
    StoredConfig slot;
    slot.Attr(READER_QUOTE) = PackEntry(c.stored);
    ColorSet set;
    set.Clear();
    ApplySlot(slot, set);
    EXPECT_EQ(set[READER_QUOTE], c.applied);
  }
  EXPECT_EQ(PackEntry(ColorEntry{15, 14, 0}), 0xEF);
  EXPECT_EQ(PackEntry(ColorEntry{15, 14, 1}), 0x6F);
}

TEST(ApplySlot, NeverClearsABlink) {
  StoredConfig slot;
  slot.Attr(ASK_TITLE) = 0x0E;
  ColorSet set;
  set[ASK_TITLE] = ColorEntry{1, 2, 1};
  ApplySlot(slot, set);
  EXPECT_EQ(set[ASK_TITLE], (ColorEntry{14, 0, 1}));
}

}  // namespace
}  // namespace tintmill
