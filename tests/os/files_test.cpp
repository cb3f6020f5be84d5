// The file services of os/ against what can stand at a file's name: one
// table of cases (nothing, a plain file, a file of another mode and owner,
// a link, a dangling link, a FIFO, a link to a FIFO, a directory, a file in
// a directory read-only to its user), each built afresh in a scratch tree
// for every operation: the safe replace (with a writer that succeeds and
// one that fails), the entry replace (the same two), the case-blind find
// and the lock on the directory a write lands in. After each, the whole
// tree is compared with what it must hold: every entry's kind, mode, owner
// and content, so a file changed by mistake or a temporary file left
// behind shows. The read-only case runs its operations in a child process
// as nobody, since root writes anywhere. Then the finer rules of the find
// and of the lock's wait.
#include "os/files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/fixture.h"

namespace os {
namespace {

namespace fs = std::filesystem;
using tintmill::testing::ScratchDir;

constexpr const char* kOld = "old colours\r\n";
constexpr const char* kNew = "new colours\r\n";
constexpr const char* kLinked = "the file the link names\r\n";
constexpr mode_t kNewMode = 0666;    // what the safe replace gives a file it makes, less the umask
constexpr mode_t kEntryMode = 0600;  // what the entry replace gives its file
constexpr int kLockNotHeld = -100;   // the lock was taken, but a second taker was not kept out

// What stands at dir/Tintmill.Cfg before the operation.
enum class Stands { Nothing, File, Link, DanglingLink, Fifo, LinkToFifo, Directory };

struct Case {
  const char* name;
  Stands stands;
  mode_t mode;           // of what stands there, or of what the link names
  bool otherOwner;       // owned by nobody (when the test runs as root)
  bool readOnlyDir;      // dir is read-only and the operations run as its unprivileged owner
  int replace;           // ReplaceFile's result
  int entry;             // ReplaceEntryWith's result
  const char* written;   // the entry a successful safe replace writes
  const char* lockedIn;  // the directory WrittenDirOf names, which the lock is taken on
};

// clang-format off
const Case kCases[] = {
  // name                   stands                 mode   other  ro     replace      entry        written                 lockedIn
  {"nothing",               Stands::Nothing,      0,     false, false, 0,           0,           "dir/Tintmill.Cfg",     "dir"},
  {"plain file",            Stands::File,         0644,  false, false, 0,           0,           "dir/Tintmill.Cfg",     "dir"},
  {"mode kept",             Stands::File,         0604,  true,  false, 0,           0,           "dir/Tintmill.Cfg",     "dir"},
  {"link",                  Stands::Link,         0640,  false, false, 0,           0,           "elsewhere/Target.Cfg", "elsewhere"},
  {"dangling link",         Stands::DanglingLink, 0,     false, false, ENOENT,      0,           "",                     "dir"},
  {"FIFO",                  Stands::Fifo,         0644,  false, false, kNotRegular, kNotRegular, "",                     "dir"},
  {"link to a FIFO",        Stands::LinkToFifo,   0644,  false, false, kNotRegular, 0,           "",                     "elsewhere"},
  {"directory",             Stands::Directory,    0755,  false, false, kNotRegular, kNotRegular, "",                     "dir"},
  {"read-only directory",   Stands::File,         0644,  false, true,  EACCES,      EACCES,      "",                     "dir"},
};
// clang-format on

struct User {
  uid_t uid;
  gid_t gid;
};

// The unprivileged user the read-only case runs as: nobody when this is
// root, else this user.
User Unprivileged() {
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  const passwd* pw = ::getpwnam("nobody");
  const group* gr = ::getgrnam("nogroup");
  if (!pw) return {65534, 65534};
  return {pw->pw_uid, gr ? gr->gr_gid : pw->pw_gid};
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes, mode_t mode) {
  std::ofstream(path, std::ios::binary) << bytes;
  ::chmod(path.c_str(), mode);
}

// One entry as the comparison sees it.
std::string Describe(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  char head[64];
  std::snprintf(head, sizeof head, " %04o %u:%u", st.st_mode & 07777, st.st_uid, st.st_gid);
  if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISFIFO(st.st_mode)) return std::string("fifo") + head;
  if (S_ISDIR(st.st_mode)) return std::string("dir") + head;
  return std::string("file") + head + " " + ReadAll(path);
}

std::string FileEntry(mode_t mode, uid_t uid, gid_t gid, const std::string& content) {
  char head[64];
  std::snprintf(head, sizeof head, "file %04o %u:%u ", mode & 07777, uid, gid);
  return head + content;
}

using Tree = std::map<std::string, std::string>;

// Every entry under root (links not followed), by its path from root.
Tree TreeOf(const fs::path& root) {
  Tree tree;
  for (const auto& e : fs::recursive_directory_iterator(root))
    tree[fs::relative(e.path(), root).string()] = Describe(e.path());
  return tree;
}

std::string Differences(const Tree& want, const Tree& got) {
  std::string out;
  for (const auto& [name, what] : want) {
    auto it = got.find(name);
    if (it == got.end())
      out += "  " + name + ": missing, expected " + what + "\n";
    else if (it->second != what)
      out += "  " + name + ": " + it->second + ", expected " + what + "\n";
  }
  for (const auto& [name, what] : got)
    if (!want.count(name)) out += "  " + name + ": not expected (" + what + ")\n";
  return out;
}

// A scratch tree for one case: root/dir/ holds the name, root/elsewhere/
// the file (or FIFO) a link names.
class CaseTree {
 public:
  explicit CaseTree(const Case& c) : c_(c), root_(scratch_.Path()) {
    fs::create_directories(root_ / "dir");
    fs::create_directories(root_ / "elsewhere");
    const fs::path name = Name(), named = root_ / "elsewhere/Target.Cfg";
    switch (c.stands) {
      case Stands::Nothing: break;
      case Stands::File: WriteFile(name, kOld, c.mode); break;
      case Stands::Link:
        WriteFile(named, kLinked, c.mode);
        fs::create_symlink(named, name);
        break;
      case Stands::DanglingLink: fs::create_symlink(root_ / "elsewhere/Gone.Cfg", name); break;
      case Stands::Fifo: MakeFifo(name); break;
      case Stands::LinkToFifo:
        MakeFifo(named);
        fs::create_symlink(named, name);
        break;
      case Stands::Directory:
        fs::create_directory(name);
        ::chmod(name.c_str(), c.mode);
        break;
    }
    if (c.otherOwner && ::geteuid() == 0) Give(name);
    if (c.readOnlyDir) {
      ::chmod(scratch_.Path().c_str(), 0755);  // so the unprivileged user reaches dir
      Give(root_ / "dir");
      Give(name);
      ::chmod((root_ / "dir").c_str(), 0555);
    }
  }
  ~CaseTree() { ::chmod((root_ / "dir").c_str(), 0755); }

