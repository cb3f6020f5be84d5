// Start-up, run in-process on the headless screen with the environment and
// the current directory set for each test and put back after it: where
// GoldED's directory and its configuration file are found, the directory
// part of a path, the data directory rule and the user configuration
// directory start-up makes, the abort when GoldEd.Cfg is missing, the exit
// banner and the report of a fatal I/O error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <tuple>

#include "files/data_dir.h"
#include "files/fatal_io.h"
#include "files/golded_dir.h"
#include "frame/startup.h"
#include "os/files.h"
#include "os/process.h"
#include "program/state.h"
#include "screen/console.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::Paced;
using testing::ScratchDir;

// Sets environment variables for one test and puts them and the current
// directory back afterwards.
class Environment {
 public:
  // XDG_CONFIG_HOME is kept (the tests' scratch one) unless a test sets it.
  Environment() : cwd_(os::CurrentDir()) {
    for (const char* name : {"GOLDED", "GED", "HOME", "TINTMILL_HOME", "XDG_CONFIG_HOME"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      if (std::string_view(name) != "XDG_CONFIG_HOME") ::unsetenv(name);
    }
  }
  ~Environment() {
    for (auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    os::ChangeDir(cwd_);
  }
  void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

 private:
  std::string cwd_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class StartupTest : public HeadlessTest {
 protected:
  Environment env;
};

TEST_F(StartupTest, FindsGoldedsDirectory) {
  ScratchDir root;
  root.Write("cmdline/golded.cfg", "");
  root.Write("envdir/GOLDED.CFG", "");
  root.Write("filedir/my.cfg", "");
  root.Write("ged/golded.cfg", "");
  root.Write("home/fido/etc/golded.cfg", "");
  root.Write("home2/.golded/golded.conf", "");
  root.Write("home3/ftn/etc/readme", "");  // holds no configuration: not taken
  root.Write("home3/.golded/Golded.Cfg", "");
  std::string r = root.Path();
  os::ChangeDir(r);  // started where no configuration is
  struct Case {
    const char* name;
    std::vector<std::string> params;
    std::vector<std::pair<const char*, std::string>> vars;
    std::string dir;
    std::string cfgName;
  } cases[] = {
      {"command line", {r + "cmdline"}, {{"GOLDED", r + "envdir"}}, r + "cmdline", ""},
      {"CHOOSE is no directory", {"choose"}, {{"GOLDED", r + "envdir"}}, r + "envdir", ""},
      {"GOLDED", {}, {{"GOLDED", r + "envdir"}}, r + "envdir", ""},
      {"GOLDED names a file", {}, {{"GOLDED", r + "filedir/my.cfg"}}, r + "filedir", "my.cfg"},
      {"a file on the command line", {r + "filedir/my.cfg", "CHOOSE"}, {}, r + "filedir", "my.cfg"},
      {"empty GOLDED is unset", {}, {{"GOLDED", ""}, {"GED", r + "ged"}}, r + "ged", ""},
      {"GED", {}, {{"GED", r + "ged"}, {"HOME", r + "home"}}, r + "ged", ""},
      {"~/fido/etc", {}, {{"HOME", r + "home"}}, r + "home/fido/etc", ""},
      {"~/.golded", {}, {{"HOME", r + "home2"}}, r + "home2/.golded", ""},
      {"a place without configuration is passed over", {}, {{"HOME", r + "home3"}}, r + "home3/.golded", ""},
      {"nothing", {}, {{"HOME", r + "nowhere"}}, "", ""},
      {"an explicit directory without configuration stops the search",
       {r + "nothing-here"},
       {{"HOME", r + "home"}},
       r + "nothing-here",
       ""},
  };
  for (const auto& c : cases) {
    for (const char* name : {"GOLDED", "GED", "HOME"}) ::unsetenv(name);
    for (const auto& [name, value] : c.vars) env.Set(name, value);
    GoldedLocation loc = FindGoldedDir(c.params);
    EXPECT_EQ(loc.dir, c.dir) << c.name;
    EXPECT_EQ(loc.cfgName, c.cfgName) << c.name;
  }
}

// The directory the program was started from comes after GED and before
// GoldED+'s own places, and only when it holds a configuration file.
TEST_F(StartupTest, TheStartDirectoryIsSearchedAfterGed) {
  ScratchDir root;
  root.Write("ged/golded.cfg", "");
  root.Write("work/GOLDED.CFG", "");
  root.Write("empty/readme", "");
  root.Write("home/fido/etc/golded.cfg", "");
  std::string r = root.Path();
  env.Set("HOME", r + "home");
  struct Case {
    const char* name;
    const char* start;
    bool ged;
    std::string dir;
  } cases[] = {
      {"GED first", "work", true, r + "ged"},
      {"then the start directory", "work", false, r + "work"},
      {"a start directory without configuration is passed over", "empty", false, r + "home/fido/etc"},
  };
  for (const Case& c : cases) {
    ::unsetenv("GED");
    if (c.ged) env.Set("GED", r + "ged");
    os::ChangeDir(r + c.start);
    EXPECT_EQ(FindGoldedDir({}).dir, c.dir) << c.name;
  }
}

TEST_F(StartupTest, RelativeDirectoryIsTakenFromWhereTheProgramStarted) {
  ScratchDir root;
  root.Write("gd/golded.cfg", "");
  os::ChangeDir(root.Path());
  GoldedLocation loc = FindGoldedDir({"gd"});
  EXPECT_EQ(loc.dir, os::CurrentDir() + "/gd");
}

TEST(GoldedCfgName, GoldedConfFirstThenAnyCase) {
  ScratchDir a, b, c;
  a.Write("golded.conf", "");
  a.Write("golded.cfg", "");
  b.Write("GoldEd.CFG", "");
  EXPECT_EQ(FindGoldedCfgName(a.Path()), "golded.conf");
  EXPECT_EQ(FindGoldedCfgName(b.Path()), "GoldEd.CFG");
  EXPECT_EQ(FindGoldedCfgName(c.Path()), "");
}

TEST_F(StartupTest, AbortWhenGoldEdCfgIsMissing) {
  ScratchDir prog, gd;
  env.Set("TINTMILL_HOME", prog.Path());
  std::string gdDir = gd.Path().substr(0, gd.Path().size() - 1);
  struct Case {
    std::string given;
    std::string named;   // the directory the message names
    std::string looked;  // the one place the last line names: there was no search
  } cases[] = {
      {"/no/such/dir", "/no/such/dir", "/no/such/dir"},         // its parent cannot be made current
      {gd.Path() + "sub", gd.Path() + "sub/", gdDir + "/sub"},  // the parent exists: completed with '/'
      {gd.Path(), gd.Path(), gdDir},
  };
  for (const auto& c : cases) {
    Start("");
    os::ChangeDir("/");
    // The lines are written out, on standard error, before the bell rings,
    // so the console holds nothing more at the end.
    ::testing::internal::CaptureStderr();
    int code = ExitCodeOf([&] { RunTintmill({c.given}, prog.Path()); });
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << c.given;
    std::string expected = "\n  TINTMILL Could not find GoldEd.Cfg in " + c.named +
                           "\n  You have to specify path to your GoldEd directory\n"
                           "  For example TINTMILL C:\\GOLDED.\n"
                           "  Or you could set an environment variable in your Autoexec.bat,\n"
                           "  for example SET GOLDED=C:\\GOLDED\n  Program aborted\n"
                           "tintmill: looked in " +
                           c.looked + "; name GoldED's directory: tintmill DIR, or GOLDED=DIR\n";
    EXPECT_EQ(out, expected) << c.given;
    EXPECT_EQ(screen::RenderConsole(false), "");
    EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
    EXPECT_EQ(Backend().SessionStarts(), 0) << "the abort never starts the full-screen session";
  }
}

// With nothing named, the abort names the data directory, and its last line
// every place that was looked in; GOLDED names only itself.
TEST_F(StartupTest, WithoutParameterTheDataDirectoryIsNamed) {
  ScratchDir prog, home, start;
  env.Set("HOME", home.Path() + "nohome");
  env.Set("XDG_CONFIG_HOME", home.Path() + "config");
  std::string startDir = start.Path().substr(0, start.Path().size() - 1);
  std::string tail = "; name GoldED's directory: tintmill DIR, or GOLDED=DIR\n";
  std::string places = ", " + startDir + ", ~/fido/etc, ~/ftn/etc, ~/.golded, " + home.Path() + "config/tintmill";
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::string>> vars;
    std::string lastLine;
  } cases[] = {
      {"GED unset", {}, "tintmill: looked in $GED (unset)" + places + tail},
      {"GED without configuration", {{"GED", "/no/ged"}}, "tintmill: looked in $GED (/no/ged)" + places + tail},
      {"GOLDED", {{"GOLDED", "/no/golded"}}, "tintmill: looked in /no/golded" + tail},
  };
  for (const Case& c : cases) {
    for (const char* name : {"GED", "GOLDED"}) ::unsetenv(name);
    for (const auto& [name, value] : c.vars) env.Set(name, value);
    os::ChangeDir(start.Path());
    ::testing::internal::CaptureStderr();
    int code = ExitCodeOf([&] { RunTintmill({}, prog.Path()); });
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << c.name;
    if (c.vars.empty() || std::string_view(c.vars[0].first) == "GED") {
      EXPECT_NE(out.find("Could not find GoldEd.Cfg in " + home.Path() + "config/tintmill/\n"), std::string::npos)
          << out;
    }
    ASSERT_GE(out.size(), c.lastLine.size()) << c.name;
    EXPECT_EQ(out.substr(out.size() - c.lastLine.size()), c.lastLine) << c.name;
  }
}

TEST_F(StartupTest, TheDataDirectoryRule) {
  ScratchDir root;
  root.Write("portable-cfg/Tintmill.Cfg", "");
  root.Write("portable-res/TINTMILL.RES", "");  // any letter case
  root.Write("installed/readme", "");
  std::string r = root.Path();
  const passwd* pw = ::getpwuid(::getuid());
  std::string pwHome = pw ? pw->pw_dir : "";
  struct Case {
    const char* name;
    std::string exeDir;
    std::vector<std::pair<const char*, std::string>> vars;
    std::string dir;
  } cases[] = {
      {"TINTMILL_HOME", r + "installed/", {{"TINTMILL_HOME", r + "mine"}, {"HOME", r + "h"}}, r + "mine/"},
      {"TINTMILL_HOME before a portable install", r + "portable-cfg/", {{"TINTMILL_HOME", r + "mine/"}}, r + "mine/"},
      {"a relative TINTMILL_HOME is taken from the start directory",
       r + "installed/",
       {{"TINTMILL_HOME", "rel/data"}},
       r + "rel/data/"},
      {"an empty TINTMILL_HOME is unset",
       r + "installed/",
       {{"TINTMILL_HOME", ""}, {"HOME", r + "h"}},
       r + "h/.config/tintmill/"},
      {"portable by its colour file", r + "portable-cfg/", {{"HOME", r + "h"}}, r + "portable-cfg/"},
      {"portable by its stored sets", r + "portable-res/", {{"HOME", r + "h"}}, r + "portable-res/"},
      {"XDG_CONFIG_HOME", r + "installed/", {{"XDG_CONFIG_HOME", r + "xdg"}, {"HOME", r + "h"}}, r + "xdg/tintmill/"},
      {"a relative XDG_CONFIG_HOME is not used",
       r + "installed/",
       {{"XDG_CONFIG_HOME", "xdg"}, {"HOME", r + "h"}},
       r + "h/.config/tintmill/"},
      {"~/.config", r + "installed/", {{"HOME", r + "h/"}}, r + "h/.config/tintmill/"},
      {"without HOME the password database's home",
       r + "installed/",
       {},
       pwHome.empty() ? "" : pwHome + (pwHome.back() == '/' ? "" : "/") + ".config/tintmill/"},
  };
  for (const auto& c : cases) {
    for (const char* name : {"HOME", "TINTMILL_HOME", "XDG_CONFIG_HOME"}) ::unsetenv(name);
    for (const auto& [name, value] : c.vars) env.Set(name, value);
    os::ChangeDir(r);
    EXPECT_EQ(ChooseDataDir(c.exeDir).dir, c.dir) << c.name;
  }
  EXPECT_FALSE(root.Exists("h")) << "choosing makes nothing";
}

TEST_F(StartupTest, TheUserConfigurationDirectoryIsMadeAtStartUp) {
  ScratchDir root, exe;
  root.Write("gd/golded.cfg", "");
  ::mkdir((root.Path() + "home").c_str(), 0700);
  env.Set("HOME", root.Path() + "home");
  ::unsetenv("XDG_CONFIG_HOME");
  mode_t mask = ::umask(022);
  // A fresh account: the directory is made, so CHOOSE can change into it,
  // find no stored set and say so.
  ::testing::internal::CaptureStdout();
  int code = ExitCodeOf([&] { RunTintmill({root.Path() + "gd", "CHOOSE"}, exe.Path()); });
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 111);
  EXPECT_EQ(*os::ModeOf(root.Path() + "home/.config") & 07777, 0755u);
  EXPECT_EQ(*os::ModeOf(root.Path() + "home/.config/tintmill") & 07777, 0755u);
  EXPECT_EQ(*os::ModeOf(root.Path() + "home") & 07777, 0700u) << "the home itself is left alone";
  EXPECT_EQ(Program().ProgramDir, root.Path() + "home/.config/tintmill/");

  // A home that is not there is not made: the run ends with the reason.
  Start("");
  env.Set("HOME", root.Path() + "gone");
  ::testing::internal::CaptureStderr();
  code = ExitCodeOf([&] { RunTintmill({root.Path() + "gd", "CHOOSE"}, exe.Path()); });
  std::string err = ::testing::internal::GetCapturedStderr();
  ::umask(mask);
  EXPECT_EQ(code, 2);  // the DOS number of ENOENT
  EXPECT_NE(err.find("mkdir " + root.Path() + "gone/.config: No such file or directory"), std::string::npos) << err;
  EXPECT_FALSE(root.Exists("gone"));
}

TEST_F(StartupTest, ExitBanner) {
  ScratchDir start;
  Program().SavedDir = start.Path();
  Program().StartVideoMode = 7;
  screen::SetVideoMode(3);
  int code = ExitCodeOf([] { ShutDown(); });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Backend().InSession());
  EXPECT_EQ(os::CurrentDir() + "/", start.Path());
  EXPECT_EQ(screen::RenderConsole(false), "\n  TINTMILL Ver.1.00\n  Sigrid Holmvik 94\n  ─┼──\n");
  std::string coloured = screen::RenderConsole(true);
  // T in light cyan, I in light red, ─┼── white on red.
  EXPECT_NE(coloured.find("\x1b[0;96;40mT\x1b[0;91;40mI"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[0;97;41m─┼──"), std::string::npos);
}

// A first start: no colour file, GoldED's configuration including a colour
// set. The session starts from GoldED's colours, without the ERROR box, and
// the reading's notes follow the banner; without one line of an element
// the box comes, over the built-in colours.
TEST_F(StartupTest, TheFirstStartTakesGoldedsColours) {
  struct Case {
    const char* name;
    std::string cfg;
    bool errorBox;
    ColorEntry areaWindow;
    std::string description;
  } cases[] = {
      {"an included colour set",
       "USERNAME Wim\nINCLUDE sets/harbour.cfg\nINCLUDE gone.cfg\n",
       false,
       {15, 1, 0},
       "GoldED's colours"},
      {"no COLOR line of an element", "USERNAME Wim\nINCLUDE gone.cfg\n", true, {7, 0, 0}, "NONE"},
  };
  for (const Case& c : cases) {
    ScratchDir exe, data, gd;
    gd.Write("golded.cfg", c.cfg);
    gd.Write("sets/harbour.cfg", "COLOR AREA WINDOW WHITE ON BLUE\r\n");
    env.Set("TINTMILL_HOME", data.Path());
    Start(c.errorBox ? Paced({"x", "<Space>", "d", "y"}) : Paced({"<Space>", "d", "y"}));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { RunTintmill({gd.Path()}, exe.Path()); }), 0) << c.name;
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Backend().ScriptDone()) << c.name;
    bool box = Text(Shot(0), 9, 12, 56) == "TINTMILL could not find the file TINTMILL.CFG";
    EXPECT_EQ(box, c.errorBox) << c.name;
    EXPECT_EQ(Program().Colors[AREA_WINDOW], c.areaWindow) << c.name;
    EXPECT_EQ(Program().Colors[AREA_BORDER], (ColorEntry{9, 0, 0})) << c.name << ": not named, built in";
    EXPECT_EQ(Program().Description, c.description) << c.name;
    EXPECT_EQ(out, "\n  TINTMILL Ver.1.00\n  Sigrid Holmvik 94\n  ─┼──\n") << c.name;
    EXPECT_EQ(err, "TINTMILL: INCLUDE " + gd.Path() + "gone.cfg skipped: " + ReasonOf(ENOENT) + "\n") << c.name;
    EXPECT_FALSE(data.Exists("Tintmill.Cfg")) << c.name << ": nothing is written before the user says so";
  }
}

