// The load and save dialogs on the headless screen: the window and its list
// as the layout gives them, the bar's movement and colours, and what Enter
// and Esc do to the slots, the file, the working set and the Description.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/config_dialogs.h"
#include "files/stored_configs.h"
#include "program/state.h"
#include "screen/headless.h"
#include "support/fixture.h"
#include "support/held_lock.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::HeldDirLock;
using testing::ScratchDir;
using testing::ShortLockWait;

class ConfigDialogsTest : public HeadlessTest {
 protected:
  void SetUp() override { Begin(""); }
  // A fresh run with the key script: the defaults, slots 3 ("Sunset", all
  // attributes 0x4E, and of its own READER QUOTE2 LCYAN ON BLACK and MENU
  // UNREAD LGREEN ON BLUE) and 7 ("NONE") stored in the file and in memory.
  void Begin(const std::string& script) {
    Start(script);
    Backend().SetBudgetMs(5000);
    Program().ProgramDir = prog.Path();
    SetDefaultColors();
    StoredConfigs slots{};
    slots[3].SetName("Sunset");
    for (int i = 1; i <= kElementCount; ++i) slots[3].Attr(i) = 0x4E;
    slots[3].PlusAttr(READER_QUOTE2) = 0x0B;
    slots[3].SetPlusOwn(READER_QUOTE2, true);
    slots[3].PlusAttr(MENU_UNREAD) = 0x1A;
    slots[3].SetPlusOwn(MENU_UNREAD, true);
    slots[7].SetName("NONE");
    prog.Write("Tintmill.Res", PackStoredConfigs(slots));
    Program().Stored = slots;
  }
  // Runs a dialog until its keys are used up, leaving it open on the screen.
  template <typename F>
  void RunOpen(F dialog) {
    EXPECT_THROW(dialog(), screen::HeadlessTimeout);
  }
  // The row of rows 4..23 whose interior is in MENU SELECTOR; 0 for none, -1 for several.
  int BarRow() {
    uint8_t selector = EntryAttr(MENU_SELECTOR);
    int found = 0;
    for (int row = 4; row <= 23; ++row)
      if (Cell(row, 16).attr == selector && Cell(row, 64).attr == selector) found = found ? -1 : row;
    return found;
  }
  std::string Res() { return prog.Read("Tintmill.Res"); }
  ScratchDir prog;
};

TEST_F(ConfigDialogsTest, TheLoadWindowAndItsList) {
  RunOpen(LoadConfigurationDialog);
  // Frame on columns 15 and 65, rows 3 and 24, single lines, MENU BORDER (0x0C).
  EXPECT_EQ(Row(3, 15, 30), "┌───────────────");
  EXPECT_EQ(Row(3, 31, 48), "LOAD CONFIGURATION");
  EXPECT_EQ(Cell(3, 31).attr, 0x0E);  // MENU TITLE
  EXPECT_EQ(Row(3, 49, 65), "────────────────┐");
  EXPECT_EQ(
      Row(24, 15, 65), "└" + std::string() + [] {
        std::string s;
        for (int i = 0; i < 49; ++i) s += "─";
        return s;
      }() + "┘");
  EXPECT_EQ(Cell(3, 15).attr, 0x0C);
  EXPECT_EQ(Cell(13, 65).attr, 0x0C);
  // The list: numbers from column 17, names from column 20.
  EXPECT_EQ(Row(4, 16, 64), " 1  *EMPTY*" + std::string(38, ' '));
  EXPECT_EQ(Row(6, 16, 30), " 3  Sunset     ");
  EXPECT_EQ(Row(10, 16, 30), " 7  NONE       ");
  EXPECT_EQ(Row(13, 16, 30), " 10 *EMPTY*    ");
  EXPECT_EQ(Row(23, 16, 30), " 20 *EMPTY*    ");
  // The bar on CurrentSlot (1): the 49 interior cells in MENU SELECTOR, the rest MENU WINDOW.
  for (int col = 16; col <= 64; ++col) {
    EXPECT_EQ(Cell(4, col).attr, 0x1F) << col;
    EXPECT_EQ(Cell(5, col).attr, 0x07) << col;
  }
  // The shadow, in SHADOW (0x08): row 25 from column 17, columns 66 and 67 from row 4.
  EXPECT_EQ(Cell(25, 17).attr, 0x08);
  EXPECT_EQ(Cell(25, 67).attr, 0x08);
  EXPECT_EQ(Cell(4, 66).attr, 0x08);
  EXPECT_EQ(Cell(24, 67).attr, 0x08);
  EXPECT_EQ(Cell(3, 66).attr, 0x07);
}