  fs::path Name() const { return root_ / "dir/Tintmill.Cfg"; }
  std::string Dir() const { return (root_ / "dir").string() + "/"; }
  const fs::path& Root() const { return root_; }

  // Runs op as the case's user: here, or in a child as the unprivileged
  // user. Gives op's result; none when the child could not become a user
  // the directory is read-only to.
  std::optional<std::string> Run(const std::function<std::string()>& op) const {
    if (!c_.readOnlyDir) return op();
    return AsUnprivileged(op);
  }

 private:
  void MakeFifo(const fs::path& path) const {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    ::chmod(path.c_str(), c_.mode);
  }
  static void Give(const fs::path& path) {
    User u = Unprivileged();
    ASSERT_EQ(::lchown(path.c_str(), u.uid, u.gid), 0) << path;
  }
  std::optional<std::string> AsUnprivileged(const std::function<std::string()>& op) const {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      User u = Unprivileged();
      std::string result = "\x01";  // could not become the user
      if (::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(u.gid) == 0 && ::setuid(u.uid) == 0))
        if (::access(Dir().c_str(), W_OK) != 0) result = op();
      ssize_t n = ::write(pipeFds[1], result.data(), result.size());
      ::_exit(n == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || result == "\x01") return std::nullopt;
    return result;
  }

