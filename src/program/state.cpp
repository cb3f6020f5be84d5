// The one instance of the program-wide state.
#include "program/state.h"

#include <algorithm>

namespace tintmill {

// Holds the program's single State and the helpers that read or change it in place, so a change
// made through one is seen by the others.
const char kFlexName[] = "T\x01I\x02N\x03T\x01M\x02I\x03L\x01L";

State& Program() {
  static State state;
  return state;
}

// Assigns over the same object, so references from Program() stay valid.
void ResetProgramState() { Program() = State{}; }

uint8_t EntryAttr(int element) { return EntryAttr(Program().Colors, element); }
// Foreground 14 on Background 1 gives 14 + 16 = 30.
uint8_t EntryAttrNoBlink(int element) {
  const ColorEntry& e = Program().Colors[element];
  return static_cast<uint8_t>((e.Foreground + 16 * e.Background) & 0xFF);
}

void SetDefaultColors() { SetDefaultColors(Program().Colors); }

void SetDescription(std::string_view text) { Program().Description = std::string(text.substr(0, kDescriptionMax)); }

void NoteWritten(const std::string& path, int slot, const std::string& backup) {
  std::vector<WrittenFile>& written = Program().Written;
  auto file = std::find_if(written.begin(), written.end(), [&](const WrittenFile& f) { return f.path == path; });
  if (file == written.end()) file = written.insert(written.end(), WrittenFile{path, {}, {}});
  // Slot 0 adds nothing, and saving slots 3, 5, 3 leaves 3, 5.
  if (slot != 0 && std::find(file->slots.begin(), file->slots.end(), slot) == file->slots.end())
    file->slots.push_back(slot);
  // An empty backup keeps the one noted earlier.
  if (!backup.empty()) file->backup = backup;
}

std::string GoldedCfgPath() { return Program().GoldedDir + Program().GoldedCfgName; }

}  // namespace tintmill
