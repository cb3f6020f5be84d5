// Tintmill.Res on any bytes: a file shorter than the 20 DOS records is
// refused; any other unpacks and packs back to its 1980 bytes of DOS records
// byte for byte, then "TM+1" and the extension records: the file's own when
// its tail is exactly an extension (only the unused flag bits 3..7 of each
// record's last byte dropped), else all zero, and what is packed unpacks to
// the same slots. Every slot applies to a set whose entries pack back to the
// stored bytes, the 53 and the own values of elements 54..88 (the others not
// set), and the set packs back into the slot; CHOOSE's compaction keeps the
// named slots in order, extension records and all; and the colour file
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
  FUZZ_CHECK(whole == (size >= kDosResSize));
  if (!whole) return 0;
  const std::string packed = PackStoredConfigs(slots);
  FUZZ_CHECK(packed.size() == kResSize);
  FUZZ_CHECK(packed.substr(0, kDosResSize) == bytes.substr(0, kDosResSize));
  FUZZ_CHECK(packed.substr(kDosResSize, 4) == "TM+1");
  const bool extension = size == kResSize && bytes.substr(kDosResSize, 4) == "TM+1";
  FUZZ_CHECK(HasPlusExtension(bytes) == extension);
  FUZZ_CHECK(HasPlusExtension(packed));
  for (size_t i = kDosResSize + 4; i < kResSize; ++i) {
    auto was = static_cast<uint8_t>(extension ? bytes[i] : 0);
    if ((i - kDosResSize - 4) % kPlusRecordSize == kPlusRecordSize - 1) was &= 0x07;  // bits 3..7 name no element
    FUZZ_CHECK(static_cast<uint8_t>(packed[i]) == was);
  }
  StoredConfigs again{};
  FUZZ_CHECK(UnpackStoredConfigs(packed, again));
  for (int k = 1; k <= kSlotCount; ++k) {
    FUZZ_CHECK(again[static_cast<size_t>(k)].bytes == slots[static_cast<size_t>(k)].bytes);
    FUZZ_CHECK(again[static_cast<size_t>(k)].plus == slots[static_cast<size_t>(k)].plus);
  }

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
    for (int i = kFirstPlusElement; i <= kAllElementCount; ++i) {
      FUZZ_CHECK(set.IsSet(i) == slot.PlusOwn(i));
      if (set.IsSet(i))
        FUZZ_CHECK(PackEntry(set[i]) == slot.PlusAttr(i));
      else
        FUZZ_CHECK(set[i] == ColorEntry{});
    }
    StoredConfig repacked = slot;
    PackSlot(set, repacked);
    FUZZ_CHECK(repacked.bytes == slot.bytes);
    for (int i = kFirstPlusElement; i <= kAllElementCount; ++i) {
      FUZZ_CHECK(repacked.PlusOwn(i) == slot.PlusOwn(i));
      FUZZ_CHECK(repacked.PlusAttr(i) == (slot.PlusOwn(i) ? slot.PlusAttr(i) : 0));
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
    FUZZ_CHECK(compacted[static_cast<size_t>(j)].plus == slots[static_cast<size_t>(k)].plus);
  }
  for (int j = n + 1; j <= kSlotCount; ++j) FUZZ_CHECK(map[static_cast<size_t>(j)] == 0);
  return 0;
}
