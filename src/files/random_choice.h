// The batch mode CHOOSE: one of the stored configurations, picked at random,
// written out as the colour file, reported on the console; no screen.
#pragma once
#include <array>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

// The named slots of a record file packed to the front of slots, and for
// each compacted slot 1..N its number in the file. Returns N.
int CompactStoredConfigs(const StoredConfigs& file, StoredConfigs& slots, std::array<int, kSlotCount + 1>& map);

// Returns at once unless the last command-line parameter is CHOOSE (in any
// case); otherwise ends the program: 0 after a pick, 111 when no slot is named.
void RandomChoice();

}  // namespace tintmill
