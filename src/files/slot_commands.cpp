// --list and --remove: Tintmill.Res read, or one slot of it freed under the
// lock every writer takes.
#include "files/slot_commands.h"

#include <cstdio>

#include "files/golded_dir.h"
#include "files/stored_configs.h"
#include "model/colorset.h"
#include "program/exit_codes.h"
#include "program/state.h"
#include "screen/console_text.h"
#include "screen/kit.h"
#include "screen/standard_output.h"

namespace tintmill {

std::string StoredSetList() {
  std::string list;
  for (int k = 1; k <= kSlotCount; ++k) {
    const StoredConfig& slot = Program().Stored[static_cast<size_t>(k)];
    if (slot.IsFree()) continue;
    char number[8];
    std::snprintf(number, sizeof number, "%2d  ", k);
    list += number + screen::ShownName(slot.Name()) + "\n";
  }
  return list;
}

void RunList(const std::string& executableDir) {
  FindDataDirOnly(executableDir);
  if (ReadStoredConfigsIfAny()) screen::WriteStandardOutput(StoredSetList());
  screen::EndProgram(kExitOk);
}

void RunRemove(int slot, const std::string& executableDir) {
  FindDataDirOnly(executableDir);
  bool freed = ChangeExistingStoredConfigs([&](StoredConfigs& slots) {
    StoredConfig& record = slots[static_cast<size_t>(slot)];
    if (record.IsFree()) return false;
    // The name's length: the slot is free; its other bytes and its extension
    // record stay as they are, as the save dialog's erased name leaves them.
    record.bytes[0] = 0;
    return true;
  });
  if (!freed) {
    std::fprintf(stderr, "TINTMILL: slot %d of %s is empty\n", slot, screen::Quoted(StoredConfigsPath()).c_str());
    screen::EndProgram(kExitNoStoredSet);
  }
  screen::WriteStandardOutput("TINTMILL: slot " + std::to_string(slot) + " freed\n");
  screen::EndProgram(kExitOk);
}

}  // namespace tintmill
