// The stored configurations: Tintmill.Res in the program's directory, 20
// records of 99 bytes (a name and 53 packed attributes), held in memory as
// Program().Stored for the whole run.
#pragma once
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

constexpr size_t kRecordSize = 99;
constexpr size_t kResSize = kRecordSize * kSlotCount;

// Tintmill.Res in the program's directory, by its name on disk.
std::string StoredConfigsPath();

// Slots 1..20 from the first 1980 bytes of a record file; false when it is shorter.
bool UnpackStoredConfigs(std::string_view bytes, StoredConfigs& slots);
// The 1980 bytes of slots 1..20, exactly as they are in memory.
std::string PackStoredConfigs(const StoredConfigs& slots);

// Reads the 20 records into Program().Stored; a missing file is created first
// from the slots in memory (unless createMissing is false: then it is a fatal
// I/O error). A file that exists but cannot be read, or holds fewer than 20
// records, is a fatal I/O error (nothing is overwritten).
void ReadStoredConfigs(bool createMissing = true);
// Replaces the file with the 20 slots in memory (a safe replace); a failure is fatal.
void WriteStoredConfigs();

// Unpacks a slot's attributes into a set. It never clears a blink: callers
// start from a set without any.
void ApplySlot(const StoredConfig& slot, ColorSet& set);
// Slot k of Program().Stored into the working set.
void ApplySlot(int k);

// Name " (TINTMILL Configuration #" k ")", the Description of a loaded slot.
std::string SlotDescription(std::string_view name, int k);

}  // namespace tintmill
