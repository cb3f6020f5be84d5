// The stored configurations: Tintmill.Res in the program's directory, held
// in memory as Program().Stored for the whole run. The file is the DOS
// program's 20 records of 99 bytes (a name and 53 packed attributes), byte
// for byte, so that older files and older readers keep working; after them
// (from byte 1,980) the extension: the mark "TM+1", then for slots 1..20 in
// order the 40-byte record of elements 54..88 (their 35 packed attributes,
// then 5 flag bytes telling which of them have their own value).
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "model/colorset.h"

namespace tintmill {

// The 20 DOS records: 1,980 bytes.
constexpr size_t kDosResSize = kRecordSize * kSlotCount;
// The mark that opens the extension.
constexpr std::string_view kPlusMark = "TM+1";
// The extension after the DOS records: the mark and 20 records, 804 bytes.
constexpr size_t kPlusTailSize = kPlusMark.size() + kPlusRecordSize * kSlotCount;
// The whole file as it is written: 2,784 bytes.
constexpr size_t kResSize = kDosResSize + kPlusTailSize;
static_assert(kResSize == 2784, "Tintmill.Res with its extension");
// How much of a file is read: one byte more than a whole file, so that a
// longer one is told from it.
constexpr size_t kResReadLimit = kResSize + 1;

// Tintmill.Res in the program's directory, by its name on disk.
std::string StoredConfigsPath();

// Whether the bytes after a record file's 20 DOS records are exactly a valid
// extension: the mark and 20 records, nothing more or less.
bool HasPlusExtension(std::string_view bytes);
// Slots 1..20 from a record file; false when it is shorter than the 20 DOS
// records (then slots is unchanged). Each slot's DOS record is its 99 bytes;
// its extension record is the file's when HasPlusExtension, else all zero
// (every element 54..88 not set), and the unused bits 3..7 of its last flag
// byte are 0 either way.
bool UnpackStoredConfigs(std::string_view bytes, StoredConfigs& slots);
// The 2,784 bytes of slots 1..20: their DOS records exactly as they are in
// memory, then the mark and their extension records (the unused flag bits 0).
std::string PackStoredConfigs(const StoredConfigs& slots);

// How long a writer waits for another session's lock on the data directory.
constexpr int kLockWaitMs = 10000;
// Sets that wait (tests make it short); kLockWaitMs puts it back.
void SetLockWaitMs(int ms);

// Reads the 20 records into Program().Stored; a missing file is created first
// from the slots in memory, under the lock and only if it is still missing
// then (unless createMissing is false: then it is a fatal I/O error). A file
// that exists but cannot be read, holds fewer than 20 records or is no
// regular file is a fatal I/O error (nothing is overwritten). A file of only
// the 20 DOS records, or with a tail that is no valid extension, reads with
// every element 54..88 not set; the next write gives it a valid extension.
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
// set another session saved meanwhile is kept. When change gives false
// (it found nothing to do) nothing is written or made and memory stays as
// it was. A failure is fatal.
void UpdateStoredConfigs(const std::function<bool(StoredConfigs&)>& change);
// The same for a change that always changes a slot, except that another
// session holding the lock for the whole wait is no failure: false, and
// nothing is read, changed or written. onWait runs on every pass of the wait.
bool TryUpdateStoredConfigs(const std::function<void(StoredConfigs&)>& change, const std::function<void()>& onWait);

// Under the same lock, for a change that may find nothing to do: the file
// read anew and change called on its slots; they are written back only when
// it gives true. Gives whether they were: false when change gave false, or
// when there is no file (change is not called and nothing is made). A
// failure is fatal.
bool ChangeExistingStoredConfigs(const std::function<bool(StoredConfigs&)>& change);

// A set into a slot, as every writer of a slot stores it: the 53 elements'
// packed attributes into its DOS record, elements 54..88 into its extension
// record (own values and which ones have them). The name stays as it is.
void PackSlot(const ColorSet& set, StoredConfig& slot);
// Unpacks a slot's attributes into a set, and its extension record: its own
// values for elements 54..88, every other one of them not set. It never
// clears a blink of the 53: callers start from a set without any.
void ApplySlot(const StoredConfig& slot, ColorSet& set);
// Slot k of Program().Stored into the working set.
void ApplySlot(int k);

// Name " (TINTMILL Configuration #" k ")", the Description of a loaded slot.
std::string SlotDescription(std::string_view name, int k);

}  // namespace tintmill