  const Case& c_;
  ScratchDir scratch_;
  fs::path root_;
};

mode_t Umask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A writer that writes part of the new content, then fails as a full disk does.
int FailingWriter(int fd) {
  if (int err = WriteAll(fd, "new col")) return err;
  return EIO;
}

int GoodWriter(int fd) {
  // In two pieces, as a streamed copy writes.
  if (int err = WriteAll(fd, "new ")) return err;
  return WriteAll(fd, "colours\r\n");
}

struct Operation {
  const char* name;
  bool entry;    // the entry replace, else the safe replace
  bool failing;  // its writer fails
};
const Operation kReplaces[] = {
    {"ReplaceFile", false, false},
    {"ReplaceFileWith, a writer that fails", false, true},
    {"ReplaceEntryWith", true, false},
    {"ReplaceEntryWith, a writer that fails", true, true},
};

int Replace(const Operation& op, const std::string& path) {
  if (!op.entry && !op.failing) return ReplaceFile(path, kNew, kNewMode);
  if (!op.entry) return ReplaceFileWith(path, FailingWriter, kNewMode);
  return ReplaceEntryWith(path, op.failing ? ContentWriter(FailingWriter) : ContentWriter(GoodWriter), kEntryMode);
}

// The tree a replace must leave: as it was, or with the written entry
// holding the new content in the mode and owner it must have.
Tree TreeAfter(const Case& c, const Operation& op, const Tree& before) {
  Tree want = before;
  int result = op.entry ? c.entry : c.replace;
  if (result != 0 || op.failing) return want;
  if (op.entry) {
    want["dir/Tintmill.Cfg"] = FileEntry(kEntryMode, ::geteuid(), ::getegid(), kNew);
    return want;
  }
  if (c.stands == Stands::Nothing) {
    want[c.written] = FileEntry(kNewMode & ~Umask(), ::geteuid(), ::getegid(), kNew);
  } else {
    User owner = c.otherOwner && ::geteuid() == 0 ? Unprivileged() : User{::geteuid(), ::getegid()};
    want[c.written] = FileEntry(c.mode, owner.uid, owner.gid, kNew);  // mode and owner kept
  }
  return want;
}

std::string Result(int err) { return std::to_string(err); }

// Ends the test process if a replace blocks (as opening a FIFO would).
struct HangGuard {
  HangGuard() { ::alarm(60); }
  ~HangGuard() { ::alarm(0); }
};

TEST(FileReplace, EveryKindOfEntryAtTheName) {
  HangGuard guard;
  bool readOnlyRan = true;
  for (const Case& c : kCases) {
    for (const Operation& op : kReplaces) {
      SCOPED_TRACE(std::string(c.name) + ", " + op.name);
      CaseTree tree(c);
      const Tree before = TreeOf(tree.Root());
      auto result = tree.Run([&] { return Result(Replace(op, tree.Name().string())); });
      if (!result) {
        readOnlyRan = false;
        continue;
      }
      int want = op.entry ? c.entry : c.replace;
      if (want == 0 && op.failing) want = EIO;
      EXPECT_EQ(*result, Result(want));
      const Tree after = TreeOf(tree.Root());
      EXPECT_EQ(Differences(TreeAfter(c, op, before), after), "");
    }
  }
  if (!readOnlyRan) GTEST_SKIP() << "no unprivileged user to make a directory read-only to; that case did not run";
}

