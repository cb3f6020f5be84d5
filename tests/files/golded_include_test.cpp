// The include of the colour file in GoldED's configuration: which files are
// rewritten and how (a table of texts), and the update on disk: the backup,
// the modes, a symbolic link, a vanished file and the failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/colorfile_writer.h"
#include "files/golded_include.h"
#include "os/files.h"
#include "program/state.h"
#include "screen/console.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

// The directory ends in a slash, for the include line puts directory and name together with
// nothing between.
const ColorInclude kInclude{"/opt/tm/", "TINTMILL.CFG"};
// Spelled out and not taken from Line(), so a slip in Line() shows in the tables.
const std::string E = "INCLUDE /opt/tm/TINTMILL.CFG";

// The new text of a configuration, or "untouched" when it needs no rewrite.
std::string Update(const std::string& text, const ColorInclude& include = kInclude) {
  // Asked first and rewritten after. The word "untouched" tells a file that is left alone from one
  // rewritten to the same bytes.
  if (!NeedsRewrite(text, include)) return "untouched";
  return RewrittenGoldedCfg(text, include);
}

// A file is left alone when it has the right include, even twice, and no wrong one. Otherwise the
// lines that include the colour file are dropped, a right one among them too, and one E goes to
// the end: A, E, a wrong include, B becomes A, B, E. Wrong means another directory, letter case or
// spacing.
TEST(GoldedInclude, WhichFilesAreRewrittenAndHow) {
  // Far longer than the 255 characters the scan looks at, yet none of it may be lost.
  std::string longLine(1000, 'q');
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"no include", "A\r\nB\r\n", "A\r\nB\r\n" + E + "\r\n"},
      {"the right include", "A\r\n" + E + "\r\nB\r\n", "untouched"},
      {"the right include twice", E + "\r\nA\r\n" + E + "\r\n", "untouched"},
      {"the word INCLUDE in any case", "include /opt/tm/TINTMILL.CFG\r\n", "untouched"},
      // GoldED+ opens INCLUDE paths case-sensitively: another case names another file.
      {"the name in another case", "INCLUDE /opt/tm/Tintmill.cfg\r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"the right one and one from another directory", "A\r\n" + E + "\r\nINCLUDE /other/TINTMILL.CFG\r\nB\r\n",
       "A\r\nB\r\n" + E + "\r\n"},
      {"the directory in another case", "INCLUDE /OPT/TM/TINTMILL.CFG\r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"two blanks", "INCLUDE  /opt/tm/TINTMILL.CFG\r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"leading blanks", "  INCLUDE /opt/tm/TINTMILL.CFG\r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"trailing blanks", "INCLUDE /opt/tm/TINTMILL.CFG \r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"a DOS path", "A\r\nINCLUDE C:\\TINTMILL\\TINTMILL.CFG\r\n", "A\r\n" + E + "\r\n"},
      {"a relative name", "Include tintmill.cfg\r\nB\r\n", "B\r\n" + E + "\r\n"},
      // The upper-casing rule makes î (code page 437) I, so this is an include of the colour file too.
      {"INCLUDE with an accented I", "\x8CNCLUDE /x/TINTMILL.CFG\r\nB\r\n", "B\r\n" + E + "\r\n"},
      {"separated by a tab", "INCLUDE\t/opt/tm/TINTMILL.CFG\r\n", "INCLUDE\t/opt/tm/TINTMILL.CFG\r\n" + E + "\r\n"},
      {"other includes stay", "INCLUDE /opt/tm/areas.cfg\r\nINCLUDE /x/TINTMILL.CFG.OLD\r\n",
       "INCLUDE /opt/tm/areas.cfg\r\nINCLUDE /x/TINTMILL.CFG.OLD\r\n" + E + "\r\n"},
      {"a comment naming the file stays", "; INCLUDE /x/TINTMILL.CFG\r\n",
       "; INCLUDE /x/TINTMILL.CFG\r\n" + E + "\r\n"},
      // A lone CR as the file's last byte ends its line: the include is seen, a kept line gets its LF.
      {"an include cut after its CR", "A\r\nINCLUDE /x/TINTMILL.CFG\r", "A\r\n" + E + "\r\n"},
      {"a last line cut after its CR", "A\nB\r", "A\nB\r\n" + E + "\r\n"},
      {"the right include cut after its CR", "A\r\n" + E + "\r", "untouched"},
      {"a 1,000-character line is carried whole", "A\r\n" + longLine + "\r\n",
       "A\r\n" + longLine + "\r\n" + E + "\r\n"},
      {"LF stays LF", "A\nB\n", "A\nB\n" + E + "\n"},
      {"CR LF stays CR LF", "A\r\nB\r\n", "A\r\nB\r\n" + E + "\r\n"},
      {"each line keeps its own end; E takes the last one's", "A\r\nB\nC\r\nD\n", "A\r\nB\nC\r\nD\n" + E + "\n"},
      {"a last line without an end gets the file's", "A\nB", "A\nB\n" + E + "\n"},
      {"a single line without an end", "A", "A\r\n" + E + "\r\n"},
      {"an empty file", "", E + "\r\n"},
      {"empty lines stay", "\n\nA\n", "\n\nA\n" + E + "\n"},
      {"a dropped last line", "A\nINCLUDE /x/TINTMILL.CFG", "A\n" + E + "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Update(c.before), c.after) << c.name;
}