// After the banner, one line for each file the session wrote, in the order
// first written; the notes of the first reading follow on standard error.
TEST_F(StartupTest, TheExitReportNamesTheFilesWritten) {
  ScratchDir start;
  const std::string banner = "\n  TINTMILL Ver.1.00\n  Sigrid Holmvik 94\n  ─┼──\n";
  struct Case {
    const char* name;
    std::vector<std::tuple<std::string, int, std::string>> writes;
    std::string lines;
  } cases[] = {
      {"nothing written", {}, ""},
      {"the colour file and the update",
       {{"/d/Tintmill.Cfg", 0, ""}, {"/g/golded.cfg", 0, "/g/GoldEd.Bak"}},
       "  Wrote /d/Tintmill.Cfg\n  /g/golded.cfg now includes it (the old one is /g/GoldEd.Bak)\n"},
      {"one slot, then the colour file twice",
       {{"/d/Tintmill.Res", 6, ""}, {"/d/Tintmill.Cfg", 0, ""}, {"/d/Tintmill.Cfg", 0, ""}},
       "  Wrote /d/Tintmill.Res (slot 6)\n  Wrote /d/Tintmill.Cfg\n"},
      {"slots saved one after another, one twice",
       {{"/d/Tintmill.Res", 2, ""}, {"/d/Tintmill.Res", 6, ""}, {"/d/Tintmill.Res", 2, ""}},
       "  Wrote /d/Tintmill.Res (slots 2, 6)\n"},
      {"a path is quoted", {{"/d/a\x1b[2J/Tintmill.Cfg", 0, ""}}, "  Wrote /d/a^[[2J/Tintmill.Cfg\n"},
  };
  for (const Case& c : cases) {
    Start("");
    Program().SavedDir = start.Path();
    Program().StartVideoMode = 7;
    for (const auto& [path, slot, backup] : c.writes) NoteWritten(path, slot, backup);
    screen::SetVideoMode(3);
    EXPECT_EQ(ExitCodeOf([] { ShutDown(); }), 0) << c.name;
    EXPECT_EQ(screen::RenderConsole(false), banner + c.lines) << c.name;
  }

  // Notes: the console written out first, then the notes.
  Start("");
  Program().SavedDir = start.Path();
  Program().StartVideoMode = 7;
  NoteWritten("/d/Tintmill.Cfg");
  Program().ExitNotes = {"INCLUDE /g/gone.cfg skipped: No such file or directory"};
  screen::SetVideoMode(3);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { ShutDown(); }), 0);
  std::string err = ::testing::internal::GetCapturedStderr();
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, banner + "  Wrote /d/Tintmill.Cfg\n");
  EXPECT_EQ(err, "TINTMILL: INCLUDE /g/gone.cfg skipped: No such file or directory\n");
  EXPECT_EQ(screen::RenderConsole(false), "");
}

TEST_F(StartupTest, FatalIoReport) {
  ::testing::internal::CaptureStderr();
  int code = ExitCodeOf([] { FatalIoError("read", "/x/Tintmill.Res", os::kShortFile); });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 100);
  EXPECT_EQ(err, "TINTMILL: read /x/Tintmill.Res: the file is too short\n");
  struct Case {
    int err;
    int dos;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {ELOOP, 3},    {EMFILE, 4},   {EACCES, 5}, {EISDIR, 5},
               {EROFS, 5},  {EIO, 100},   {ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101}};
  for (const auto& c : cases) EXPECT_EQ(os::DosErrorOf(c.err), c.dos) << c.err;
  // A write that fails for a reason DOS has no number for is a disk write error, not a read error.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { FatalIoError("write", "/x/Tintmill.Res", EIO); }), 101);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(os::DosErrorOf(EINVAL, true), 101);
  EXPECT_EQ(os::DosErrorOf(ENOENT, true), 2);
  EXPECT_EQ(os::DosErrorOf(EACCES, true), 5);
}

}  // namespace
}  // namespace tintmill