// The check before an entry replace refuses what the replace itself
// refuses, and nothing else, and changes nothing.
TEST(FileReplace, TheEntryCheckRefusesWhatTheEntryReplaceRefuses) {
  HangGuard guard;
  for (const Case& c : kCases) {
    if (c.readOnlyDir) continue;  // a permission is the replace's to meet, not the check's
    CaseTree tree(c);
    const Tree before = TreeOf(tree.Root());
    EXPECT_EQ(CheckEntry(tree.Name().string()), c.entry == kNotRegular ? kNotRegular : 0) << c.name;
    EXPECT_EQ(Differences(before, TreeOf(tree.Root())), "") << c.name;
  }
}

// A file open for reading copies every byte from its first, wherever it was
// read to, and tells its mode; a failed write is the copy's error, no read error.
TEST(FileRead, AnOpenFileCopiesEveryByteFromItsFirstAndTellsItsMode) {
  ScratchDir dir;
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * 65536 + 17; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  WriteFile(dir.Path() + "GoldEd.Cfg", bytes, 0640);
  ReadOnlyFile file(dir.Path() + "GoldEd.Cfg");
  ASSERT_EQ(file.Error(), 0);
  EXPECT_EQ(file.Mode(), std::optional<mode_t>(0640));
  std::string all;
  ASSERT_EQ(file.ReadAll(all), 0);  // read to its end first
  ASSERT_EQ(all, bytes);
  int readErr = -1;
  EXPECT_EQ(ReplaceEntryWith(
                dir.Path() + "GoldEd.Bak", [&](int out) { return file.CopyTo(out, readErr); }, 0600),
            0);
  EXPECT_EQ(readErr, 0);
  EXPECT_EQ(dir.Read("GoldEd.Bak"), bytes);
  readErr = -1;
  EXPECT_EQ(file.CopyTo(-1, readErr), EBADF);
  EXPECT_EQ(readErr, 0);
  ReadOnlyFile missing(dir.Path() + "missing");
  EXPECT_EQ(missing.Error(), ENOENT);
  EXPECT_EQ(missing.Mode(), std::nullopt);
  EXPECT_EQ(missing.Rewind(), ENOENT);
}

TEST(FileFind, EveryKindOfEntryIsFoundWhateverItsLetterCase) {
  bool readOnlyRan = true;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CaseTree tree(c);
    const Tree before = TreeOf(tree.Root());
    auto found = tree.Run([&] {
      return FindNoCase(tree.Dir(), "TINTMILL.CFG").value_or("none") + " " + PathNoCase(tree.Dir(), "tintmill.cfg");
    });
    if (!found) {
      readOnlyRan = false;
      continue;
    }
    if (c.stands == Stands::Nothing)
      EXPECT_EQ(*found, "none " + tree.Dir() + "tintmill.cfg");
    else
      EXPECT_EQ(*found, "Tintmill.Cfg " + tree.Dir() + "Tintmill.Cfg");
    EXPECT_EQ(Differences(before, TreeOf(tree.Root())), "") << "a find changes nothing";
  }
  if (!readOnlyRan) GTEST_SKIP() << "no unprivileged user to make a directory read-only to; that case did not run";
}

// The lock is taken on the directory of the file a write lands in (after a
// link), needs no write permission there, and keeps a second taker out.
TEST(FileLock, TakenOnTheDirectoryTheWriteLandsIn) {
  bool readOnlyRan = true;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CaseTree tree(c);
    const Tree before = TreeOf(tree.Root());
    auto result = tree.Run([&] {
      std::string dir = WrittenDirOf(tree.Name().string());
      DirLock lock;
      int err = lock.Take(dir, 0);
      if (err == 0) {
        DirLock second;
        if (second.Take(dir, 0) != kInUse) err = kLockNotHeld;
      }
      return fs::relative(dir, tree.Root()).string() + " " + Result(err);
    });
    if (!result) {
      readOnlyRan = false;
      continue;
    }
    EXPECT_EQ(*result, std::string(c.lockedIn) + " 0");
    EXPECT_EQ(Differences(before, TreeOf(tree.Root())), "") << "the lock leaves no file";
  }
  if (!readOnlyRan) GTEST_SKIP() << "no unprivileged user to make a directory read-only to; that case did not run";
}