TEST(GoldedInclude, TheScanLooksAtTheFirst255Characters) {
  // The name after character 255 is not seen, so this is no include of it.
  std::string hidden = "INCLUDE /" + std::string(300, 'd') + "/TINTMILL.CFG";
  // The name starts at offset 310 (9 + 300 + 1), so the line stays as an ordinary one and E is
  // added after it.
  EXPECT_EQ(Update(hidden + "\n"), hidden + "\n" + E + "\n");
  // Within the first 255 the line counts, whatever follows it.
  std::string padded = "INCLUDE /x/TINTMILL.CFG" + std::string(240, ' ') + "tail";
  // 23 characters and 240 blanks put "tail" at offset 263. Up to 255 the line is an include with
  // trailing blanks, and it is dropped whole, tail included.
  EXPECT_EQ(Update(padded + "\n"), E + "\n");
}

TEST(GoldedInclude, TheIncludeOfALongDirectoryIsRecognised) {
  // An E longer than 255 characters must still count as right, or every
  // update would append another.
  ColorInclude deep{"/" + std::string(300, 'p') + "/", "TINTMILL.CFG"};
  // The line has 8 + 302 + 12 = 322 characters, so a scan of 255 would end inside the directory
  // and miss the name.
  std::string text = "A\n" + deep.Line() + "\n";
  EXPECT_EQ(Update(text, deep), "untouched");
  EXPECT_EQ(Update("A\n", deep), "A\n" + deep.Line() + "\n");
}

TEST(GoldedInclude, ALineLongerThanTheHeadIsCopiedThroughWhole) {
  ColorInclude deep{"/" + std::string(300, 'p') + "/", "TINTMILL.CFG"};
  // More than three of the reader's pieces, with 5 bytes over, so the line has to be put together
  // again. NUL bytes show up code that would take the first of them as the end of the text.
  std::string nul(3 * os::TextLineReader::kPieceBytes + 5, '\0');
  // As many blanks as the head has places, so a line that holds them is longer than the head.
  std::string tail(kIncludeHead, ' ');
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    // A case that leaves it out uses kInclude; the others name deep, which is declared before the
    // table and outlives the reference.
    const ColorInclude& include = kInclude;
  } cases[] = {
      {"a line of NUL bytes", "A\r\n" + nul + "\r\nB\r\n", "A\r\n" + nul + "\r\nB\r\n" + E + "\r\n"},
      {"a long last line without an end", "A\n" + nul, "A\n" + nul + "\n" + E + "\n"},
      {"a long last line cut after its CR", nul + "\r", nul + "\r\n" + E + "\r\n"},
      {"CRs inside a long line stay", nul + "\r\r" + nul + "\n", nul + "\r\r" + nul + "\n" + E + "\n"},
      // E is short, so the first 255 characters decide: the long line is an include, dropped whole.
      {"an include with a long tail", "INCLUDE /x/TINTMILL.CFG" + tail + "x\nB\n", "B\n" + E + "\n"},
      // E is long, so the whole line decides; one longer than the head is none.
      {"the right include with a long tail", "A\n" + deep.Line() + tail + "\n",
       "A\n" + deep.Line() + tail + "\n" + deep.Line() + "\n", deep},
      {"a long line ending in the colour file's name", "INCLUDE " + tail + "/x/TINTMILL.CFG\n",
       "INCLUDE " + tail + "/x/TINTMILL.CFG\n" + deep.Line() + "\n", deep},
      {"the longest line still looked at", "INCLUDE " + std::string(kIncludeHead - 25, ' ') + "/x/TINTMILL.CFG\nB\n",
       "B\n" + deep.Line() + "\n", deep},
  };
  // The longest line still looked at has 8 + (kIncludeHead - 25) + 15 characters, two fewer than
  // kIncludeHead, before its LF. The blanks ahead of the path do not hide the include, so it is
  // dropped as a wrong one.
  for (const auto& c : cases) EXPECT_EQ(Update(c.before, c.include), c.after) << c.name;
}

