// The operating-system services, on POSIX.
#include "os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "os/process.h"
#include "os/temp_note.h"

namespace os {

std::string DirName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

// The directory of path as a directory to open: "." for a bare name.
std::string DirOf(const std::string& path) {
  std::string dir = DirName(path);
  return dir.empty() ? "." : dir;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

void SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

PathKind KindOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return PathKind::Missing;
  if (S_ISDIR(st.st_mode)) return PathKind::Directory;
  if (S_ISREG(st.st_mode)) return PathKind::File;
  return PathKind::Other;
}

std::optional<std::string> FindNoCase(const std::string& dir, std::string_view name) {
  std::string base = dir.empty() ? "." : dir;
  DIR* d = ::opendir(base.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> best;
  bool exact = false;
  while (dirent* e = ::readdir(d)) {
    std::string_view entry = e->d_name;
    if (!SameNoCase(entry, name)) continue;
    if (entry == name) {
      best = std::string(entry);
      exact = true;
      break;
    }
    if (!best || entry < *best) best = std::string(entry);
  }
  ::closedir(d);
  (void)exact;
  return best;
}

std::string PathNoCase(const std::string& dir, std::string_view name) {
  if (auto found = FindNoCase(dir, name)) return dir + *found;
  return dir + std::string(name);
}

std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::string cwd = CurrentDir();
  if (cwd.back() != '/') cwd += '/';
  return cwd + path;
}

int MakeDir(const std::string& path, mode_t mode) {
  if (::mkdir(path.c_str(), mode) == 0) return 0;
  int err = errno;
  struct stat st {};
  if (err == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
  return err == EEXIST ? ENOTDIR : err;
}

int MakeDirs(const std::string& path, mode_t mode) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (slash + 1 == path.size()) break;
    std::string above = path.substr(0, slash);
    if (KindOf(above) == PathKind::Missing)
      if (int err = MakeDir(above, mode)) return err;
  }
  return MakeDir(path, mode);
}

bool IsNotRegular(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

int OpenForReading(const std::string& path, int& err) {
  // Opening a device can act on it, and opening a FIFO blocks until a
  // writer comes: look before opening.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    err = errno;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    err = kNotRegular;
    return -1;
  }
  // Something swapped in after the look is still never waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    err = kNotRegular;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  err = 0;
  return fd;
}

int CheckReadable(const std::string& path) {
  int err = 0;
  int fd = OpenForReading(path, err);
  if (fd >= 0) ::close(fd);
  return err;
}

bool CanOpenForReading(const std::string& path) { return CheckReadable(path) == 0; }

namespace {

// The bytes of an open file from where it stands, at most limit of them.
int ReadRest(int fd, std::string& bytes, size_t limit) {
  struct stat st;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(std::min(limit, static_cast<size_t>(st.st_size)));
  char buf[65536];
  while (bytes.size() < limit) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  return 0;
}

}  // namespace

int ReadFileBytes(const std::string& path, std::string& bytes, size_t limit) {
  bytes.clear();
  int err = 0;
  int fd = OpenForReading(path, err);
  if (fd < 0) return err;
  err = ReadRest(fd, bytes, limit);
  ::close(fd);
  return err;
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
  fd_ = OpenForReading(path, err_);
  struct stat st;
  if (fd_ >= 0 && ::fstat(fd_, &st) == 0) id_ = {st.st_dev, st.st_ino};
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<mode_t> ReadOnlyFile::Mode() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
  return st.st_mode & 07777;
}

int ReadOnlyFile::Rewind() {
  if (fd_ < 0) return err_;
  return ::lseek(fd_, 0, SEEK_SET) < 0 ? errno : 0;
}

int ReadOnlyFile::ReadAll(std::string& bytes) {
  bytes.clear();
  return fd_ < 0 ? err_ : ReadRest(fd_, bytes, SIZE_MAX);
}

