// The command line: every form parsed into its mode and every malformed
// one a usage error, as plain functions; then the built program run with no
// terminal: each form's output stream and exit code, what --help says of
// the files, and an unwritable standard output as an error.
#include "frame/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/exit_statuses.h"
#include "frame/usage.h"
#include "sections/mockups.h"
#include "support/fixture.h"
#include "support/run_program.h"

namespace tintmill {
namespace {

using testing::ProgramRun;
using testing::ScratchDir;

// Parsing alone is tested here, with no program started. The rows fix how options and operands
// mix: options may stand before or after operands, "--" turns what follows into operands, and an
// option that takes a value takes the next word even if it begins with a dash. Help wins over what
// comes after it, so "-h --hlep" parses although "--hlep" alone is an error. CHOOSE in any letter
// case stays an ordinary operand at this stage.
TEST(CommandLine, ParsesEveryFormIntoItsMode) {
  struct Case {
    std::vector<std::string> args;
    Mode mode;
    // The value given to the mode's own option, kept as text: "out" for "--pictures out" and for
    // "--pictures=out" alike, and empty for modes that take none.
    std::string argument;
    std::vector<std::string> operands;
    // 0 stands for no slot given, which is free for that use because real slots run from 1 to 20.
    // The number of --remove lands here as well as in the argument: "--remove 7" gives "7" and 7.
    int slot;
  } cases[] = {
      {{}, Mode::Edit, "", {}, 0},
      {{"/fido/golded"}, Mode::Edit, "", {"/fido/golded"}, 0},
      {{"/fido/golded/golded.cfg", "CHOOSE"}, Mode::Edit, "", {"/fido/golded/golded.cfg", "CHOOSE"}, 0},
      {{"choose"}, Mode::Edit, "", {"choose"}, 0},
      {{"--", "-x", "CHOOSE"}, Mode::Edit, "", {"-x", "CHOOSE"}, 0},
      {{"-"}, Mode::Edit, "", {"-"}, 0},
      {{"--pictures", "out"}, Mode::Pictures, "out", {}, 0},
      {{"--pictures", "-out-", "gd"}, Mode::Pictures, "-out-", {"gd"}, 0},  // an argument as it stands
      {{"--pictures=out", "gd", "--slot", "3"}, Mode::Pictures, "out", {"gd"}, 3},
      {{"--slot=20", "--pictures", "out"}, Mode::Pictures, "out", {}, 20},
      {{"--pictures", "out", "--", "--slot"}, Mode::Pictures, "out", {"--slot"}, 0},
      {{"--gallery", "-g"}, Mode::Gallery, "-g", {}, 0},
      {{"--check"}, Mode::Check, "", {}, 0},
      {{"--slot", "7", "--check"}, Mode::Check, "", {}, 7},
      {{"--help"}, Mode::Help, "", {}, 0},
      {{"-h", "--hlep"}, Mode::Help, "", {}, 0},
      {{"--pictures", "out", "--help"}, Mode::Help, "", {}, 0},
      {{"--version"}, Mode::Version, "", {}, 0},
      {{"--import", "a.cfg", "b.cfg"}, Mode::Import, "", {"a.cfg", "b.cfg"}, 0},
      {{"a.cfg", "--slot=4", "--import"}, Mode::Import, "", {"a.cfg"}, 4},
      {{"--import", "--name", "-x", "--", "--slot"}, Mode::Import, "", {"--slot"}, 0},  // NAME as it stands
      {{"--list"}, Mode::List, "", {}, 0},
      {{"--remove", "7"}, Mode::Remove, "7", {}, 7},
      {{"--remove=20"}, Mode::Remove, "20", {}, 20},
      {{"CHOOSE"}, Mode::Edit, "", {"CHOOSE"}, 0},
      {{"./CHOOSE", "CHOOSE"}, Mode::Edit, "", {"./CHOOSE", "CHOOSE"}, 0},  // a directory named CHOOSE
      {{"CHOOSE", "--help"}, Mode::Help, "", {}, 0},
  };
  for (const Case& c : cases) {
    std::string where = ::testing::PrintToString(c.args);
    // Declared inside the loop so that a slot or operand left by one row cannot make the next one
    // pass.
    CommandLine line;
    std::string error;
    // An ASSERT, unlike the checks below it: after a failed parse the fields mean nothing, so the
    // test ends here and shows the parser's message.
    ASSERT_TRUE(ParseCommandLine(c.args, line, error)) << where << ": " << error;
    EXPECT_EQ(line.mode, c.mode) << where;
    EXPECT_EQ(line.argument, c.argument) << where;
    EXPECT_EQ(line.operands, c.operands) << where;
    EXPECT_EQ(line.slot, c.slot) << where;
  }
}

// The messages are part of the contract and are compared whole. Some rows also fix which complaint
// comes first: "CHOOSE /fido CHOOSE" has CHOOSE in the wrong place and one operand too many, and
// the count is what gets reported. An empty OUTDIR counts as a missing one, while "--slot -1"
// takes -1 as the value and then refuses it as out of range.
TEST(CommandLine, MalformedLinesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    // The bare message, without the program's name or the hint to try --help; UsageErrorText puts
    // those around it.
    std::string message;
  } cases[] = {
      {{"--hlep"}, "unrecognized option '--hlep'"},
      {{"-V"}, "unrecognized option '-V'"},
      {{"/fido", "-x"}, "unrecognized option '-x'"},
      {{"--help=yes"}, "option '--help' takes no argument"},
      {{"a", "b", "c"}, "too many operands: 'c'"},
      {{"--slot", "3"}, "option '--slot' is only for --pictures, --check or --import"},
      {{"--gallery"}, "option '--gallery' needs an argument (OUTDIR)"},
      {{"--gallery", "out", "more"}, "too many operands: 'more'"},
      {{"--gallery", "out", "--slot", "2"}, "option '--slot' is only for --pictures, --check or --import"},
      {{"--check", "more"}, "too many operands: 'more'"},
      {{"--check", "--slot", "21"}, "--slot takes one number from 1 to 20, not '21'"},
      {{"--check", "--gallery", "out"}, "--check and --gallery cannot be used together"},
      {{"--name", "x"}, "option '--name' is only for --import"},
      {{"--pictures", "out", "--name", "x"}, "option '--name' is only for --import"},
      {{"--import", "a", "--name"}, "option '--name' needs an argument (NAME)"},
      {{"--import", "a", "--name", "x", "--name", "y"}, "option '--name' given twice"},
      {{"--import", "a", "--import"}, "option '--import' given twice"},
      {{"--import", "a", "--pictures", "out"}, "--import and --pictures cannot be used together"},
      {{"--pictures"}, "option '--pictures' needs an argument (OUTDIR)"},
      {{"--pictures", ""}, "option '--pictures' needs an argument (OUTDIR)"},
      {{"--pictures", "a", "--pictures", "b"}, "option '--pictures' given twice"},
      {{"--pictures", "out", "gd", "more"}, "too many operands: 'more'"},
      {{"--pictures", "out", "--slot"}, "option '--slot' needs an argument (N)"},
      {{"--pictures", "out", "--slot", "-1"}, "--slot takes one number from 1 to 20, not '-1'"},
      {{"--pictures", "out", "--slot", "0"}, "--slot takes one number from 1 to 20, not '0'"},
      {{"--pictures", "out", "--slot", "21"}, "--slot takes one number from 1 to 20, not '21'"},
      {{"--pictures", "out", "--slot", "3x"}, "--slot takes one number from 1 to 20, not '3x'"},
      {{"--pictures", "out", "--slot", "3", "--slot", "4"}, "option '--slot' given twice"},
      {{"CHOOSE", "/fido"}, "CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE"},
      {{"choose", "CHOOSE"}, "CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE"},
      {{"--", "Choose", "/fido"}, "CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE"},
      {{"CHOOSE", "/fido", "CHOOSE"}, "too many operands: 'CHOOSE'"},
      {{"--list", "more"}, "too many operands: 'more'"},
      {{"--list=x"}, "option '--list' takes no argument"},
      {{"--remove"}, "option '--remove' needs an argument (N)"},
      {{"--remove", "x"}, "--remove takes one number from 1 to 20, not 'x'"},
      {{"--remove", "0"}, "--remove takes one number from 1 to 20, not '0'"},
      {{"--remove", "21"}, "--remove takes one number from 1 to 20, not '21'"},
      {{"--remove", "3", "--slot", "3"}, "option '--slot' is only for --pictures, --check or --import"},
      {{"--remove", "3", "--remove", "4"}, "option '--remove' given twice"},
      {{"--list", "--remove", "4"}, "--list and --remove cannot be used together"},
      {{"--remove", "4", "gd"}, "too many operands: 'gd'"},
  };
  for (const Case& c : cases) {
    CommandLine line;
    std::string error;
    // EXPECT rather than ASSERT, so one line wrongly accepted does not hide the results of the
    // rows after it.
    EXPECT_FALSE(ParseCommandLine(c.args, line, error)) << ::testing::PrintToString(c.args);
    EXPECT_EQ(error, c.message) << ::testing::PrintToString(c.args);
  }
  // The wrapping is the same for whatever message it is given, so one example is enough for it.
  EXPECT_EQ(UsageErrorText("unrecognized option '-V'"), "tintmill: unrecognized option '-V'\nTry 'tintmill --help'.\n");
}

// Both ends of the range are accepted, 1 and 21, and the nearest refused values are 0.9 and 21.5.
// Plain decimal notation is required: "1e1" would be 10 to the C library's number parser, yet it
// is refused. An empty value after "=" is reported as a bad number, whereas leaving the value out
// altogether is reported as a missing argument.
TEST(CommandLine, MinRatioTakesADecimalNumberFromOneToTwentyOneForCheck) {
  struct Case {
    std::vector<std::string> args;
    // 0 can serve as the mark for an error because no accepted ratio is below 1. Without the
    // option the field holds the default, kCannotBeReadBelow.
    double ratio;  // 0: a usage error
    std::string message;
  } cases[] = {
      {{"--check"}, kCannotBeReadBelow, ""},
      {{"--check", "--min-ratio", "4.5"}, 4.5, ""},
      {{"--min-ratio=3", "--check", "--slot", "2"}, 3.0, ""},
      {{"--check", "--min-ratio", "21"}, 21.0, ""},
      {{"--check", "--min-ratio", "1"}, 1.0, ""},
      {{"--check", "--min-ratio", "0.9"}, 0, "--min-ratio takes a number from 1 to 21"},
      {{"--check", "--min-ratio", "21.5"}, 0, "--min-ratio takes a number from 1 to 21"},
      {{"--check", "--min-ratio", "-4"}, 0, "--min-ratio takes a number from 1 to 21"},  // an argument, not an option
      {{"--check", "--min-ratio", "1e1"}, 0, "--min-ratio takes a number from 1 to 21"},
      {{"--check", "--min-ratio="}, 0, "--min-ratio takes a number from 1 to 21"},
      {{"--check", "--min-ratio"}, 0, "option '--min-ratio' needs an argument (R)"},
      {{"--check", "--min-ratio", "4", "--min-ratio", "5"}, 0, "option '--min-ratio' given twice"},
      {{"--gallery", "out", "--min-ratio", "4"}, 0, "option '--min-ratio' is only for --check"},
      {{"--min-ratio", "4"}, 0, "option '--min-ratio' is only for --check"},
  };
  for (const Case& c : cases) {
    std::string where = ::testing::PrintToString(c.args);
    CommandLine line;
    std::string error;
    bool parsed = ParseCommandLine(c.args, line, error);
    EXPECT_EQ(parsed, c.ratio != 0) << where << ": " << error;
    // Exact comparison of doubles is sound for these rows: 4.5, 3, 21 and 1 have exact binary
    // forms. A row with a value such as 4.1 would rely on the parser rounding as the compiler
    // does.
    if (parsed)
      EXPECT_EQ(line.minRatio, c.ratio) << where;
    else
      EXPECT_EQ(error, c.message) << where;
  }
}

// The forms of the command as the usage shows them, from the table: the
// manual page and the README are tested against these.
TEST(CommandLine, TheSynopsisHasEveryModeWithItsOptions) {
  // The whole vector is compared, so an added form, a changed order or a new option of a mode
  // fails here until this list is brought in line.
  EXPECT_EQ(SynopsisLines(), (std::vector<std::string>{
                                 "tintmill [GOLDED-DIR | GOLDED-CFG] [CHOOSE]",
                                 "tintmill --pictures OUTDIR [GOLDED-DIR] [--slot N]",
                                 "tintmill --gallery OUTDIR",
                                 "tintmill --check [--slot N] [--min-ratio R]",
                                 "tintmill --import FILE... [--slot N] [--name NAME]",
                                 "tintmill --list",
                                 "tintmill --remove N",
                                 "tintmill -h | --help | --version",
                             }));
}

// The head is padded with blanks up to the column, and continuation lines start at that same
// column. "  --pic" has 7 characters, so column 9 leaves exactly the two blanks needed, while "
// --pictures" fills all 12 and pushes its text to the next line. For the width, 7 + 70 + 2 gives
// 79 and " b" still fits, but " bbb" would reach 81 and wraps. A word of 90 letters is left whole,
// past the limit.
TEST(Usage, EntriesWrapAtBlanksUnderTheirColumn) {
  struct Case {
    std::string head;
    std::string text;
    // Counted from 0, so it is also the number of characters that stand before the text; with 0
    // the entry is plain wrapped prose.
    size_t column;
    std::string entry;
  } cases[] = {
      {"  --list", "print", 12, "  --list    print\n"},
      // A head that leaves less than two blanks before the column: a line of its own.
      {"  --pictures", "paint", 12, "  --pictures\n            paint\n"},
      {"  --pic", "a b", 9, "  --pic  a b\n"},
      // Wrapped so that no line passes 79 columns; a word never split.
      {"    0", std::string(70, 'a') + " " + std::string(3, 'b') + " " + std::string(3, 'c'), 7,
       "    0  " + std::string(70, 'a') + "\n       bbb ccc\n"},
      {"    0", std::string(72, 'a') + " b", 7, "    0  " + std::string(72, 'a') + "\n       b\n"},
      {"    0", std::string(70, 'a') + " b", 7, "    0  " + std::string(70, 'a') + " b\n"},  // 79 columns
      {"", std::string(90, 'x') + " y", 0, std::string(90, 'x') + "\ny\n"},
      {"", "plain prose", 0, "plain prose\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(IndentedEntry(c.head, c.text, c.column), c.entry) << c.head << c.text;
}

// Split into lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // A newline closes a line instead of opening another, so "a\n\nb\n" gives "a", "" and "b", with
  // no empty string at the end. Blank lines are kept as empty strings.
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The expected entries are built from the same tables the parser's modes and the exit codes come
// from, so a mode, option or code added there without a place in the usage text fails here with no
// change to this test.
TEST(Usage, HasEveryModeOptionAndExitCodeInLinesThatFit) {
  std::string usage = UsageText();
  std::vector<std::string> lines = LinesOf(usage);
  for (const std::string& line : lines) EXPECT_LE(line.size(), kUsageWidth) << line;
  // The text with its wrapped lines joined again.
  std::string flowing;
  // Indentation is dropped and one blank put between lines, so a sentence broken as "aaa" and "
  // bbb ccc" reads "aaa bbb ccc" again. Blank lines add nothing.
  for (const std::string& line : lines) {
    size_t start = line.find_first_not_of(' ');
    if (start != std::string::npos) flowing += " " + line.substr(start);
  }
  // An entry's head: the line's first words up to two blanks.
  auto hasEntry = [&](const std::string& head) {
    for (const std::string& line : lines) {
      size_t start = line.find_first_not_of(' ');
      // The head must be the first text on the line and then either end it or be followed by two
      // blanks. "--pictures" alone therefore does not match "--pictures OUTDIR". The comparison of
      // the head comes first for a reason: once it has matched, the position after it lies within
      // the line, and the later compare cannot throw.
      if (start != std::string::npos && line.compare(start, head.size(), head) == 0 &&
          (line.size() == start + head.size() || line.compare(start + head.size(), 2, "  ") == 0))
        return true;
    }
    return false;
  };
  for (const ModeSpec& m : Modes()) {
    // A mode without a word of its own is not chosen by an option, so there is no entry to look
    // for.
    if (m.word.empty()) continue;
    // With a short form the head reads like "-h, --help"; otherwise it is the long word alone.
    std::string head =
        m.shortWord.empty() ? std::string(m.word) : std::string(m.shortWord) + ", " + std::string(m.word);
    if (!m.argument.empty()) head += " " + std::string(m.argument);
    // Operands in brackets are optional and stay out of the head: --pictures is looked up as
    // "--pictures OUTDIR", but --import as "--import FILE...". The test for empty must come before
    // the look at the first character.
    if (!m.operands.empty() && m.operands[0] != '[') head += " " + std::string(m.operands);  // FILE...
    EXPECT_TRUE(hasEntry(head)) << head << "\n" << usage;
    // An option shared by several modes, such as --slot, is looked up again for each of them; one
    // entry in the usage satisfies them all.
    for (const OptionSpec& o : m.options) {
      std::string optionHead = std::string(o.name) + " " + std::string(o.metavar);
      EXPECT_TRUE(hasEntry(optionHead)) << optionHead;
      // Searched in the joined text because a help sentence may be wrapped over several lines of
      // the usage.
      EXPECT_NE(flowing.find(std::string(o.help)), std::string::npos) << o.help;
    }
  }
  EXPECT_TRUE(hasEntry("--"));
  // Cut down to the last part so that a number elsewhere in the usage cannot pass for an exit
  // code. Were the heading missing, substr would throw and the test would fail.
  std::string status = usage.substr(usage.find("\nExit status:\n"));
  for (const ExitStatus& s : ExitStatuses()) {
    std::string head = std::to_string(s.code);
    // Codes are right-aligned in five columns with two blanks after them: four blanks before "1",
    // two before "100". The newline in front ties the match to the start of a line.
    EXPECT_TRUE(status.find("\n" + std::string(5 - head.size(), ' ') + head + "  ") != std::string::npos) << head;
  }
}

TEST(ExitStatuses, EachCodeOnceInOrder) {
  // Below the smallest exit code, so that 0 passes as the first entry. Requiring each code to be
  // greater than the last rules out duplicates as well as disorder.
  int before = -1;
  for (const ExitStatus& s : ExitStatuses()) {
    EXPECT_GT(s.code, before) << s.meaning;
    EXPECT_FALSE(s.meaning.empty()) << s.code;
    before = s.code;
  }
}

// ---- the built program ----

// Runs the program with its files in home (also its HOME), no terminal.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& home,
                      const std::string& stdoutPath = "") {
  return testing::RunProgram(args, {.dir = home, .home = home, .homeAsHome = true, .stdoutPath = stdoutPath});
}

// All rows run in the same home directory, one after another, so what one leaves behind is there
// for the next. Several expect no stored configuration at all (111, or an empty --list); a new row
// that stores one would have to come after them or use a home of its own. The two --check rows
// show the threshold at work: the same colours at 2.82:1 are low contrast with exit code 0 by
// default, and unreadable with 1 under --min-ratio 2.82.
TEST(CommandLineOfTheProgram, EachFormGivesItsStreamAndExitCode) {
  ScratchDir home;
  // Makes gd a directory start-up accepts, so the rows using it get past the search for the
  // configuration and reach the later ends: 111 for CHOOSE, 6 for the missing terminal.
  home.Write("gd/golded.cfg", "AREADEF NET\r\n");
  std::string gd = home.Path() + "gd";
  // Begins with the newline that ends the message, so a row adding it also proves that nothing
  // follows the message on its line.
  const std::string kTry = "\nTry 'tintmill --help'.\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out;  // what standard output begins with ("" : nothing)
    std::string err;  // what standard error holds, in part ("" : nothing)
  } cases[] = {
      {{"--help"}, 0, "Usage: tintmill [GOLDED-DIR | GOLDED-CFG] [CHOOSE]\n", ""},
      {{"-h"}, 0, "Usage: tintmill", ""},
      {{"--version"}, 0, "tintmill 1.00\nLicensed under the MIT licence", ""},
      {{"--hlep"}, 64, "", "tintmill: unrecognized option '--hlep'" + kTry},
      {{"-V"}, 64, "", "tintmill: unrecognized option '-V'" + kTry},
      {{gd, "CHOOSE", "extra"}, 64, "", "tintmill: too many operands: 'extra'" + kTry},
      {{"--pictures"}, 64, "", "tintmill: option '--pictures' needs an argument (OUTDIR)" + kTry},
      {{"--pictures", "pics", "--slot", "-1"}, 64, "", "not '-1'" + kTry},
      {{"--slot", "2"}, 64, "", "tintmill: option '--slot' is only for --pictures, --check or --import" + kTry},
      {{"--gallery", "g"}, 0, "TINTMILL: 1 colour set pictured in " + home.Path() + "g/index.html\n", ""},
      {{"--check"}, 0, "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  low contrast\n", ""},
      {{"--check", "--min-ratio", "2.82"},
       1,
       "COLOR READER KLUDHIDD         DGREY     ON BLACK  2.82:1  cannot be read\n",
       ""},
      {{"--check", "--min-ratio=4,5"}, 64, "", "tintmill: --min-ratio takes a number from 1 to 21" + kTry},
      {{"--check", "--slot", "4"}, 111, "", "slot 4 of " + home.Path() + "Tintmill.Res is empty"},
      {{"--pictures", "pics"},
       0,
       "TINTMILL: " + std::to_string(MockupList().size() + SecondPageList().size()) + " pictures written to " +
           home.Path() + "pics/\n",
       "Tintmill.Cfg not found; the pictures show the built-in colours"},
      {{"--pictures", "pics", "--slot", "5"}, 111, "", "slot 5 of " + home.Path() + "Tintmill.Res is empty"},
      {{"--list"}, 0, "", ""},
      {{"--remove", "4"}, 111, "", "slot 4 of " + home.Path() + "Tintmill.Res is empty"},
      {{"CHOOSE", gd}, 64, "", "tintmill: CHOOSE comes after GoldED's directory: tintmill DIR CHOOSE" + kTry},
      // Failures are told on standard error, the DOS texts too.
      {{"/no/such/dir"}, 1, "", "\n  TINTMILL Could not find GoldEd.Cfg in /no/such/dir\n"},
      {{"--", "-x"}, 1, "", "\n  TINTMILL Could not find GoldEd.Cfg in " + home.Path() + "-x/\n"},
      {{gd, "CHOOSE"}, 111, "", "  TINTMILL Could not find any stored configurations\n"},
      {{gd}, 6, "", "TINTMILL needs a terminal: standard input is not a terminal\n"},
  };
  for (const Case& c : cases) {
    std::string where = ::testing::PrintToString(c.args);
    ProgramRun o = RunProgram(c.args, home.Path());
    // Both streams go into the failure text, since a wrong exit code is seldom explained by the
    // number alone.
    EXPECT_EQ(o.code, c.code) << where << "\n" << o.out << o.err;
    // An empty expectation is strict: the stream must hold nothing. Otherwise just the beginning
    // is compared, and output shorter than expected simply fails to match.
    if (c.out.empty())
      EXPECT_EQ(o.out, "") << where;
    else
      EXPECT_EQ(o.out.substr(0, c.out.size()), c.out) << where << "\n" << o.out;
    if (c.err.empty())
      EXPECT_EQ(o.err, "") << where;
    else
      EXPECT_NE(o.err.find(c.err), std::string::npos) << where << "\n" << o.err;
  }
}

// The phrases are searched for in the output as printed, not in a joined copy, so one that a new
// wording or width splits over two lines fails even though its words are still there. The blanks
// around "--" tell its own entry from the dashes that begin an option.
TEST(CommandLineOfTheProgram, HelpSaysWhereTheFilesAre) {
  ScratchDir home;
  std::string help = RunProgram({"--help"}, home.Path()).out;
  for (const char* says : {"$TINTMILL_HOME", "portable install", "$XDG_CONFIG_HOME/tintmill", "~/.config/tintmill",
                           "under another account, set TINTMILL_HOME", "--pictures OUTDIR [GOLDED-DIR] [--slot N]",
                           "--gallery OUTDIR", "--check [--slot N]", "80x25", "  --  "})
    EXPECT_NE(help.find(says), std::string::npos) << says << "\n" << help;
}

// /dev/full is a Linux device on which writes fail with "No space left on device". Text this short
// may stay in a buffer until it is flushed, so the failure can show up as late as that, and the
// exit code must still be 1.
TEST(CommandLineOfTheProgram, AnUnwritableStandardOutputIsAnError) {
  ScratchDir home;
  for (const char* option : {"--help", "--version"}) {
    ProgramRun o = RunProgram({option}, home.Path(), "/dev/full");
    EXPECT_EQ(o.code, 1) << option;
    // Compared whole: the error is told once, with nothing else on standard error.
    EXPECT_EQ(o.err, "tintmill: write error on standard output: No space left on device\n") << option;
  }
}

}  // namespace
}  // namespace tintmill