TEST_F(ConfigDialogsTest, TheBarMovesAndWraps) {
  struct Case {
    const char* keys;
    int currentSlot;
    int row;
  } cases[] = {
      {"", 1, 4},
      {"<Down><Down>", 1, 6},
      {"<Up>", 1, 23},              // up from slot 1 to slot 20
      {"<Down>", 20, 4},            // down from slot 20 to slot 1
      {"PP", 1, 6},                 // P acts as Down
      {"H", 1, 23},                 // H acts as Up
      {"<Down>x<F2><Left>", 5, 9},  // other keys do nothing
  };
  for (const auto& c : cases) {
    Begin(c.keys);
    Program().CurrentSlot = c.currentSlot;
    RunOpen(SaveConfigurationDialog);
    EXPECT_EQ(BarRow(), c.row) << c.keys;
    EXPECT_EQ(Row(3, 31, 48), "SAVE CONFIGURATION");
  }
}

TEST_F(ConfigDialogsTest, F1OpensTheHelpMenuAndTheDialogGoesOn) {
  for (const char* f1 : {"<F1>", ";"}) {
    Begin(std::string("<Down>") + f1);
    RunOpen(LoadConfigurationDialog);
    EXPECT_EQ(screen::OpenWindowCount(), 2) << f1 << ": the help menu over the dialog";
    EXPECT_NE(Row(6).find("HELP"), std::string::npos) << f1;
    Begin(std::string("<Down>") + f1 + "<Esc><Down>");
    RunOpen(SaveConfigurationDialog);
    EXPECT_EQ(screen::OpenWindowCount(), 1) << f1;
    EXPECT_EQ(Row(3, 31, 48), "SAVE CONFIGURATION") << f1;
    EXPECT_EQ(BarRow(), 6) << f1 << ": the keys after the help menu reach the dialog";
  }
}

TEST_F(ConfigDialogsTest, EscLeavesAndTheScreenComesBack) {
  Begin("<Down><Esc>");
  screen::WriteText({10, 30}, "beneath", 0x2A);
  std::vector<std::string> before;
  for (int row = 1; row <= 24; ++row) before.push_back(Row(row));
  LoadConfigurationDialog();
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(Row(row), before[static_cast<size_t>(row - 1)]) << row;
  EXPECT_EQ(Cell(10, 30).attr, 0x2A);
  EXPECT_EQ(Cell(13, 16).attr, 0x07);
  EXPECT_EQ(Cell(25, 17).attr, 0x07) << "the shadow is gone";
  EXPECT_EQ(Row(25, 1, 71), std::string(71, ' '));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_EQ(Program().CurrentSlot, 1);
}

TEST_F(ConfigDialogsTest, LoadingASlot) {
  Begin("<Down><Down><Enter>");
  Program().Colors[AREA_TITLE].Blink = 1;
  LoadConfigurationDialog();
  EXPECT_EQ(Program().Description, "Sunset (TINTMILL Configuration #3)");
  EXPECT_EQ(Program().CurrentSlot, 3);
  // The set is cleared first: no blink survives, border types are 0x4E too.
  for (int i = 1; i <= kElementCount; ++i) EXPECT_EQ(Program().Colors[i], (ColorEntry{14, 4, 0})) << i;
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  // The next dialog opens with its bar on slot 3.
  Program().Colors[MENU_SELECTOR] = ColorEntry{15, 1, 0};
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(BarRow(), 6);
}

TEST_F(ConfigDialogsTest, AClickOnASlotsRowTakesIt) {
  // From the bar on slot 1 and from below the row, the moves and Enter.
  for (int start : {1, 12}) {
    Begin("<click 6,40>");
    Program().CurrentSlot = start;
    LoadConfigurationDialog();
    EXPECT_EQ(Program().CurrentSlot, 3) << start;
    EXPECT_EQ(Program().Description, "Sunset (TINTMILL Configuration #3)") << start;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << start;
  }
  // On the frame and the slot numbers' column: nothing; Esc leaves.
  Begin("<click 3,40><click 6,15><click 6,65><click 24,40><Esc>");
  LoadConfigurationDialog();
  EXPECT_EQ(Program().CurrentSlot, 1);
  EXPECT_TRUE(Backend().Tones().empty());
  // While a name is edited, a click on another row is no move: the name is kept as typed.
  Begin("<click 8,30>Fresh<click 4,30><Enter>");
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[5].Name(), "Fresh");
}