// An exact match wins; else the first of the names that differ only in
// letter case, in byte order; only a-z and A-Z are the same letter.
TEST(FileFind, ExactNameFirstThenByteOrderAndOnlyAsciiLettersFold) {
  ScratchDir dir;
  for (const char* name : {"tintmill.cfg", "TintMill.Cfg", "TINTMILL.CFG", "Straße.cfg", "GOLDED.CFG"})
    dir.Write(name, "");
  struct Probe {
    const char* name;
    std::optional<std::string> found;
  } probes[] = {
      {"TintMill.Cfg", "TintMill.Cfg"},  // exact, though others come first in byte order
      {"Tintmill.CFG", "TINTMILL.CFG"},  // the first in byte order
      {"golded.cfg", "GOLDED.CFG"},     {"STRASSE.CFG", std::nullopt},
      {"STRAßE.CFG", "Straße.cfg"},     {"STRAẞE.CFG", std::nullopt},  // a capital sharp s is another letter
      {"golded.cf", std::nullopt},
  };
  for (const Probe& p : probes) EXPECT_EQ(FindNoCase(dir.Path(), p.name), p.found) << p.name;
  EXPECT_EQ(FindNoCase(dir.Path() + "missing/", "golded.cfg"), std::nullopt) << "a missing directory";
  EXPECT_EQ(PathNoCase(dir.Path() + "missing/", "golded.cfg"), dir.Path() + "missing/golded.cfg");
}

// A lock another taker holds is waited for up to the timeout, then is in
// use; once it is let go it can be taken; a missing directory is an error.
TEST(FileLock, WaitsForItsTimeoutAndIsFreeOnceLetGo) {
  ScratchDir dir;
  auto held = std::make_unique<DirLock>();
  ASSERT_EQ(held->Take(dir.Path(), 0), 0);
  ASSERT_EQ(held->Take(dir.Path(), 0), 0) << "taking a held lock again is no error";
  DirLock other;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(other.Take(dir.Path(), 200), kInUse);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "it waited";
  held.reset();
  EXPECT_EQ(other.Take(dir.Path(), 0), 0);
  DirLock missing;
  EXPECT_EQ(missing.Take(dir.Path() + "missing", 0), ENOENT);
}

// The directory part of a path, as every caller joins it to a name.
TEST(DirName, Rule) {
  struct PathCase {
    const char* path;
    const char* part;
  } cases[] = {{"/home/fido/golded", "/home/fido/"},
               {"/home/fido/golded/", "/home/fido/golded/"},
               {"/golded", "/"},
               {"golded", ""},
               {"C:GOLDED", ""},
               {"a/b", "a/"}};
  for (const auto& c : cases) EXPECT_EQ(DirName(c.path), c.part) << c.path;
}

// The wait calls back on each of its passes; a throw from the callback ends
// the wait with the lock not taken.
TEST(FileLock, TheWaitCallsBackAndAThrowEndsItWithoutTheLock) {
  ScratchDir dir;
  auto held = std::make_unique<DirLock>();
  ASSERT_EQ(held->Take(dir.Path(), 0), 0);
  DirLock other;
  int passes = 0;
  EXPECT_THROW(other.Take(dir.Path(), 10000,
                          [&] {
                            if (++passes == 3) throw std::runtime_error("ended");
                          }),
               std::runtime_error);
  EXPECT_EQ(passes, 3);
  held.reset();
  DirLock third;
  ASSERT_EQ(third.Take(dir.Path(), 0), 0);
  EXPECT_EQ(other.Take(dir.Path(), 0), kInUse) << "the lock that was not taken is not held either";
}

}  // namespace
}  // namespace os
