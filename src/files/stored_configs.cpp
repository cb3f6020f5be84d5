// The record file of the stored configurations and the unpacking of a slot.
#include "files/file_names.h"
#include "files/stored_configs.h"

#include <cerrno>

#include "state/state.h"
#include "os/files.h"

namespace tintmill {

std::string StoredConfigsPath() { return os::PathNoCase(Program().ProgramDir, kStoredFileName); }

bool UnpackStoredConfigs(std::string_view bytes, StoredConfigs& slots) {
  if (bytes.size() < kResSize) return false;
  for (int k = 1; k <= kSlotCount; ++k) {
    auto& record = slots[static_cast<size_t>(k)].bytes;
    for (size_t i = 0; i < kRecordSize; ++i)
      record[i] = static_cast<uint8_t>(bytes[(static_cast<size_t>(k) - 1) * kRecordSize + i]);
  }
  return true;
}

std::string PackStoredConfigs(const StoredConfigs& slots) {
  std::string out;
  out.reserve(kResSize);
  for (int k = 1; k <= kSlotCount; ++k)
    for (uint8_t b : slots[static_cast<size_t>(k)].bytes) out += static_cast<char>(b);
  return out;
}

void ReadStoredConfigs(bool createMissing) {
  std::string path = StoredConfigsPath();
  std::string bytes;
  int err = os::ReadFileBytes(path, bytes);
  // Only a missing file is created: one that exists but cannot be opened
  // would otherwise be replaced, and every stored set with it.
  if (err == ENOENT && createMissing) {
    WriteStoredConfigs();
    err = os::ReadFileBytes(path, bytes);
  }
  if (err) os::FatalIoError("read", path, err);
  StoredConfigs slots{};
  if (!UnpackStoredConfigs(bytes, slots)) os::FatalIoError("read", path, os::kShortFile);
  Program().Stored = slots;
}

void WriteStoredConfigs() {
  std::string path = StoredConfigsPath();
  // Private: the stored sets are the user's own (a file that exists keeps its mode).
  if (int err = os::ReplaceFile(path, PackStoredConfigs(Program().Stored), 0600))
    os::FatalIoError("write", path, err);
}

void ApplySlot(const StoredConfig& slot, ColorSet& set) {
  for (int i = 1; i <= kElementCount; ++i) {
    int b = slot.Attr(i);
    ColorEntry& e = set[i];
    if (b > 127) {
      e.Blink = 1;
      b -= 128;
    }
    e.Background = static_cast<uint8_t>(b / 16);
    e.Foreground = static_cast<uint8_t>(b - 16 * e.Background);
  }
}

void ApplySlot(int k) { ApplySlot(Program().Stored[static_cast<size_t>(k)], Program().Colors); }

std::string SlotDescription(std::string_view name, int k) {
  return std::string(name) + " (TINTMILL Configuration #" + std::to_string(k) + ")";
}

}  // namespace tintmill
