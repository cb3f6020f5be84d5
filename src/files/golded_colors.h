// The first start: when the session finds no colour file of its own, it
// starts from the colours GoldED shows now, the COLOR lines of GoldED's
// configuration read over the built-in set.
#pragma once
#include "os/files.h"

namespace tintmill {

// The Description of a set read from GoldED's configuration.
inline constexpr char kGoldedColorsDescription[] = "GoldED's colours";

// Reads the COLOR lines of GoldED's configuration, open as cfg (start-up's
// check that it is there opened it), over the working set, as --import reads
// a file: its INCLUDE lines followed (a missing colour file of this program
// among them passed over without a note), every line as a stream, no
// description looked for. When it names one of the editor's elements, the
// working set (the built-in set at start-up) has those lines read over it
// and its Description is "GoldED's colours"; else the set stays as it was
// and it gives false. Either way the reading's notes are kept in Program().ExitNotes. A
// read error ends the program.
bool StartFromGoldedColors(const os::ReadOnlyFile& cfg);

}  // namespace tintmill