TEST(GoldedInclude, WhatGoldedCannotInclude) {
  // The include line has 8 + directory + 12 bytes: 1,002 characters and a slash make 1,023, one
  // character more makes 1,024, and the whole of deep with its slash makes 1,102 + 20 = 1,122.
  std::string deep = "/" + std::string(1100, 'd');
  struct Case {
    std::string dir;
    std::string cause;
  } cases[] = {
      {"/home/sigrid/.config/tintmill/", ""},
      {"/opt/Tint Mill/\"#[]&$!~'/", ""},
      {"/srv/fido/ü/", ""},
      {"/inst\nAREADEF X/", "it holds a control character"},
      {"/inst\tx/", "it holds a control character"},
      {"/inst\x7fx/", "it holds a control character"},
      {"/fido;old/", "it holds ';', where GoldED+ ends a line"},
      {"/%HOME%/", "it holds '%', which GoldED+ expands"},
      {"/100%/", "it holds '%', which GoldED+ expands"},
      // E at 1,023 bytes is read whole; at 1,024 it is not.
      {deep.substr(0, 1002) + "/", ""},
      {deep.substr(0, 1003) + "/", "its INCLUDE line would be 1024 bytes, more than the 1023 GoldED+ reads"},
      {deep + "/", "its INCLUDE line would be 1122 bytes, more than the 1023 GoldED+ reads"},
  };
  // An empty cause means that the directory can be included; blanks, quotes and letters beyond
  // ASCII pass.
  for (const auto& c : cases)
    EXPECT_EQ(WhyNotIncludable(ColorInclude{c.dir, "Tintmill.Cfg"}), c.cause) << c.dir.size() << " " << c.dir;
}

TEST(GoldedInclude, TheRewriteKeepsEveryOtherByte) {
  // Bytes of any value in the lines that stay come through unchanged.
  std::string odd;
  // b is an int, for a counter of one byte could not reach 256. LF is left out because it would
  // end the line; CR stays inside, where no LF follows it.
  for (int b = 0; b < 256; ++b)
    if (b != '\n') odd += static_cast<char>(b);
  // The second line is a single CR before its CR LF. The last line has no end, so the rewrite
  // gives it CR LF before E goes on.
  std::string text = odd + "\r\n\r\r\n" + odd;
  EXPECT_EQ(Update(text), text + "\r\n" + E + "\r\n");
}

