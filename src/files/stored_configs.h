// The stored configurations: Tintmill.Res in the program's directory, 20
// records of 99 bytes (a name and 53 packed attributes), held in memory as
// Program().Stored for the whole run.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

constexpr size_t kResSize = kRecordSize * kSlotCount;

// Tintmill.Res in the program's directory, by its name on disk.
std::string StoredConfigsPath();

// Slots 1..20 from the first 1980 bytes of a record file; false when it is shorter.
bool UnpackStoredConfigs(std::string_view bytes, StoredConfigs& slots);
// The 1980 bytes of slots 1..20, exactly as they are in memory.
std::string PackStoredConfigs(const StoredConfigs& slots);

// How long a writer waits for another session's lock on the data directory.
constexpr int kLockWaitMs = 10000;
// Sets that wait (tests make it short); kLockWaitMs puts it back.
void SetLockWaitMs(int ms);

// Reads the 20 records into Program().Stored; a missing file is created first
// from the slots in memory, under the lock and only if it is still missing
// then (unless createMissing is false: then it is a fatal I/O error). A file
// that exists but cannot be read, holds fewer than 20 records or is no
// regular file is a fatal I/O error (nothing is overwritten).
void ReadStoredConfigs(bool createMissing = true);
// The same for the commands that only read them: false, memory unchanged
// and nothing made, when there is no file.
bool ReadStoredConfigsIfAny();
// The same for the dialogs: when the file is missing and another session
// holds the lock for the whole wait (onWait runs on each pass of it), the
// slots in memory stay and it gives false; the session goes on.
bool TryReadStoredConfigs(const std::function<void()>& onWait);
// Replaces the file with the 20 slots in memory (a safe replace, under the
// lock); a failure is fatal. Only for slots just read from the file.
void WriteStoredConfigs();
// The one way to change stored sets while another session may run: under an
// exclusive lock on the data directory (waited for up to 10 s, then "PATH is
// in use by another TINTMILL", exit 5) the file is read anew, change is
// called on its slots, and they are written back (a safe replace, mode 0600
// when it is created); Program().Stored then holds what was written. So a
// set another session saved meanwhile is kept. A failure is fatal.
void UpdateStoredConfigs(const std::function<void(StoredConfigs&)>& change);
// The same, except that another session holding the lock for the whole wait
// is no failure: false, and nothing is read, changed or written. onWait runs
// on every pass of the wait.
bool TryUpdateStoredConfigs(const std::function<void(StoredConfigs&)>& change, const std::function<void()>& onWait);

// Under the same lock, for a change that may find nothing to do: the file
// read anew and change called on its slots; they are written back only when
// it gives true. Gives whether they were: false when change gave false, or
// when there is no file (change is not called and nothing is made). A
// failure is fatal.
bool ChangeExistingStoredConfigs(const std::function<bool(StoredConfigs&)>& change);

// Unpacks a slot's attributes into a set. It never clears a blink: callers
// start from a set without any.
void ApplySlot(const StoredConfig& slot, ColorSet& set);
// Slot k of Program().Stored into the working set.
void ApplySlot(int k);

// Name " (TINTMILL Configuration #" k ")", the Description of a loaded slot.
std::string SlotDescription(std::string_view name, int k);

}  // namespace tintmill
