// The stored sets from the shell: `tintmill --list` prints the named slots
// of Tintmill.Res, `tintmill --remove N` frees slot N. Neither needs a
// terminal or GoldED's configuration.
#pragma once
#include <string>

namespace tintmill {

// The lines of --list for the slots in memory: one per named slot, its
// number right-aligned in two columns, two blanks and its name as the load
// dialog shows it (in the console's charset).
std::string StoredSetList();

// The commands: ProgramDir found (and made) as for every other run, then
// the list printed, or the slot freed; each ends by screen::EndProgram.
// --list with no Tintmill.Res prints nothing and ends with 0. --remove sets
// the slot's name length to 0 under the lock, its other bytes and its
// extension record left as they are, and says "TINTMILL: slot N freed"; an empty slot (or no Tintmill.Res)
// is "slot N of PATH is empty", exit 111.
[[noreturn]] void RunList(const std::string& executableDir);
[[noreturn]] void RunRemove(int slot, const std::string& executableDir);

}  // namespace tintmill
