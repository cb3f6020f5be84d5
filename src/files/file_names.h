// The names of the program's own files in its directory. They are looked up
// without regard to case (os::PathNoCase), so a name here is the spelling a
// file gets when none of any case is there yet.
#pragma once

namespace tintmill {

// The colour file: the working colours as COLOR lines, read at start-up and
// by CHOOSE's random pick, INCLUDEd from GoldED's configuration.
inline constexpr char kColorFileName[] = "Tintmill.Cfg";
// The stored sets: 20 slots of 99 bytes.
inline constexpr char kStoredFileName[] = "Tintmill.Res";

}  // namespace tintmill
