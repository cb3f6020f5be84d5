// The one instance of the program-wide state.
#include "frame/state.h"

namespace tintmill {

State& Program() {
  static State state;
  return state;
}

void ResetProgramState() { Program() = State{}; }

std::string GoldedCfgPath() { return Program().GoldedDir + Program().GoldedCfgName; }

}  // namespace tintmill