TEST_F(ConfigDialogsTest, LoadingAFreeSlotOnlyBeeps) {
  Begin("<Enter>");
  ColorSet colors = Program().Colors;
  RunOpen(LoadConfigurationDialog);
  EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 50}, {1000, 50}, {500, 50}}));
  EXPECT_EQ(Program().Colors, colors);
  EXPECT_EQ(Program().Description, "NONE");
  EXPECT_EQ(screen::OpenWindowCount(), 1) << "the dialog stays open";
}

TEST_F(ConfigDialogsTest, TheLoadDialogListsTheFileAsItIsNow) {
  StoredConfigs changed = Program().Stored;
  changed[2].SetName("Added meanwhile");
  prog.Write("Tintmill.Res", PackStoredConfigs(changed));
  RunOpen(LoadConfigurationDialog);
  EXPECT_EQ(Row(5, 20, 34), "Added meanwhile");
}

TEST_F(ConfigDialogsTest, SavingUnderANewName) {
  Begin("<Down><Enter>Blue<Enter>");
  Program().Colors[MENU_WINDOW] = ColorEntry{15, 1, 1};
  SaveConfigurationDialog();
  const StoredConfig& slot = Program().Stored[2];
  EXPECT_EQ(slot.Name(), "Blue");
  EXPECT_EQ(slot.Attr(MENU_WINDOW), 0x9F);
  EXPECT_EQ(slot.Attr(AREA_SELECTOR), 0x1F);
  EXPECT_EQ(Program().Description, "Blue");
  EXPECT_EQ(Program().CurrentSlot, 1) << "saving does not change the current slot";
  EXPECT_EQ(Res(), PackStoredConfigs(Program().Stored));
  EXPECT_EQ(screen::OpenWindowCount(), 0);
}

TEST_F(ConfigDialogsTest, SavingOverANamedSlotReplacesNameAndColours) {
  Begin("<Down><Down><Enter><Bksp><Bksp><Bksp>rise<Enter>");
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[3].Name(), "Sunrise");
  EXPECT_EQ(Program().Stored[3].Attr(AREA_WINDOW), 0x07);
  EXPECT_EQ(Res(), PackStoredConfigs(Program().Stored));
}

TEST_F(ConfigDialogsTest, DeleteTakesTheCharacterUnderTheCursor) {
  Begin("<Down><Down><Enter><Home><Right><Del><End><Left><Del><Enter>");
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[3].Name(), "Snse");
}

TEST_F(ConfigDialogsTest, AnErasedNameFreesTheSlot) {
  Begin("<Down><Down><Enter><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Enter>");
  Program().Description = "Kept";
  SaveConfigurationDialog();
  const StoredConfig& slot = Program().Stored[3];
  EXPECT_TRUE(slot.IsFree());
  EXPECT_EQ(slot.Attr(AREA_WINDOW), 0x07) << "its colours are still packed into it";
  EXPECT_EQ(Program().Description, "Kept");
  EXPECT_EQ(Res(), PackStoredConfigs(Program().Stored));
  Begin("");
  StoredConfigs freed{};
  prog.Write("Tintmill.Res", PackStoredConfigs(freed));
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(Row(6, 20, 26), "*EMPTY*");
}

TEST_F(ConfigDialogsTest, ASlotNamedNoneIsOfferedEmpty) {
  Begin("<Down><Down><Down><Down><Down><Down><Enter>");
  RunOpen(SaveConfigurationDialog);  // the editor waits with its field open
  EXPECT_EQ(Row(10, 20, 23), "    ");
  EXPECT_EQ(Cell(10, 20).attr, 0x1F);  // MENU SELECTOR without blink
  Begin("<Down><Down><Down><Down><Down><Down><Enter>Night<Enter>");
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[7].Name(), "Night");
}