// WriteColorFile on disk: the program in one directory, GoldED in another.
class GoldedUpdateTest : public HeadlessTest {
 protected:
  // The base runs first; the two directories, the configuration's name and the built-in colours
  // are then laid over what it prepared.
  void SetUp() override {
    HeadlessTest::SetUp();
    Program().ProgramDir = prog.Path();
    Program().GoldedDir = golded.Path();
    Program().GoldedCfgName = "golded.cfg";
    SetDefaultColors();
  }
  std::string ColorFile() const { return prog.Path() + "TINTMILL.CFG"; }
  std::string RightLine() const { return "INCLUDE " + prog.Path() + "TINTMILL.CFG"; }
  // EndProgram(-1) is reached when WriteColorFile returns, so -1 stands for a finished update and
  // another number is the one it was aborted with.
  int Run() {
    return ExitCodeOf([&] {
      WriteColorFile(ColorFile());
      screen::EndProgram(-1);
    });
  }
  std::string Console() { return screen::RenderConsole(false); }
  // Looks at the directory itself and not below it. With position 0, rfind can match at the start
  // of the name alone, which makes it a test for the prefix.
  bool LeftTempFiles(const ScratchDir& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
      if (e.path().filename().string().rfind(".tintmill-", 0) == 0) return true;
    return false;
  }
  // Two directories, so a test can tell on which side something was written or left behind.
  ScratchDir prog;
  ScratchDir golded;
};

TEST_F(GoldedUpdateTest, AProgramPathWithALineFeedIsNeverIncluded) {
  std::string text = "USERNAME Wim\r\n";
  golded.Write("golded.cfg", text);
  // Written as it is, the path would break the include in two, and its second half, AREADEF
  // X/TINTMILL.CFG, would stand in the configuration as a statement of its own.
  std::string dir = prog.Path() + "inst\nAREADEF X/";
  std::filesystem::create_directories(dir);
  Program().ProgramDir = dir;
  EXPECT_EQ(ExitCodeOf([&] { WriteColorFile(dir + "TINTMILL.CFG"); }), 3);
  EXPECT_EQ(golded.Read("golded.cfg"), text);
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
  EXPECT_TRUE(screen::ConsoleIsErrors());
  // The one LF is the last character: the message must not carry the path's own LF into the
  // output.
  EXPECT_EQ(Console().find('\n'), Console().size() - 1) << "one line: " << Console();
  EXPECT_NE(Console().find(" cannot be included by GoldED+: it holds a control character; set TINTMILL_HOME"),
            std::string::npos)
      << Console();
}

TEST_F(GoldedUpdateTest, TheUpdateKeepsTheColourFileOfADirectoryGoldedCannotInclude) {
  // The session's work is kept; GoldEd.Cfg is left alone.
  std::string text = "USERNAME Wim\r\n";
  golded.Write("golded.cfg", text);
  std::string dir = prog.Path() + "fido;old/";
  std::filesystem::create_directories(dir);
  // The same exit code 3 as for a refusal up front, but here the colour file is written first and
  // the abort comes after, so the work is on disk.
  EXPECT_EQ(ExitCodeOf([&] { WriteColorFile(dir + "Tintmill.Cfg"); }), 3);
  EXPECT_EQ(golded.Read("golded.cfg"), text);
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
  EXPECT_EQ(prog.Read("fido;old/Tintmill.Cfg"), ColorFileText(Program().Colors, "NONE"));
  EXPECT_EQ(Console(), dir +
                           " cannot be included by GoldED+: it holds ';', where GoldED+ ends a line; set "
                           "TINTMILL_HOME to a plain path\n");
  // CHOOSE asks first and writes nothing.
  std::filesystem::remove(dir + "Tintmill.Cfg");
  // The file written above was removed just before, so finding none afterwards shows that this
  // call ended the program without writing.
  EXPECT_EQ(ExitCodeOf([&] { RefuseUnincludable(dir + "Tintmill.Cfg"); }), 3);
  EXPECT_FALSE(std::filesystem::exists(dir + "Tintmill.Cfg"));
  // Called without ExitCodeOf, as it has to return here and not end the program.
  RefuseUnincludable(ColorFile());  // a plain directory passes
}

TEST_F(GoldedUpdateTest, AnEndlessLineIsCopiedToTheBackupAndTheNewFile) {
  // Used twice in the text: once with a CR LF and once as a last line without an end. Both are
  // longer than five of the reader's pieces.
  std::string line(5 * os::TextLineReader::kPieceBytes + 3, 'A');
  std::string text = "USERNAME Wim\n" + line + "\r\nINCLUDE /old/TINTMILL.CFG\n" + line;
  golded.Write("golded.cfg", text);
  EXPECT_EQ(Run(), -1);
  // The backup is the old text byte for byte, without an end on its last line; in the new file
  // that line gets one, for the include has to start on a line of its own.
  EXPECT_EQ(golded.Read("GoldEd.Bak"), text);
  EXPECT_EQ(golded.Read("golded.cfg"), "USERNAME Wim\n" + line + "\r\n" + line + "\n" + RightLine() + "\n");
}

