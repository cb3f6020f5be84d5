// Files: names matched without regard to case, text files and record files,
// file modes, safe replacement of a file, the fatal I/O report. Every file
// the program touches goes through here.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// ---- names -------------------------------------------------------------

enum class PathKind { Missing, Directory, File, Other };
PathKind KindOf(const std::string& path);
// The entry of dir whose name equals name without regard to letter case: an
// exact match first, else the first in byte order; none when there is none.
std::optional<std::string> FindNoCase(const std::string& dir, std::string_view name);
// dir + the name as it is on disk, or dir + name as given when none exists.
std::string PathNoCase(const std::string& dir, std::string_view name);
// Makes a path absolute against the current directory (no symlinks resolved).
std::string Absolute(const std::string& path);

// ---- directories ---------------------------------------------------------

// Makes one directory with mode (less the umask); 0 when it was made or
// already is a directory, else the errno.
int MakeDir(const std::string& path, mode_t mode);
// The same, making the missing directories above it too.
int MakeDirs(const std::string& path, mode_t mode);

// ---- text files --------------------------------------------------------

// One line of a text file and the line end it had ("\r\n", "\n"; for the
// last line also "\r", a CR LF cut after its CR, or "" for none). The CR of
// CR LF is not part of the text. A line read by its head alone (see
// line_reader.h) has cut set: more text follows the head.
struct TextLine {
  std::string text;
  std::string end;
  bool cut = false;
};
// Splits text into lines; the bytes of the lines and their ends, joined,
// give the text back unchanged.
std::vector<TextLine> SplitTextLines(std::string_view bytes);
// Reads a whole text file; returns 0 or the errno of the failure.
int ReadTextLines(const std::string& path, std::vector<TextLine>& lines);
// Reads a regular file's bytes, at most limit of them; 0 or the error.
int ReadFileBytes(const std::string& path, std::string& bytes, size_t limit = SIZE_MAX);

// ---- regular files only --------------------------------------------------

// A FIFO, device, socket or directory where a file must be (an error number
// of this program's own, beside the errno values).
constexpr int kNotRegular = -2;
// True when something that is no regular file stands at path (links followed).
bool IsNotRegular(const std::string& path);
// Opens a regular file (or a link to one) for reading and never blocks: the
// path is looked at with stat before any open, so no FIFO or device is ever
// opened; the open is non-blocking and checked again with fstat. Gives the
// descriptor, or -1 with err set (ENOENT, another errno, kNotRegular).
int OpenForReading(const std::string& path, int& err);
// 0 when path is a regular file that can be opened for reading, else the error.
int CheckReadable(const std::string& path);
// True when the file is a regular file that can be opened for reading.
bool CanOpenForReading(const std::string& path);

// Which file an open file is: its device and inode (links followed).
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};
// A regular file (or a link to one) opened for reading as OpenForReading
// opens it, so what it is can be asked before a byte is read; closed with it.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  // 0 when the file is open, else why not (ENOENT, another errno, kNotRegular).
  int Error() const { return err_; }
  FileId Id() const { return id_; }
  // The open file, for reading it as a stream; -1 when it is not open.
  int Descriptor() const { return fd_; }
  // Every byte of the file into bytes; 0 or the errno of the failure.
  int ReadAll(std::string& bytes);

 private:
  int fd_ = -1;
  int err_ = 0;
  FileId id_;
};

// ---- writing -----------------------------------------------------------

// Writes a new file's content to fd; returns 0 or the errno of the failure.
using ContentWriter = std::function<int(int fd)>;
int WriteAll(int fd, std::string_view data);

// Replaces the file at path with data: a new temporary file in the same
// directory, written, flushed to disk and renamed over the target, the
// directory flushed too. A symbolic link is written through to the file it
// names. The file keeps its mode bits (and owner where allowed), or gets
// newMode when it is created. Returns 0 or the errno of the failure, in which
// case the target is as it was and no temporary file is left.
int ReplaceFile(const std::string& path, std::string_view data, mode_t newMode = 0644);
// The same, but the file gets exactly mode, whether it existed or not.
int ReplaceFileWithMode(const std::string& path, std::string_view data, mode_t mode);
// The safe replace with the content written by write (a stream of any size).
// Something at path (after following a link) that is no regular file is
// neither opened nor renamed over: kNotRegular.
int ReplaceFileWith(const std::string& path, const ContentWriter& write, mode_t newMode);
// Replaces the directory entry at path itself with a new regular file of
// exactly mode: an old regular file or symbolic link (dangling or not) is
// replaced as an entry, never written through, and no other file is
// touched; anything else there gives kNotRegular and nothing is changed.
int ReplaceEntryWith(const std::string& path, const ContentWriter& write, mode_t mode);

// A folder the program writes its outputs into. It is opened once (a link
// to a directory followed then), and every output is written in the
// directory so opened, even when its path names another one meanwhile.
class OutputDir {
 public:
  OutputDir() = default;
  ~OutputDir();
  OutputDir(const OutputDir&) = delete;
  OutputDir& operator=(const OutputDir&) = delete;
  // Opens the directory at path, making it (and the directories above it)
  // when missing. Returns 0 or the errno.
  int Open(const std::string& path);
  // Its path, ending in '/'.
  const std::string& Path() const { return path_; }
  // 0 when an output may be written under name: nothing is there, or a
  // regular file or a symbolic link; kNotRegular for anything else.
  int Check(const std::string& name) const;
  // Writes data as a new entry name of mode 0666 less the umask, as any new
  // file: a regular file or a symbolic link (dangling or not) under the name
  // is replaced as an entry, never written through, and nothing outside the
  // folder is touched. Returns 0, kNotRegular (nothing written) or the errno
  // of the failure; no temporary file stays.
  int Write(const std::string& name, std::string_view data) const;

 private:
  int fd_ = -1;
  std::string path_;
};

// ---- two sessions at once -------------------------------------------------

// Another session held the lock for the whole wait.
constexpr int kInUse = -3;
// An exclusive flock on a directory, held while it lives.
class DirLock {
 public:
  DirLock() = default;
  ~DirLock();
  DirLock(const DirLock&) = delete;
  DirLock& operator=(const DirLock&) = delete;
  // Takes the lock on dir, waiting up to timeoutMs; a signal that ends the
  // program still ends it while it waits, and onWait (when given) runs on
  // every pass of the wait. Returns 0, kInUse or the errno.
  int Take(const std::string& dir, int timeoutMs, const std::function<void()>& onWait = {});

 private:
  int fd_ = -1;
};
// The directory of the file a write of path lands in: that of the file a
// symbolic link names, else path's own.
std::string WrittenDirOf(const std::string& path);

std::optional<mode_t> ModeOf(const std::string& path);

// ---- failures ------------------------------------------------------------

// The DOS I/O error number of an errno; an error with no number of its own
// is a disk read error, or a disk write error when writing.
int DosErrorOf(int err, bool writing = false);
// "TINTMILL: OPERATION PATH: REASON" on standard error, then the program ends
// with the DOS I/O error number (a write error for an operation that begins
// with "write"). kShortFile names a short record file; kNotRegular is
// reported as "open PATH: not a regular file".
[[noreturn]] void FatalIoError(std::string_view operation, const std::string& path, int err);
constexpr int kShortFile = -1;
std::string ReasonOf(int err);
// "PATH is not a regular file" (with "Program aborted" when aborted is set)
// on standard error; the program ends with 5.
[[noreturn]] void FatalNotRegular(const std::string& path, bool aborted = false);

}  // namespace os
