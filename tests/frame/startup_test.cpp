#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "files/golded_dir.h"
#include "frame/startup.h"
#include "state/state.h"
#include "screen/console.h"
#include "os/files.h"
#include "os/process.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;

// Sets environment variables for one test and puts them and the current
// directory back afterwards.
class Environment {
 public:
  Environment() : cwd_(os::CurrentDir()) {
    for (const char* name : {"GOLDED", "GED", "HOME"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
  }
  ~Environment() {
    for (auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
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
       {r + "nothing-here"}, {{"HOME", r + "home"}}, r + "nothing-here", ""},
  };
  for (const auto& c : cases) {
    for (const char* name : {"GOLDED", "GED", "HOME"}) ::unsetenv(name);
    for (const auto& [name, value] : c.vars) env.Set(name, value);
    GoldedLocation loc = FindGoldedDir(c.params);
    EXPECT_EQ(loc.dir, c.dir) << c.name;
    EXPECT_EQ(loc.cfgName, c.cfgName) << c.name;
  }
}

TEST_F(StartupTest, RelativeDirectoryIsTakenFromWhereTheProgramStarted) {
  ScratchDir root;
  root.Write("gd/golded.cfg", "");
  os::ChangeDir(root.Path());
  GoldedLocation loc = FindGoldedDir({"gd"});
  EXPECT_EQ(loc.dir, os::CurrentDir() + "/gd");
}

TEST(DirectoryPart, Rule) {
  struct Case {
    const char* path;
    const char* part;
  } cases[] = {{"/home/fido/golded", "/home/fido"}, {"/home/fido/golded/", "/home/fido/golded"},
               {"/golded", "/"}, {"golded", ""}, {"C:GOLDED", ""}, {"a/b", "a"}};
  for (const auto& c : cases) EXPECT_EQ(DirectoryPart(c.path), c.part) << c.path;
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
  struct Case {
    std::string given;
    std::string named;  // the directory the message names
  } cases[] = {
      {"/no/such/dir", "/no/such/dir"},        // its parent cannot be made current
      {gd.Path() + "sub", gd.Path() + "sub/"},  // the parent exists: completed with '/'
      {gd.Path(), gd.Path()},
  };
  for (const auto& c : cases) {
    Start("");
    os::ChangeDir("/");
    int code = ExitCodeOf([&] { RunTintmill({c.given}, prog.Path()); });
    EXPECT_EQ(code, 1) << c.given;
    std::string out = screen::RenderConsole(false);
    std::string expected = "\n  TINTMILL Could not find GoldEd.Cfg in " + c.named +
                           "\n  You have to specify path to your GoldEd directory\n"
                           "  For example TINTMILL C:\\GOLDED.\n"
                           "  Or you could set an environment variable in your Autoexec.bat,\n"
                           "  for example SET GOLDED=C:\\GOLDED\n  Program aborted\n";
    EXPECT_EQ(out, expected) << c.given;
    EXPECT_EQ(Backend().Tones(), (std::vector<screen::Tone>{{2000, 50}, {1500, 50}, {1000, 50}, {500, 50}}));
    EXPECT_EQ(Backend().SessionStarts(), 0) << "the abort never starts the full-screen session";
  }
}

TEST_F(StartupTest, WithoutParameterTheProgramsOwnDirectoryIsNamed) {
  ScratchDir prog;
  env.Set("HOME", prog.Path() + "nohome");
  int code = ExitCodeOf([&] { RunTintmill({}, prog.Path()); });
  EXPECT_EQ(code, 1);
  EXPECT_NE(screen::RenderConsole(false).find("Could not find GoldEd.Cfg in " + prog.Path() + "\n"),
            std::string::npos);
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

TEST_F(StartupTest, FatalIoReport) {
  ::testing::internal::CaptureStderr();
  int code = ExitCodeOf([] { os::FatalIoError("read", "/x/Tintmill.Res", os::kShortFile); });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 100);
  EXPECT_EQ(err, "TINTMILL: read /x/Tintmill.Res: the file is too short\n");
  struct Case {
    int err;
    int dos;
  } cases[] = {{ENOENT, 2}, {ENOTDIR, 3}, {ELOOP, 3}, {EMFILE, 4}, {EACCES, 5}, {EISDIR, 5},
               {EROFS, 5},  {EIO, 100},   {ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101}};
  for (const auto& c : cases) EXPECT_EQ(os::DosErrorOf(c.err), c.dos) << c.err;
  // A write that fails for a reason DOS has no number for is a disk write error, not a read error.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([] { os::FatalIoError("write", "/x/Tintmill.Res", EIO); }), 101);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(os::DosErrorOf(EINVAL, true), 101);
  EXPECT_EQ(os::DosErrorOf(ENOENT, true), 2);
  EXPECT_EQ(os::DosErrorOf(EACCES, true), 5);
}

}  // namespace
}  // namespace tintmill
