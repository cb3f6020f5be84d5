// The YES/NO question box on the headless screen, in pop-up colours that
// tell its parts apart, with a copy of the screen kept at every key: the
// box of each question, every key and a click on YES or NO, a key typed
// before the box opened, no room for a window (No), the exit flow's
// questions that use it (save the colours, update GoldED, save the setup),
// and the low-memory shutdown that closes every window.
#include "dialogs/question_box.h"

#include <gtest/gtest.h>

#include "frame/exit_flow.h"
#include "program/low_memory.h"
#include "program/state.h"
#include "screen/console.h"
#include "support/fixture.h"
#include "support/popups.h"

namespace tintmill {
namespace {

using testing::Paced;
using testing::Repeat;

const std::vector<screen::Tone> kQuestionBeep{{1000, 50}, {2000, 50}};

class QuestionBoxTest : public testing::PopupTest {};

TEST_F(QuestionBoxTest, AClickOnYesOrNoAnswers) {
  struct Case {
    const char* clicks;
    bool yes;
  } cases[] = {
      {"<click 14,34>", true},
      {"<click 14,38>", true},
      {"<Right><click 14,36>", true},
      {"<click 14,42>", false},
      {"<click 14,45>", false},
      // Between and beside the answers, on the question and the frame: nothing.
      {"<click 14,40><click 14,39><click 14,46><click 12,40><click 11,34><Enter>", true},
      {"<Right><click 14,33><Enter>", false},
  };
  for (const Case& c : cases) {
    Run(c.clicks);
    EXPECT_EQ(AskYesNo("End TINTMILL ?", "END"), c.yes) << c.clicks;
    EXPECT_TRUE(Backend().ScriptDone()) << c.clicks;
    EXPECT_EQ(screen::OpenWindowCount(), 0) << c.clicks;
  }
}

TEST_F(QuestionBoxTest, BoxOfEachQuestion) {
  struct Case {
    const char* question;
    const char* header;
    int left, right, questionCol;
  } cases[] = {
      {"Save Setup In TINTMILL ?", "SAVE", 24, 56, 28},
      {"Update GoldEd ?", "SAVE", 29, 51, 33},
      {"End TINTMILL ?", "END", 29, 51, 33},
  };
  for (const Case& c : cases) {
    Run("<Enter>");
    std::string q = c.question;
    screen::Video before = Screen();
    EXPECT_TRUE(AskYesNo(c.question, c.header));
    const screen::Video& v = Shot(0);
    int width = c.right - c.left + 1;
    int headerLen = static_cast<int>(std::string(c.header).size());
    int headerCol = c.left + (width - headerLen) / 2;
    EXPECT_EQ(Text(v, 11, c.left, c.right), "┌" + Repeat("─", headerCol - c.left - 1) + c.header +
                                                Repeat("─", c.right - headerCol - headerLen) + "┐");
    EXPECT_EQ(Text(v, 15, c.left, c.right), "└" + Repeat("─", width - 2) + "┘");
    EXPECT_TRUE(AttrsAre(v, 11, headerCol, headerLen, kTitle)) << c.question;
    EXPECT_TRUE(AttrsAre(v, 13, c.left, 1, kBorder)) << c.question;
    EXPECT_EQ(Text(v, 12, c.questionCol, c.questionCol + static_cast<int>(q.size()) - 1), q);
    EXPECT_TRUE(AttrsAre(v, 12, c.left + 1, width - 2, kWindow)) << c.question;
    EXPECT_EQ(Text(v, 14, 34, 44), " YES     NO");
    // The whole box is on the screen when its bell rings, not an empty frame.
    ASSERT_EQ(Backend().ShownAtTones().size(), 1u) << c.question;
    EXPECT_NE(Backend().ShownAtTones()[0].find(q), std::string::npos) << Backend().ShownAtTones()[0];
    EXPECT_NE(Backend().ShownAtTones()[0].find(" YES     NO"), std::string::npos) << c.question;
    // YES offered: its five cells in the bar, the N of NO in the highlight.
    EXPECT_TRUE(AttrsAre(v, 14, 34, 5, kSelector));
    EXPECT_TRUE(AttrsAre(v, 14, 42, 1, kWindow));
    EXPECT_TRUE(AttrsAre(v, 14, 43, 1, kHighlight));
    EXPECT_TRUE(AttrsAre(v, 14, 44, 2, kWindow));
    EXPECT_TRUE(AttrsAre(v, 16, c.left + 2, width, 0x08)) << "shadow";
    // Closed, the screen is as it was.
    EXPECT_TRUE(SameAboveClock(Screen(), before)) << c.question;
    EXPECT_EQ(screen::OpenWindowCount(), 0);
  }
}

TEST_F(QuestionBoxTest, NoOfferedShowsTheBarOnNo) {
  Run("<Right><Enter>");
  EXPECT_FALSE(AskYesNo("End TINTMILL ?", "END"));
  const screen::Video& v = Shot(1);
  EXPECT_TRUE(AttrsAre(v, 14, 34, 1, kWindow));
  EXPECT_TRUE(AttrsAre(v, 14, 35, 1, kHighlight));
  EXPECT_TRUE(AttrsAre(v, 14, 36, 3, kWindow));
  EXPECT_TRUE(AttrsAre(v, 14, 42, 4, kSelector));
}

TEST_F(QuestionBoxTest, EveryKey) {
  struct Case {
    const char* keys;
    bool yes;
  } cases[] = {
      {"<Enter>", true},
      {"y", true},
      {"Y", true},
      {"n", false},
      {"N", false},
      {"<Right><Enter>", false},
      {"<Right><Left><Enter>", true},
      {"M<Enter>", false},
      {"m<Enter>", false},
      {"mk<Enter>", true},
      {"MK<Enter>", true},
      {"<Space><Enter>", false},
      {"<Space><Space><Enter>", true},
      {"<Right><Space><Enter>", true},
      {"<Right>y", true},
      {"<Esc><Esc><Enter>", true},
      {"<Esc>n", false},
      {"x<F1>q<Enter>", true},
      {"<Right><Right><Enter>", false},
      // ÿ upper-cases to Y; ñ to Ñ, which is no answer.
      {"<Right>ÿ", true},
      {"ñ<Enter>", true},
  };
  for (const Case& c : cases) {
    // No pauses: the box does not flush, so keys typed ahead answer it.
    Run(c.keys);
    EXPECT_EQ(AskYesNo("Update GoldEd ?", "SAVE"), c.yes) << c.keys;
    EXPECT_TRUE(Backend().ScriptDone()) << c.keys;
    EXPECT_EQ(Backend().Tones(), kQuestionBeep) << c.keys;
  }
}

TEST_F(QuestionBoxTest, KeyTypedBeforeTheBoxOpenedAnswersIt) {
  Run("n");
  screen::FlushKeyboard();  // what a caller flushed before is gone...
  Backend().Type("y");      // ...but a key typed since answers the box
  EXPECT_TRUE(AskYesNo("End TINTMILL ?", "END"));
}

TEST_F(QuestionBoxTest, NoWindowMeansNo) {
  Run("");
  screen::SetWindowBudget(0);
  EXPECT_FALSE(AskYesNo("End TINTMILL ?", "END"));
  EXPECT_TRUE(Backend().Tones().empty());
}

TEST_F(QuestionBoxTest, ExitSaveColorsAnswers) {
  struct Case {
    const char* keys;
    bool ends;
  } cases[] = {{"nnn", false}, {"nny", true}, {"nn<Enter>", true}};
  for (const Case& c : cases) {
    Run(c.keys);
    ExitSaveColors();
    EXPECT_EQ(Program().EndRequested, c.ends) << c.keys;
    EXPECT_EQ(Backend().Tones().size(), 6u) << c.keys;
  }
}

TEST_F(QuestionBoxTest, UpdateGoldedWritesTheColorFileAndTheInclude) {
  testing::ScratchDir prog, golded;
  golded.Write("golded.cfg", "USERNAME Wim\n");
  Run("nyn");
  Program().ProgramDir = prog.Path();
  Program().GoldedDir = golded.Path();
  Program().GoldedCfgName = "golded.cfg";
  ExitSaveColors();
  EXPECT_FALSE(Program().EndRequested);
  // Spelled as everywhere else, so the update and the reader find the same entry.
  EXPECT_NE(prog.Read("Tintmill.Cfg").find("COLOR "), std::string::npos);
  EXPECT_FALSE(prog.Exists("TINTMILL.CFG"));
  EXPECT_NE(golded.Read("golded.cfg").find("INCLUDE " + prog.Path() + "Tintmill.Cfg"), std::string::npos);
  EXPECT_FALSE(prog.Exists("Tintmill.Res")) << "no setup was saved";
}

TEST_F(QuestionBoxTest, SaveSetupOpensTheSaveDialog) {
  testing::ScratchDir prog;
  Run(Paced({"y", "<Esc>", "n", "n"}));
  // The dialog reads the stored sets when it opens (making a missing file).
  Program().ProgramDir = prog.Path();
  ExitSaveColors();
  EXPECT_TRUE(prog.Exists("Tintmill.Res"));
  bool shown = false;
  for (int row = 1; row <= 25; ++row)
    shown = shown || Text(Shot(1), row, 1, 80).find("SAVE CONFIGURATION") != std::string::npos;
  EXPECT_TRUE(shown) << "the save dialog waited for the Esc";
  EXPECT_FALSE(Program().EndRequested);
  EXPECT_TRUE(Backend().ScriptDone());
}

TEST_F(QuestionBoxTest, LowMemoryShutdownClosesEveryWindow) {
  Run("");
  Program().StartVideoMode = 7;
  screen::OpenWindow(screen::WindowLayout{});
  screen::OpenWindow(screen::WindowLayout{});
  EXPECT_EQ(ExitCodeOf([] { AbortLowMemory(); }), 8);
  EXPECT_EQ(screen::OpenWindowCount(), 0);
  EXPECT_FALSE(Backend().InSession());
  EXPECT_TRUE(screen::ConsoleIsErrors());
  EXPECT_EQ(screen::RenderConsole(false),
            "There was an error, wich caused TINTMILL to shut down\n"
            "This is probably because you dont have enough free ram \n"
            "TINTMILL needs 150 Kb free ram to run\n");
}

}  // namespace
}  // namespace tintmill