TEST_F(ConfigDialogsTest, TheEditorShowsTheSelectorWithoutBlink) {
  Begin("<Down><Down><Enter>");
  Program().Colors[MENU_SELECTOR] = ColorEntry{14, 2, 1};
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(Cell(6, 19).attr, 0xAE) << "the bar keeps the blink";
  EXPECT_EQ(Cell(6, 20).attr, 0x2E);
  EXPECT_EQ(Cell(6, 63).attr, 0x2E) << "44 characters wide";
  EXPECT_EQ(Cell(6, 64).attr, 0xAE);
  EXPECT_EQ(Row(6, 20, 25), "Sunset");
}

TEST_F(ConfigDialogsTest, CancellingTheEditChangesNothing) {
  Begin("<Down><Down><Enter><Bksp>xyz<Esc>");
  std::string before = Res();
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(Program().Stored[3].Name(), "Sunset");
  EXPECT_EQ(Program().Description, "NONE");
  EXPECT_EQ(Res(), before);
  EXPECT_EQ(Row(6, 20, 30), "Sunset     ");
  EXPECT_EQ(screen::OpenWindowCount(), 1) << "the dialog stays open";
  Begin("<Enter>abc<Esc>");
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(Row(4, 20, 30), "*EMPTY*    ");
}

TEST_F(ConfigDialogsTest, TheSaveDialogReplacesOnlyItsSlotInTheFileAsItIsNow) {
  // Another session saved slot 12 since this one read the file; this one's
  // memory still holds a slot 9 the file no longer has.
  StoredConfigs file{};
  ASSERT_TRUE(UnpackStoredConfigs(Res(), file));
  file[12].SetName("Other session");
  prog.Write("Tintmill.Res", PackStoredConfigs(file));
  Program().Stored[9].SetName("Stale");
  RunOpen(SaveConfigurationDialog);
  EXPECT_EQ(Row(15, 20, 32), "Other session") << "the list is read anew when the dialog opens";
  EXPECT_EQ(Row(12, 20, 26), "*EMPTY*");
  Begin("<Down><Down><Down><Down><Enter>Five<Enter>");
  prog.Write("Tintmill.Res", PackStoredConfigs(file));
  Program().Stored[9].SetName("Stale");
  SaveConfigurationDialog();
  StoredConfigs back{};
  ASSERT_TRUE(UnpackStoredConfigs(Res(), back));
  EXPECT_EQ(back[5].Name(), "Five");
  EXPECT_EQ(back[12].Name(), "Other session");
  EXPECT_EQ(back[3].Name(), "Sunset");
  EXPECT_EQ(back[7].Name(), "NONE");
  EXPECT_TRUE(back[9].IsFree());
  EXPECT_EQ(Res(), PackStoredConfigs(Program().Stored)) << "memory holds what was written";
}

// Elements 54..88 go with a slot: a load applies its own values and makes
// every other one not set; a save stores the working set's own values in
// the slot's extension record and keeps every other slot's record.
TEST_F(ConfigDialogsTest, ASlotsOwnValuesOfGoldedPlusElementsAreLoadedAndSaved) {
  Begin("<Down><Down><Enter>");
  Program().Colors.SetOwn(READER_URL, ColorEntry{15, 1, 0});
  LoadConfigurationDialog();
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e)
    EXPECT_EQ(Program().Colors.IsSet(e), e == READER_QUOTE2 || e == MENU_UNREAD) << e;
  EXPECT_EQ(Program().Colors[READER_QUOTE2], (ColorEntry{11, 0, 0}));
  EXPECT_EQ(Program().Colors[MENU_UNREAD], (ColorEntry{10, 1, 0}));

  Begin("<Down><Enter>Plus<Enter>");
  Program().Colors.SetOwn(READER_TAGLINE, ColorEntry{14, 1, 0});
  Program().Colors.SetOwn(MENU_PAGEBAR, ColorEntry{15, 4, 1});
  const std::string before = Res();
  SaveConfigurationDialog();
  std::string file = Res();
  ASSERT_EQ(file.size(), 2784u);
  // Slot 2's record: TAGLINE (k = 11) 0x1E, PAGEBAR (k = 34) 0xCF; their
  // flags bit 3 of byte 36 and bit 2 of byte 39.
  std::string record(40, '\0');
  record[11] = '\x1E';
  record[34] = '\xCF';
  record[36] = '\x08';
  record[39] = '\x04';
  EXPECT_EQ(file.substr(1984 + 40, 40), record);
  EXPECT_EQ(file.substr(0, 1984 + 40), before.substr(0, 1984 + 40).replace(99, 99, file.substr(99, 99)))
      << "slot 3's record and every other slot's kept";
  EXPECT_EQ(file.substr(1984 + 80), before.substr(1984 + 80));
  EXPECT_TRUE(Program().Stored[3].PlusOwn(MENU_UNREAD));
  EXPECT_EQ(file, PackStoredConfigs(Program().Stored));
}

