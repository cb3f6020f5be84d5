// The one instance of the program-wide state.
#include "state/state.h"

namespace tintmill {

const char kFlexName[] = "T\x01I\x02N\x03T\x01M\x02I\x03L\x01L";

State& Program() {
  static State state;
  return state;
}

// Assigns into the same object, so references obtained from Program() stay valid.
void ResetProgramState() { Program() = State{}; }

uint8_t EntryAttr(int element) { return EntryAttr(Program().Colors, element); }
// Leaves Blink out: foreground 14 on background 2 gives 14 + 32 = 46 (0x2E), blinking or not.
uint8_t EntryAttrNoBlink(int element) {
  const ColorEntry& e = Program().Colors[element];
  return static_cast<uint8_t>((e.Foreground + 16 * e.Background) & 0xFF);
}

void SetDefaultColors() { SetDefaultColors(Program().Colors); }

void SetDescription(std::string_view text) { Program().Description = std::string(text.substr(0, kDescriptionMax)); }

// Joined without a separator, so a non-empty GoldedDir must already end in one.
std::string GoldedCfgPath() { return Program().GoldedDir + Program().GoldedCfgName; }

}  // namespace tintmill
