// Files: names matched without regard to case, text files and record files,
// file modes, safe replacement of a file, the fatal I/O report. Every file
// the program touches goes through here.
#pragma once
#include <sys/types.h>

#include <cstdint>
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
// CR LF is not part of the text.
struct TextLine {
  std::string text;
  std::string end;
};
// Splits text into lines; the bytes of the lines and their ends, joined,
// give the text back unchanged.
std::vector<TextLine> SplitTextLines(std::string_view bytes);
// Reads a whole text file; returns 0 or the errno of the failure.
int ReadTextLines(const std::string& path, std::vector<TextLine>& lines);
int ReadFileBytes(const std::string& path, std::string& bytes);
// True when the file can be opened for reading.
bool CanOpenForReading(const std::string& path);

// ---- writing -----------------------------------------------------------

// Replaces the file at path with data: a new temporary file in the same
// directory, written, flushed to disk and renamed over the target, the
// directory flushed too. A symbolic link is written through to the file it
// names. The file keeps its mode bits (and owner where allowed), or gets
// newMode when it is created. Returns 0 or the errno of the failure, in which
// case the target is as it was and no temporary file is left.
int ReplaceFile(const std::string& path, std::string_view data, mode_t newMode = 0644);
// The same, but the file gets exactly mode, whether it existed or not.
int ReplaceFileWithMode(const std::string& path, std::string_view data, mode_t mode);

std::optional<mode_t> ModeOf(const std::string& path);

// ---- failures ------------------------------------------------------------

// The DOS I/O error number of an errno; an error with no number of its own
// is a disk read error, or a disk write error when writing.
int DosErrorOf(int err, bool writing = false);
// "TINTMILL: OPERATION PATH: REASON" on standard error, then the program ends
// with the DOS I/O error number (a write error for an operation that begins
// with "write"). err < 0 names a short record file.
[[noreturn]] void FatalIoError(std::string_view operation, const std::string& path, int err);
constexpr int kShortFile = -1;
std::string ReasonOf(int err);

}  // namespace os