TEST_F(ConfigDialogsTest, AFortyFiveCharacterNameSurvivesAnUneditedSave) {
  const std::string name(45, 'n');
  StoredConfigs file{};
  file[3].SetName(name);
  prog.Write("Tintmill.Res", PackStoredConfigs(file));
  Begin("<Down><Down><Enter><Enter>");
  prog.Write("Tintmill.Res", PackStoredConfigs(file));
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[3].Name(), name);
  EXPECT_EQ(Program().Description, name);
  // An edit that leaves 44 characters saves those.
  Begin("<Down><Down><Enter><Bksp><Enter>");
  prog.Write("Tintmill.Res", PackStoredConfigs(file));
  SaveConfigurationDialog();
  EXPECT_EQ(Program().Stored[3].Name(), std::string(43, 'n'));
}

// Another session holds Tintmill.Res until this one's ERROR box is on the
// screen; the screen as it was then is kept.
struct ReleasedAtTheBox : screen::HeadlessBackend {
  ReleasedAtTheBox(const std::string& script, const std::string& dir) : HeadlessBackend(script), lock(dir) {}
  void Present(const screen::Video& video) override {
    HeadlessBackend::Present(video);
    if (!lock.Held() || screen::DumpText(video).find("in use by another TINTMILL") == std::string::npos) return;
    box = video;
    lock.Release();
  }
  HeldDirLock lock;
  std::optional<screen::Video> box;
};

