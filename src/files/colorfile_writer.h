// The colour file writer: the working set as Tintmill.Cfg, 58 lines of
// GoldED COLOR statements with CR LF ends (then, when GoldED+'s own
// elements have values of their own, a block of their lines), and the
// update that makes GoldEd.Cfg include that file.
#pragma once
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

// The COLOR line of one element, without its line end.
std::string ColorLine(const ColorSet& set, int element);
// The same line giving element the colours of entry.
std::string ColorLine(int element, const ColorEntry& entry);
// The DESCRIPTION line, centred on an 80-column line; bytes below 32 show as blanks.
std::string DescriptionLine(std::string_view description);
// The whole colour file, every line ending in CR LF: the 58 lines; then,
// when any of elements 54..88 has its own value, "; GoldED+ colours" and
// the COLOR line of each such element in element order.
std::string ColorFileText(const ColorSet& set, std::string_view description);

// Writes the working set to path (the entry of its case-variant name when one
// exists) by a safe replace, then makes GoldEd.Cfg include it. GoldEd.Cfg,
// and the backup's place when a rewrite is due, are checked before anything
// is written; GoldEd.Cfg is touched only after the colour file has been
// written. A failure ends the program with two lines on standard error; a
// directory GoldED+ cannot include is told once the colour file is written
// (the session's work is kept), GoldEd.Cfg left alone.
void WriteColorFile(const std::string& path);
// Ends the program by AbortCannotInclude, before anything is written, when
// GoldED+ could not read the INCLUDE line of the colour file at path.
void RefuseUnincludable(const std::string& path);

// The update's aborts, on standard error; none ends with exit code 0.
// "PATH not found", "Program aborted"; exit 2, or the DOS number of err.
[[noreturn]] void AbortFileNotFound(const std::string& path, int err = 2);
// "PATH could not be written: REASON", "Program aborted"; the DOS I/O error
// number of the reason. Something that is no regular file in the way gives
// "PATH is not a regular file" and 5.
[[noreturn]] void AbortNotWritten(const std::string& path, int err);
// "DIR cannot be included by GoldED+: CAUSE; set TINTMILL_HOME to a plain
// path", one line; exit 3, GoldED's configuration left as it is.
[[noreturn]] void AbortCannotInclude(const std::string& dir, const std::string& cause);

}  // namespace tintmill
