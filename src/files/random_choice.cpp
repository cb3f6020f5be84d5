// CHOOSE. It runs before anything else is read and never starts the
// full-screen session: its report goes to the console.
#include "files/random_choice.h"

#include <cerrno>

#include "files/colorfile_writer.h"
#include "files/fatal_io.h"
#include "files/file_names.h"
#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/words.h"
#include "os/files.h"
#include "os/process.h"
#include "os/random.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console.h"
#include "screen/kit.h"

namespace tintmill {
namespace {

// A failed change ends the program through FatalIoError, so no caller goes on from the wrong
// directory.
void ReturnToSavedDir() {
  const std::string& dir = Program().SavedDir;
  if (!os::ChangeDir(dir)) FatalIoError("chdir", dir, errno);
}

// Serves two cases alike: a record file that cannot be read, and one whose slots are all free. The
// row is asked for only after the switch to the error console, and both positioned writes then
// share it.
[[noreturn]] void NoConfigurationEnd() {
  const State& p = Program();
  screen::PlayTones({screen::Tone{1000, 100}});
  screen::ConsoleToErrors();
  int row = screen::ConsoleRow();
  screen::ConsoleGoto({row, 11});
  screen::ConsoleWrite(" Could not find any stored configurations", 15);
  screen::ConsoleFlexWrite({row, 3}, kFlexName, p.BannerAttrs);
  screen::ConsoleWriteLn();
  ReturnToSavedDir();
  screen::EndProgram(kExitNoStoredSet);
}

// Takes the slot's number in the file, not its packed one, so the user sees the number --list
// shows. The row is asked for again after the first line, as the cursor has moved on.
void Report(int fileSlot, const std::string& name) {
  const State& p = Program();
  int row = screen::ConsoleRow();
  screen::ConsoleFlexWrite({row, 3}, kFlexName, p.BannerAttrs);
  screen::ConsoleGoto({row, 11});
  screen::ConsoleWrite(" Picked Color Configuration #" + std::to_string(fileSlot), 15);
  screen::ConsoleWriteLn();
  screen::ConsoleGoto({screen::ConsoleRow(), 2});
  screen::ConsoleWrite(" ", 15);
  screen::ConsoleWriteName(name, 15);
  screen::ConsoleWriteLn();
  screen::ConsoleWriteLn("  Sigrid Holmvik 94");
  screen::ConsoleWriteLn();
}

}  // namespace

// With only slots 2 and 5 named, slots[1] and slots[2] receive them, map[1] is 2, map[2] is 5 and
// the result is 2. Entries of slots beyond the result keep what they held, so callers must go by
// the count.
int CompactStoredConfigs(const StoredConfigs& file, StoredConfigs& slots, std::array<int, kSlotCount + 1>& map) {
  int n = 0;
  map.fill(0);
  for (int k = 1; k <= kSlotCount; ++k) {
    const StoredConfig& record = file[static_cast<size_t>(k)];
    if (record.IsFree()) continue;
    ++n;
    slots[static_cast<size_t>(n)] = record;
    map[static_cast<size_t>(n)] = k;
  }
  return n;
}

void RandomChoice() {
  State& p = Program();
  if (p.Params.empty() || UpperCase(p.Params.back()) != "CHOOSE") return;
  // A pick GoldED+ could not include is refused before anything is written.
  RefuseUnincludable(os::PathNoCase(p.ProgramDir, kColorFileName));
  std::string path = StoredConfigsPath();
  int readable = os::CheckReadable(path);
  // Tested first, because any other failure, a missing file included, counts as having no stored
  // sets.
  if (readable == os::kNotRegular) FatalIoError("open", path, readable);
  if (readable) NoConfigurationEnd();
  std::string bytes;
  if (int err = os::ReadFileBytes(path, bytes, kResReadLimit)) FatalIoError("read", path, err);
  StoredConfigs file{};
  if (!UnpackStoredConfigs(bytes, file)) FatalIoError("read", path, os::kShortFile);
  std::array<int, kSlotCount + 1> map{};
  // From here on Program().Stored is numbered by packed position, no longer as in the file.
  int n = CompactStoredConfigs(file, p.Stored, map);
  if (n == 0) NoConfigurationEnd();

  int pick = static_cast<int>(os::RandomBelow(static_cast<uint32_t>(n))) + 1;
  const StoredConfig& slot = p.Stored[static_cast<size_t>(pick)];
  // ApplySlot needs the packed number, while the description and the report need this one.
  int fileSlot = map[static_cast<size_t>(pick)];
  ApplySlot(pick);
  SetDescription(SlotDescription(slot.Name(), fileSlot));
  WriteColorFile(os::PathNoCase(p.ProgramDir, kColorFileName));

  Report(fileSlot, slot.Name());
  screen::SetTextAttr(0x07);
  screen::NormalCursor();
  ReturnToSavedDir();
  screen::EndProgram(kExitOk);
}

}  // namespace tintmill