int ReadOnlyFile::CopyTo(int out, int& readErr) {
  if ((readErr = Rewind())) return readErr;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return readErr = errno;
    }
    if (n == 0) return 0;
    if (int err = WriteAll(out, std::string_view(buf, static_cast<size_t>(n)))) return err;
  }
}

std::vector<TextLine> SplitTextLines(std::string_view bytes) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string_view::npos) {
      // A CR at the very end is the start of a CR LF whose LF is missing:
      // it ends the line rather than belonging to its text.
      std::string_view rest = bytes.substr(start);
      bool cr = rest.back() == '\r';
      if (cr) rest.remove_suffix(1);
      lines.push_back(TextLine{std::string(rest), cr ? "\r" : ""});
      break;
    }
    size_t textEnd = nl;
    const char* end = "\n";
    if (textEnd > start && bytes[textEnd - 1] == '\r') {
      --textEnd;
      end = "\r\n";
    }
    lines.push_back(TextLine{std::string(bytes.substr(start, textEnd - start)), end});
    start = nl + 1;
  }
  return lines;
}

int ReadTextLines(const std::string& path, std::vector<TextLine>& lines) {
  lines.clear();
  std::string bytes;
  if (int err = ReadFileBytes(path, bytes)) return err;
  lines = SplitTextLines(bytes);
  return 0;
}

std::optional<mode_t> ModeOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_mode & 07777;
}

namespace {

// Holds SIGINT, SIGTERM and SIGHUP back while it lives: one that comes while
// a temporary file exists is delivered once it is renamed or removed, so no
// run ended by such a signal (CHOOSE has no handlers) leaves it behind.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

mode_t Umask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The directory a new file is made in: open as fd, the names in it then
// relative to it; or, with fd AT_FDCWD, the directory at path, the names
// then paths.
struct NewFileDir {
  int fd;
  std::string path;
};

// Makes a new file of mode 0600 named ".tintmill-" and six random
// characters in dir, never one that exists; its name into name. Gives the
// descriptor, or -1 with errno set.
int MakeTempFile(const NewFileDir& dir, std::string& name) {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string prefix = dir.fd != AT_FDCWD ? "" : dir.path == "/" ? "/" : dir.path + "/";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    name = prefix + ".tintmill-";
    for (unsigned char r : random) name += kChars[r % (sizeof kChars - 1)];
    int fd = ::openat(dir.fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes a new temporary file in dir, flushes it to disk and renames it to
// target (a name in dir), then flushes dir. old is the file replaced (for
// its owner), when there is one. Returns 0 or the error; the temporary file
// never stays.
int WriteAndRename(const NewFileDir& dir, const std::string& target, const ContentWriter& write, mode_t mode,
                   const struct stat* old) {
  std::string name;
  SignalsHeld held;
  // No signal comes between the file's making and its noting, so a fatal
  // one always finds it noted and removes it.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  int fd = MakeTempFile(dir, name);
  int madeErr = errno;
  if (fd >= 0) NoteTempFile(name.c_str(), dir.fd);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) return madeErr;
  auto fail = [&](int err, bool open) {
    if (open) ::close(fd);
    ::unlinkat(dir.fd, name.c_str(), 0);
    NoteTempFile(nullptr);
    return err;
  };
  if (int err = write(fd)) return fail(err, true);
  if (::fchmod(fd, mode) != 0) return fail(errno, true);
  if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
      // kept where the program may set it; otherwise the new file is the program's own
    }
  if (::fsync(fd) != 0) return fail(errno, true);
  if (::close(fd) != 0) return fail(errno, false);
  if (::renameat(dir.fd, name.c_str(), dir.fd, target.c_str()) != 0) return fail(errno, false);
  NoteTempFile(nullptr);
  if (dir.fd == AT_FDCWD)
    SyncDir(dir.path);
  else
    ::fsync(dir.fd);
  return 0;
}

// 0 when a new file may take the entry target of dir: none is there, or a
// regular file or a symbolic link (dangling or not); else kNotRegular.
int CheckEntryAt(const NewFileDir& dir, const std::string& target) {
  struct stat lst;
  if (::fstatat(dir.fd, target.c_str(), &lst, AT_SYMLINK_NOFOLLOW) != 0) return 0;
  return S_ISREG(lst.st_mode) || S_ISLNK(lst.st_mode) ? 0 : kNotRegular;
}

// Replaces the entry target of dir itself: the rename does not follow a link.
int ReplaceEntryAt(const NewFileDir& dir, const std::string& target, const ContentWriter& write, mode_t mode) {
  if (int err = CheckEntryAt(dir, target)) return err;
  return WriteAndRename(dir, target, write, mode, nullptr);
}

// The safe replace; a forced mode is given to the file even when it existed.
int Replace(const std::string& path, const ContentWriter& write, mode_t newMode, bool forceMode) {
  // A symbolic link is written through: the file it names is replaced.
  std::string target = path;
  char resolved[PATH_MAX];
  struct stat lst;
  if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    if (!::realpath(path.c_str(), resolved)) return errno;
    target = resolved;
  }
  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  // A FIFO, device or directory is never renamed over.
  if (exists && !S_ISREG(st.st_mode)) return kNotRegular;
  mode_t mode = forceMode ? newMode : exists ? (st.st_mode & 07777) : (newMode & ~Umask());
  return WriteAndRename({AT_FDCWD, DirOf(target)}, target, write, mode, exists ? &st : nullptr);
}

