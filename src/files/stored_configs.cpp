// The record file of the stored configurations (the DOS records and their
// extension), and the packing and unpacking of a slot.
#include "files/stored_configs.h"

#include <array>
#include <cerrno>

#include "files/fatal_io.h"
#include "files/file_names.h"
#include "os/files.h"
#include "program/state.h"
#include "screen/kit.h"

namespace tintmill {

std::string StoredConfigsPath() { return os::PathNoCase(Program().ProgramDir, kStoredFileName); }

namespace {

// Bits 3..7 of a record's last flag byte name no element: 35 = 4 x 8 + 3.
constexpr size_t kLastFlagsByte = kPlusRecordSize - 1;
constexpr auto kLastFlagsMask = static_cast<uint8_t>((1u << (kPlusElementCount % 8)) - 1);
static_assert(kLastFlagsByte == kPlusFlagsByte + kPlusElementCount / 8, "the last flag byte holds the last elements");

// Where slot k's record starts in the file.
constexpr size_t DosRecordAt(int k) { return (static_cast<size_t>(k) - 1) * kRecordSize; }
constexpr size_t PlusRecordAt(int k) {
  return kDosResSize + kPlusMark.size() + (static_cast<size_t>(k) - 1) * kPlusRecordSize;
}

}  // namespace

bool HasPlusExtension(std::string_view bytes) {
  return bytes.size() == kResSize && bytes.substr(kDosResSize, kPlusMark.size()) == kPlusMark;
}

bool UnpackStoredConfigs(std::string_view bytes, StoredConfigs& slots) {
  if (bytes.size() < kDosResSize) return false;
  bool plus = HasPlusExtension(bytes);
  for (int k = 1; k <= kSlotCount; ++k) {
    StoredConfig& slot = slots[static_cast<size_t>(k)];
    for (size_t i = 0; i < kRecordSize; ++i) slot.bytes[i] = static_cast<uint8_t>(bytes[DosRecordAt(k) + i]);
    slot.plus.fill(0);  // an older file, or a tail that is no extension: nothing of 54..88 set
    if (!plus) continue;
    for (size_t i = 0; i < kPlusRecordSize; ++i) slot.plus[i] = static_cast<uint8_t>(bytes[PlusRecordAt(k) + i]);
    slot.plus[kLastFlagsByte] &= kLastFlagsMask;
  }
  return true;
}

std::string PackStoredConfigs(const StoredConfigs& slots) {
  std::string out;
  out.reserve(kResSize);
  for (int k = 1; k <= kSlotCount; ++k)
    for (uint8_t b : slots[static_cast<size_t>(k)].bytes) out += static_cast<char>(b);
  out += kPlusMark;
  for (int k = 1; k <= kSlotCount; ++k) {
    std::array<uint8_t, kPlusRecordSize> record = slots[static_cast<size_t>(k)].plus;
    record[kLastFlagsByte] &= kLastFlagsMask;
    for (uint8_t b : record) out += static_cast<char>(b);
  }
  return out;
}

namespace {

constexpr mode_t kResMode = 0600;  // the stored sets are private
int lockWaitMs = kLockWaitMs;

// The lock every writer of Tintmill.Res takes: on the directory of the file
// actually written (a link followed), which outlives the rename. Returns 0,
// or kInUse when another session held it for the whole wait; any other
// failure is fatal.
int TakeDataDirLock(os::DirLock& lock, const std::string& path, const std::function<void()>& onWait = {}) {
  auto wait = [&onWait] {
    screen::CheckSignals();  // SIGINT and the like still end the program
    if (onWait) onWait();
  };
  int err = lock.Take(os::WrittenDirOf(path), lockWaitMs, wait);
  if (err && err != os::kInUse) FatalIoError("lock", path, err);
  return err;
}

// The same, with kInUse fatal too.
void LockDataDir(os::DirLock& lock, const std::string& path) {
  if (int err = TakeDataDirLock(lock, path)) FatalIoError("lock", path, err);
}

void WriteSlots(const std::string& path, const StoredConfigs& slots) {
  if (int err = os::ReplaceFile(path, PackStoredConfigs(slots), kResMode)) FatalIoError("write", path, err);
}

// Reads the file's 20 records; err is ENOENT for a missing file, anything
// else is fatal.
int ReadSlots(const std::string& path, StoredConfigs& slots) {
  std::string bytes;
  int err = os::ReadFileBytes(path, bytes, kResReadLimit);
  if (err == ENOENT) return err;
  if (err) FatalIoError("read", path, err);
  if (!UnpackStoredConfigs(bytes, slots)) FatalIoError("read", path, os::kShortFile);
  return 0;
}

// Under the lock: the file read anew (by its name as it is now: it may have
// changed while this session waited), changed and written back, unless the
// change found nothing to do.
void ChangeLocked(const std::function<bool(StoredConfigs&)>& change) {
  std::string path = StoredConfigsPath();
  StoredConfigs slots = Program().Stored;  // a missing file starts from memory
  ReadSlots(path, slots);
  if (!change(slots)) return;
  WriteSlots(path, slots);
  Program().Stored = slots;
}

}  // namespace

void SetLockWaitMs(int ms) { lockWaitMs = ms; }

namespace {

// The slots read into memory; a missing file is created first when create
// is set, under the lock. Gives false, memory unchanged, when another session
// held the lock for the whole wait and onWait is set (the dialogs go on with
// the slots they have); without onWait that is fatal.
bool ReadSlotsIntoMemory(bool create, const std::function<void()>& onWait) {
  std::string path = StoredConfigsPath();
  StoredConfigs slots{};
  int err = ReadSlots(path, slots);
  // Only a missing file is created: one that exists but cannot be opened
  // would otherwise be replaced, and every stored set with it.
  if (err == ENOENT && create) {
    os::DirLock lock;
    if (!onWait)
      LockDataDir(lock, path);
    else if (TakeDataDirLock(lock, path, onWait))
      return false;
    path = StoredConfigsPath();
    // Another session may have made it while this one waited.
    err = ReadSlots(path, slots);
    if (err == ENOENT) {
      WriteSlots(path, Program().Stored);
      err = ReadSlots(path, slots);
    }
  }
  if (err) FatalIoError("read", path, err);
  Program().Stored = slots;
  return true;
}

}  // namespace

void ReadStoredConfigs(bool createMissing) { ReadSlotsIntoMemory(createMissing, {}); }

bool ReadStoredConfigsIfAny() {
  StoredConfigs slots{};
  if (ReadSlots(StoredConfigsPath(), slots) == ENOENT) return false;
  Program().Stored = slots;
  return true;
}

bool TryReadStoredConfigs(const std::function<void()>& onWait) { return ReadSlotsIntoMemory(true, onWait); }

void WriteStoredConfigs() {
  std::string path = StoredConfigsPath();
  os::DirLock lock;
  LockDataDir(lock, path);
  WriteSlots(path, Program().Stored);
}

void UpdateStoredConfigs(const std::function<bool(StoredConfigs&)>& change) {
  std::string path = StoredConfigsPath();
  os::DirLock lock;
  LockDataDir(lock, path);
  ChangeLocked(change);
}

bool TryUpdateStoredConfigs(const std::function<void(StoredConfigs&)>& change, const std::function<void()>& onWait) {
  std::string path = StoredConfigsPath();
  os::DirLock lock;
  if (TakeDataDirLock(lock, path, onWait)) return false;
  ChangeLocked([&change](StoredConfigs& slots) {
    change(slots);
    return true;
  });
  return true;
}

bool ChangeExistingStoredConfigs(const std::function<bool(StoredConfigs&)>& change) {
  std::string path = StoredConfigsPath();
  os::DirLock lock;
  LockDataDir(lock, path);
  path = StoredConfigsPath();  // as it is now: it may have changed while this session waited
  StoredConfigs slots{};
  if (ReadSlots(path, slots) == ENOENT) return false;
  if (!change(slots)) return false;
  WriteSlots(path, slots);
  Program().Stored = slots;
  return true;
}

void PackSlot(const ColorSet& set, StoredConfig& slot) {
  for (int i = 1; i <= kElementCount; ++i) slot.Attr(i) = PackEntry(set[i]);
  PackPlusRecord(set, slot);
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
  ApplyPlusRecord(slot, set);
}

void ApplySlot(int k) { ApplySlot(Program().Stored[static_cast<size_t>(k)], Program().Colors); }

std::string SlotDescription(std::string_view name, int k) {
  return std::string(name) + " (TINTMILL Configuration #" + std::to_string(k) + ")";
}

}  // namespace tintmill