TEST_F(ConfigDialogsTest, ASaveThatFindsTheFileInUseKeepsTheDialogAndTheName) {
  // Slot 4 (row 7) is chosen and named; the save waits for the lock. "xyz"
  // is typed during the wait; <Down> closes the box.
  const std::string save = "<Down><Down><Down><Enter>Gamma<Enter>xyz<wait 50ms><Down>";
  struct Case {
    const char* what;
    const char* after;  // the keys after the box
    bool saved;
  } cases[] = {
      {"the box closed: the dialog as it was", "", false},
      {"Enter: the line editor on the name typed", "<Enter>", false},
      {"Enter, Enter: saved", "<Enter><Enter>", true},
      {"Esc: the dialog left, nothing saved", "<Esc>", false},
  };
  ShortLockWait wait;
  std::unique_ptr<ReleasedAtTheBox> run;
  for (const Case& c : cases) {
    Begin("");
    const std::string before = Res();
    run = std::make_unique<ReleasedAtTheBox>(save + c.after, prog.Path());
    ReleasedAtTheBox& backend = *run;
    ASSERT_TRUE(backend.lock.Held());
    screen::UseBackend(&backend);
    backend.SetBudgetMs(5000);
    if (c.saved || std::string(c.after) == "<Esc>")
      SaveConfigurationDialog();
    else
      RunOpen(SaveConfigurationDialog);
    // The box: frame on columns 17 and 64, rows 10 and 14, over the dialog.
    ASSERT_TRUE(backend.box) << c.what;
    const screen::Video& box = *backend.box;
    EXPECT_EQ(screen::RowText(box, 10, 17, 64),
              "┌" + testing::Repeat("─", 20) + "ERROR" + testing::Repeat("─", 21) + "┐");
    EXPECT_EQ(screen::RowText(box, 11, 17, 64), "│" + std::string(46, ' ') + "│");
    EXPECT_EQ(screen::RowText(box, 12, 17, 64), "│  Tintmill.Res is in use by another TINTMILL  │");
    EXPECT_EQ(screen::RowText(box, 14, 17, 64),
              "└" + testing::Repeat("─", 16) + "Press any key" + testing::Repeat("─", 17) + "┘");
    EXPECT_EQ(box.at({10, 17}).attr, 0x0C);  // MENU BORDER
    EXPECT_EQ(box.at({10, 38}).attr, 0x0E);  // MENU TITLE
    EXPECT_EQ(box.at({12, 20}).attr, 0x07);  // MENU WINDOW
    EXPECT_EQ(box.at({14, 34}).attr, 0x07);
    EXPECT_EQ(screen::RowText(box, 3, 31, 48), "SAVE CONFIGURATION") << "the dialog beneath";
    EXPECT_EQ(box.cursorShape, screen::CursorShape::Hidden);
    ASSERT_EQ(backend.ShownAtTones().size(), 1u) << c.what;
    EXPECT_NE(backend.ShownAtTones()[0].find("in use by another TINTMILL"), std::string::npos);
    EXPECT_EQ(backend.Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
    EXPECT_TRUE(backend.ScriptDone()) << c.what << ": " << backend.RemainingScript();
    if (c.saved) {
      EXPECT_EQ(Program().Stored[4].Name(), "Gamma") << c.what;
      EXPECT_EQ(Program().Description, "Gamma");
      EXPECT_EQ(Res(), PackStoredConfigs(Program().Stored));
      EXPECT_EQ(screen::OpenWindowCount(), 0);
      continue;
    }
    EXPECT_TRUE(Program().Stored[4].IsFree()) << c.what;
    EXPECT_EQ(Program().Description, "NONE") << c.what;
    EXPECT_EQ(Res(), before) << c.what;
    if (std::string(c.after) == "<Esc>") {
      EXPECT_EQ(screen::OpenWindowCount(), 0);
      continue;
    }
    // The dialog still open, the box gone, the bar on slot 4; the typed keys
    // went nowhere, nor did <Down>'s scan code.
    EXPECT_EQ(screen::OpenWindowCount(), 1) << c.what;
    EXPECT_EQ(BarRow(), 7) << c.what;
    EXPECT_EQ(Row(12, 16, 64), " 9  *EMPTY*" + std::string(38, ' ')) << c.what;
    if (std::string(c.after).empty())
      EXPECT_EQ(Row(7, 16, 64), " 4  *EMPTY*" + std::string(38, ' ')) << "the slot unchanged";
    else
      EXPECT_EQ(Row(7, 16, 64), " 4  Gamma" + std::string(40, ' ')) << "the editor on the name typed";
  }
  screen::UseBackend(&Backend());  // before this run's backend goes
}

// A missing Tintmill.Res is made when a dialog opens; while another session
// holds the lock for the whole wait, the dialog opens on the slots in memory
// instead of ending the session, and the save makes the file once it is free.
TEST_F(ConfigDialogsTest, AMissingFileUnderAnotherSessionsLockStillOpensTheDialogs) {
  ShortLockWait wait;
  for (auto dialog : {LoadConfigurationDialog, SaveConfigurationDialog}) {
    Begin("");
    ASSERT_EQ(std::remove((prog.Path() + "Tintmill.Res").c_str()), 0);
    HeldDirLock other(prog.Path());
    ASSERT_TRUE(other.Held());
    RunOpen(dialog);
    EXPECT_EQ(screen::OpenWindowCount(), 1);
    EXPECT_EQ(Row(6, 20, 25), "Sunset") << "the slots in memory";
    EXPECT_FALSE(prog.Exists("Tintmill.Res"));
  }
  Begin("<Down><Enter>Delta<Enter>");
  ASSERT_EQ(std::remove((prog.Path() + "Tintmill.Res").c_str()), 0);
  SaveConfigurationDialog();
  StoredConfigs back{};
  ASSERT_TRUE(UnpackStoredConfigs(Res(), back));
  EXPECT_EQ(back[2].Name(), "Delta");
  EXPECT_EQ(back[3].Name(), "Sunset");
}

TEST_F(ConfigDialogsTest, WithoutAWindowTheDialogsReturnAtOnce) {
  Begin("<Enter>");
  screen::SetWindowBudget(0);
  SaveConfigurationDialog();
  LoadConfigurationDialog();
  EXPECT_EQ(Program().Description, "NONE");
  EXPECT_FALSE(Backend().ScriptDone()) << "no key was read";
}

}  // namespace
}  // namespace tintmill