TEST_F(GoldedUpdateTest, AddsTheIncludeAndKeepsTheOldFileAsBackup) {
  golded.Write("golded.cfg", "USERNAME Wim\r\nINCLUDE /old/place/TINTMILL.CFG\r\n");
  ::chmod((golded.Path() + "golded.cfg").c_str(), 0640);
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(prog.Read("TINTMILL.CFG"), ColorFileText(Program().Colors, "NONE"));
  EXPECT_EQ(golded.Read("golded.cfg"), "USERNAME Wim\r\n" + RightLine() + "\r\n");
  EXPECT_EQ(golded.Read("GoldEd.Bak"), "USERNAME Wim\r\nINCLUDE /old/place/TINTMILL.CFG\r\n");
  // Both files have the mode the configuration had before the update, so a file closed to others
  // does not become readable through its backup.
  EXPECT_EQ(os::ModeOf(golded.Path() + "golded.cfg"), 0640u);
  EXPECT_EQ(os::ModeOf(golded.Path() + "GoldEd.Bak"), 0640u);
  EXPECT_FALSE(LeftTempFiles(prog));
  EXPECT_FALSE(LeftTempFiles(golded));
}

TEST_F(GoldedUpdateTest, ARightIncludeLeavesTheFileAloneAndMakesNoBackup) {
  // The right include is already there, so no rewrite is needed. A backup made all the same would
  // replace the one from the last real change with a copy of the present file.
  std::string text = "A\n" + RightLine() + "\n";
  golded.Write("golded.cfg", text);
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(golded.Read("golded.cfg"), text);
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
}

TEST_F(GoldedUpdateTest, AReadOnlyFileStaysReadOnlyAndTheBackupIsWritable) {
  golded.Write("golded.cfg", "A\n");
  ::chmod((golded.Path() + "golded.cfg").c_str(), 0444);
  // An older backup under another spelling and without write permission; neither may stop the
  // update or lead to a second backup beside it.
  golded.Write("GOLDED.BAK", "older backup\n");
  ::chmod((golded.Path() + "GOLDED.BAK").c_str(), 0444);
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(golded.Read("golded.cfg"), "A\n" + RightLine() + "\n");
  // The new text takes on the old mode, although that mode forbids writing to the file.
  EXPECT_EQ(os::ModeOf(golded.Path() + "golded.cfg"), 0444u);
  // The existing backup, in its own letter case, is the one replaced.
  EXPECT_EQ(golded.Read("GOLDED.BAK"), "A\n");
  // 0444 with the owner's write bit, 0200, added is 0644.
  EXPECT_EQ(os::ModeOf(golded.Path() + "GOLDED.BAK"), 0644u);
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
}

TEST_F(GoldedUpdateTest, ASymbolicLinkIsWrittenThrough) {
  golded.Write("real/golded.cfg", "A\n");
  // The file behind the link is the one to change. Replacing the link itself would leave the real
  // configuration without the include.
  std::filesystem::create_symlink(golded.Path() + "real/golded.cfg", golded.Path() + "golded.cfg");
  EXPECT_EQ(Run(), -1);
  EXPECT_TRUE(std::filesystem::is_symlink(golded.Path() + "golded.cfg"));
  EXPECT_EQ(golded.Read("real/golded.cfg"), "A\n" + RightLine() + "\n");
  // The backup goes beside the link, in GoldED's directory, and not into real.
  EXPECT_EQ(golded.Read("GoldEd.Bak"), "A\n");
}

TEST_F(GoldedUpdateTest, TheColourFileIsNamedAsItIsOnDisk) {
  prog.Write("Tintmill.Cfg", "old\r\n");
  golded.Write("golded.cfg", "A\n");
  // Run asks for TINTMILL.CFG, but the name found on disk is the one written. The include needs
  // that spelling too, since paths are compared with their letter case.
  EXPECT_EQ(Run(), -1);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(prog.Path())) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1) << "no second colour file in another letter case";
  EXPECT_EQ(prog.Read("Tintmill.Cfg"), ColorFileText(Program().Colors, "NONE"));
  EXPECT_EQ(golded.Read("golded.cfg"), "A\nINCLUDE " + prog.Path() + "Tintmill.Cfg\n");
}

