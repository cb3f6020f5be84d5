// Tintmill.Res on any bytes: a file shorter than 20 records is refused, a
// longer one is taken by its first 1980 bytes and packs back to exactly them;
// every slot applies to a set whose entries pack back to the stored bytes;
// CHOOSE's compaction keeps the named slots in order; and the colour file
// CHOOSE would write from a slot (the one the input's last byte names)
// reads back to the applied set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/colorfile_reader.h"
#include "files/colorfile_writer.h"
#include "files/random_choice.h"
#include "files/stored_configs.h"
#include "fuzz_check.h"
#include "model/colorset.h"

using namespace tintmill;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  StoredConfigs slots{};
  bool whole = UnpackStoredConfigs(bytes, slots);
  FUZZ_CHECK(whole == (size >= kResSize));
  if (!whole) return 0;
  FUZZ_CHECK(PackStoredConfigs(slots) == bytes.substr(0, kResSize));

  int named = 0;
  for (int k = 1; k <= kSlotCount; ++k) {
    const StoredConfig& slot = slots[static_cast<size_t>(k)];
    auto length = static_cast<uint8_t>(bytes[static_cast<size_t>(k - 1) * kRecordSize]);
    FUZZ_CHECK(slot.IsFree() == (length == 0));
    FUZZ_CHECK(slot.Name().size() == (length > kNameMax ? size_t{kNameMax} : size_t{length}));
    if (!slot.IsFree()) ++named;

    ColorSet set;
    set.Clear();
    ApplySlot(slot, set);
    for (int i = 1; i <= kElementCount; ++i) {
      const ColorEntry& e = set[i];
      FUZZ_CHECK(e.Foreground <= 15 && e.Background <= 7 && e.Blink <= 1);
      FUZZ_CHECK(PackEntry(e) == slot.Attr(i));
    }
  }

  // What CHOOSE writes for one slot, applied on the defaults.
  int pick = 1 + static_cast<uint8_t>(bytes[size - 1]) % kSlotCount;
  const StoredConfig& slot = slots[static_cast<size_t>(pick)];
  ColorSet chosen;
  SetDefaultColors(chosen);
  ApplySlot(slot, chosen);
  std::string file = ColorFileText(chosen, SlotDescription(slot.Name(), pick));
  ColorSet back;
  SetDefaultColors(back);
  ApplyColorText(file, back);
  for (int i = 1; i <= kElementCount; ++i) {
    if (IsBorderTypeElement(i))
      FUZZ_CHECK(back[i].Foreground == chosen[i].Foreground);
    else
      FUZZ_CHECK(back[i] == chosen[i]);
  }

  StoredConfigs compacted{};
  std::array<int, kSlotCount + 1> map{};
  int n = CompactStoredConfigs(slots, compacted, map);
  FUZZ_CHECK(n == named);
  for (int j = 1; j <= n; ++j) {
    int k = map[static_cast<size_t>(j)];
    FUZZ_CHECK(k >= 1 && k <= kSlotCount && (j == 1 || k > map[static_cast<size_t>(j - 1)]));
    FUZZ_CHECK(!slots[static_cast<size_t>(k)].IsFree());
    FUZZ_CHECK(compacted[static_cast<size_t>(j)].bytes == slots[static_cast<size_t>(k)].bytes);
  }
  for (int j = n + 1; j <= kSlotCount; ++j) FUZZ_CHECK(map[static_cast<size_t>(j)] == 0);
  return 0;
}