ContentWriter WriterOf(std::string_view data) {
  return [data](int fd) { return WriteAll(fd, data); };
}

}  // namespace

int ReplaceFile(const std::string& path, std::string_view data, mode_t newMode) {
  return Replace(path, WriterOf(data), newMode, false);
}

int ReplaceFileWithMode(const std::string& path, std::string_view data, mode_t mode) {
  return Replace(path, WriterOf(data), mode, true);
}

int ReplaceFileWith(const std::string& path, const ContentWriter& write, mode_t newMode) {
  return Replace(path, write, newMode, false);
}

int CheckEntry(const std::string& path) { return CheckEntryAt({AT_FDCWD, DirOf(path)}, path); }

int ReplaceEntryWith(const std::string& path, const ContentWriter& write, mode_t mode) {
  return ReplaceEntryAt({AT_FDCWD, DirOf(path)}, path, write, mode);
}

OutputDir::~OutputDir() {
  if (fd_ >= 0) ::close(fd_);
}

int OutputDir::Open(const std::string& dir) {
  if (int err = MakeDirs(dir, 0755)) return err;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be written but not listed still takes the outputs
  // (only its flush to disk is then left to the system).
  if (fd < 0 && errno == EACCES) fd = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  path_ = dir.back() == '/' ? dir : dir + '/';
  return 0;
}

int OutputDir::Check(const std::string& name) const { return CheckEntryAt({fd_, path_}, name); }

int OutputDir::Write(const std::string& name, std::string_view data) const {
  return ReplaceEntryAt({fd_, path_}, name, WriterOf(data), 0666 & ~Umask());
}

DirLock::~DirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor lets the lock go
}

int DirLock::Take(const std::string& dir, int timeoutMs, const std::function<void()>& onWait) {
  if (fd_ >= 0) return 0;
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  constexpr int kStepMs = 50;
  for (int waited = 0;; waited += kStepMs) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return 0;
    }
    int err = errno;
    if (err != EWOULDBLOCK && err != EINTR) {
      ::close(fd);
      return err;
    }
    if (waited >= timeoutMs) {
      ::close(fd);
      return kInUse;
    }
    try {
      if (onWait) onWait();
    } catch (...) {
      ::close(fd);
      throw;
    }
    timespec step{0, kStepMs * 1000000L};
    ::nanosleep(&step, nullptr);
  }
}

std::string WrittenDirOf(const std::string& path) {
  struct stat lst;
  if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return DirOf(resolved);
  }
  return DirOf(path);
}

}  // namespace os