TEST_F(GoldedUpdateTest, TheConfigurationIsFoundAnewAtUpdateTime) {
  // SetUp has named golded.cfg, which does not exist here. The update finds the file under its new
  // spelling and stores that name in the program's state.
  golded.Write("GOLDED.CFG", "renamed since start-up\n");
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(golded.Read("GOLDED.CFG"), "renamed since start-up\n" + RightLine() + "\n");
  EXPECT_EQ(Program().GoldedCfgName, "GOLDED.CFG");
}

TEST_F(GoldedUpdateTest, AVanishedConfigurationAbortsAfterTheColourFile) {
  // The colour file is written before the configuration is looked for, so the abort with 2 still
  // leaves the colours on disk.
  EXPECT_EQ(Run(), 2);
  EXPECT_TRUE(screen::ConsoleIsErrors()) << "the abort goes to standard error";
  EXPECT_EQ(Console(), golded.Path() + "golded.cfg not found\nProgram aborted\n");
  EXPECT_EQ(prog.Read("TINTMILL.CFG"), ColorFileText(Program().Colors, "NONE"));
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
}

TEST_F(GoldedUpdateTest, AColourFileThatCannotBeWrittenLeavesGoldedAlone) {
  // A directory in the file's place makes the write fail whatever the user's rights, where a
  // permission bit would not hold root back.
  std::filesystem::create_directory(ColorFile());  // stops root too
  golded.Write("golded.cfg", "A\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run(), 5);
  // This report goes straight to standard error and is read from the capture; the vanished
  // configuration's message above is read from the console.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), ColorFile() + " is not a regular file\nProgram aborted\n");
  EXPECT_EQ(golded.Read("golded.cfg"), "A\n");
  EXPECT_FALSE(golded.Exists("GoldEd.Bak"));
}

TEST_F(GoldedUpdateTest, AFailedBackupLeavesTheConfigurationAsItWas) {
  golded.Write("golded.cfg", "A\n");
  // A directory under the backup's name is noticed before the first write, so the old colour file
  // survives as well as the configuration.
  std::filesystem::create_directory(golded.Path() + "GoldEd.Bak");
  prog.Write("TINTMILL.CFG", "old\r\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run(), 5);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            golded.Path() + "GoldEd.Bak is not a regular file\nProgram aborted\n");
  EXPECT_EQ(prog.Read("TINTMILL.CFG"), "old\r\n") << "refused before anything was written";
  EXPECT_EQ(golded.Read("golded.cfg"), "A\n");
  EXPECT_FALSE(LeftTempFiles(golded));
}

TEST_F(GoldedUpdateTest, AFailedReplaceLeavesTheConfigurationAsItWas) {
  // A file-size limit (which binds root too) that the backup fits under and
  // the new configuration, one line longer, does not.
  std::string text = std::string(5000, 'x') + "\n";
  // 5,001 bytes with the LF, so the limit below is 5,011. The backup fits. The new configuration
  // does not, as the include line alone has over 20 characters. The colour file, 58 lines of at
  // most 78 bytes, stays below the limit too.
  golded.Write("golded.cfg", text);
  int code;
  {
    // The limit holds for this block alone and is lifted before the checks read the files.
    testing::FileSizeLimit limit(text.size() + 10);
    code = Run();
  }
  // 101 is the number of a failed write. The backup was complete by then, and the configuration
  // still has its old text because the new one did not take its place.
  EXPECT_EQ(code, 101);
  EXPECT_EQ(Console(), golded.Path() + "golded.cfg could not be written: File too large\nProgram aborted\n");
  EXPECT_EQ(golded.Read("golded.cfg"), text);
  EXPECT_EQ(golded.Read("GoldEd.Bak"), text);
  EXPECT_FALSE(LeftTempFiles(golded));
}

}  // namespace
}  // namespace tintmill
