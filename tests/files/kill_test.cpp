// Killed at any instant (SIGKILL, no chance to clean up), the program never
// leaves GoldEd.Cfg, Tintmill.Cfg or Tintmill.Res missing, empty or partly
// written: CHOOSE runs of the built program, killed at random moments while
// GoldEd.Cfg alternately needs its rewrite or not, and saves of a stored set.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "files/colorfile_writer.h"
#include "files/stored_configs.h"
#include "program/state.h"
#include "support/fixture.h"

namespace tintmill {
namespace {

using testing::HeadlessTest;
using testing::ScratchDir;
namespace fs = std::filesystem;

std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// Starts the program with its arguments, output discarded; returns its pid.
// Starts the program with its files in its own (scratch) directory.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args) {
  std::string home = program.substr(0, program.rfind('/') + 1);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("TINTMILL_HOME", home.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    FILE* null = std::fopen("/dev/null", "r+");
    if (null) {
      ::dup2(fileno(null), 0);
      ::dup2(fileno(null), 1);
      ::dup2(fileno(null), 2);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

// Kills pid after a random wait of up to maxMicros; true when it was killed
// before it ended by itself.
bool KillAtRandom(pid_t pid, int maxMicros) {
  std::uniform_int_distribution<int> wait(0, maxMicros);
  std::this_thread::sleep_for(std::chrono::microseconds(wait(Random())));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string RecordFile(int named1, int named2) {
  StoredConfigs slots{};
  slots[static_cast<size_t>(named1)].SetName("first");
  slots[static_cast<size_t>(named2)].SetName("second");
  for (int i = 1; i <= kElementCount; ++i) {
    slots[static_cast<size_t>(named1)].Attr(i) = 0x1E;
    slots[static_cast<size_t>(named2)].Attr(i) = 0x4F;
  }
  return PackStoredConfigs(slots);
}

TEST(KilledChoose, NeverLeavesAFileMissingEmptyOrPartial) {
  ScratchDir root;
  std::string prog = root.Path() + "prog/";
  std::string golded = root.Path() + "golded/";
  fs::create_directories(prog);
  fs::copy_file(TINTMILL_BINARY, prog + "tintmill");
  std::string res = RecordFile(4, 17);
  root.Write("prog/Tintmill.Res", res);
  std::string oldColours = "COLOR AREA WINDOW WHITE ON BLUE\r\n";
  root.Write("prog/Tintmill.Cfg", oldColours);
  std::string needsRewrite = "USERNAME Wim\r\nINCLUDE /elsewhere/TINTMILL.CFG\r\nAREADEF NET\r\n";
  std::string rewritten = "USERNAME Wim\r\nAREADEF NET\r\nINCLUDE " + prog + "Tintmill.Cfg\r\n";
  root.Write("golded/golded.cfg", needsRewrite);

  // The colour files either pick can give.
  std::set<std::string> colourFiles{oldColours};
  for (auto [slot, attr, name] : {std::tuple{4, 0x1E, "first"}, std::tuple{17, 0x4F, "second"}}) {
    ColorSet set;
    SetDefaultColors(set);
    StoredConfig record;
    for (int i = 1; i <= kElementCount; ++i) record.Attr(i) = static_cast<uint8_t>(attr);
    ApplySlot(record, set);
    colourFiles.insert(ColorFileText(set, SlotDescription(name, slot)));
  }

  // A whole run, to know how long one takes.
  auto begin = std::chrono::steady_clock::now();
  pid_t pid = Spawn(prog + "tintmill", {golded, "CHOOSE"});
  int status = 0;
  ::waitpid(pid, &status, 0);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a CHOOSE run fails: status " << status;
  ASSERT_EQ(root.Read("golded/golded.cfg"), rewritten);

  int killed = 0;
  const int runs = 200;
  for (int n = 0; n < runs; ++n) {
    // Every other run starts from a GoldEd.Cfg that must be rewritten.
    if (n % 2 == 0) {
      root.Write("golded/golded.cfg", needsRewrite);
      fs::remove(golded + "GoldEd.Bak");
    }
    killed += KillAtRandom(Spawn(prog + "tintmill", {golded, "CHOOSE"}), static_cast<int>(micros.count() * 3 / 2));
    std::string cfg = root.Read("golded/golded.cfg");
    ASSERT_TRUE(cfg == needsRewrite || cfg == rewritten) << "run " << n << ": GoldEd.Cfg is\n" << cfg;
    if (root.Exists("golded/GoldEd.Bak")) {
      std::string bak = root.Read("golded/GoldEd.Bak");
      ASSERT_TRUE(bak == needsRewrite) << "run " << n << ": GoldEd.Bak is\n" << bak;
    }
    ASSERT_TRUE(colourFiles.count(root.Read("prog/Tintmill.Cfg"))) << "run " << n << ": Tintmill.Cfg is partial";
    ASSERT_EQ(root.Read("prog/Tintmill.Res"), res) << "run " << n;
  }
  EXPECT_GT(killed, 0) << "no run was killed before it ended";
}

class KilledSave : public HeadlessTest {};

TEST_F(KilledSave, NeverLeavesTheRecordFilePartial) {
  ScratchDir prog;
  Program().ProgramDir = prog.Path();
  std::string before = RecordFile(1, 2);
  std::string after = RecordFile(3, 20);
  prog.Write("Tintmill.Res", before);
  for (int n = 0; n < 60; ++n) {
    pid_t pid = ::fork();
    if (pid == 0) {
      // Saves one set after the other until it is killed.
      for (int i = 0;; ++i) {
        UnpackStoredConfigs(i % 2 ? before : after, Program().Stored);
        try {
          WriteStoredConfigs();
        } catch (...) {
          ::_exit(1);
        }
      }
    }
    std::uniform_int_distribution<int> wait(0, 20000);
    std::this_thread::sleep_for(std::chrono::microseconds(wait(Random())));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: status " << status;
    std::string bytes = prog.Read("Tintmill.Res");
    ASSERT_TRUE(bytes == before || bytes == after) << "run " << n << ": " << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace tintmill
