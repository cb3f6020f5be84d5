// The colour set model: the 16 colour keywords, one ColorEntry per element of
// the element tables, whether each of GoldED+'s own elements has a value of
// its own, the attribute rule, the defaults and a stored slot: the DOS
// program's 99-byte record and GoldED+'s 40-byte extension record.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/elements.h"

namespace tintmill {

constexpr int kSlotCount = 20;
constexpr int kNameMax = 45;
constexpr int kDescriptionMax = 80;

// The colour keywords, indexed by PC colour number 0..15.
extern const std::array<std::string_view, 16> ColorNames;

struct ColorEntry {
  uint8_t Foreground = 0;  // the border type, for a BTYPE element
  uint8_t Background = 0;
  uint8_t Blink = 0;
  friend bool operator==(const ColorEntry&, const ColorEntry&) = default;
};

// The working set: one entry per element, numbered 1..88. An element 54..88
// either has its own value (its entry) or is not set: it then shows what
// GoldED+ gives it (ShownEntry), and its entry means nothing.
struct ColorSet {
  std::array<ColorEntry, kAllElementCount + 1> entries{};
  std::bitset<kPlusElementCount> own{};  // bit e - 54: element e has its own value
  ColorEntry& operator[](int element) { return entries[static_cast<size_t>(element)]; }
  const ColorEntry& operator[](int element) const { return entries[static_cast<size_t>(element)]; }
  // Every entry 0, every element 54..88 not set.
  void Clear() {
    entries.fill(ColorEntry{});
    own.reset();
  }
  // True for 1..53; for 54..88 whether it has its own value.
  bool IsSet(int element) const {
    return IsPlusElement(element) ? own.test(static_cast<size_t>(element - kFirstPlusElement)) : true;
  }
  // Gives element 54..88 its own value.
  void SetOwn(int element, const ColorEntry& entry) {
    (*this)[element] = entry;
    own.set(static_cast<size_t>(element - kFirstPlusElement));
  }
  // Makes element 54..88 not set; its entry goes back to 0.
  void Unset(int element) {
    (*this)[element] = ColorEntry{};
    own.reset(static_cast<size_t>(element - kFirstPlusElement));
  }
  // Stores an edited element: element 1..53 takes entry; element 54..88
  // takes it as its own value when asOwn, else is not set.
  void Put(int element, const ColorEntry& entry, bool asOwn) {
    if (!IsPlusElement(element))
      (*this)[element] = entry;
    else if (asOwn)
      SetOwn(element, entry);
    else
      Unset(element);
  }
  bool AnyOwn() const { return own.any(); }
  friend bool operator==(const ColorSet&, const ColorSet&) = default;
};

// The colours element 1..88 shows: its entry when it is set, else its
// parent's entry, else the colours GoldED+ gives it.
ColorEntry ShownEntry(const ColorSet& set, int element);
// The colours element 54..88 shows while it is not set: its parent's entry,
// else the colours GoldED+ gives it.
ColorEntry NotSetEntry(const ColorSet& set, int element);
// Makes every element 54..88 whose parent is element not set again (a COLOR
// line of that parent sets them too).
void UnsetChildrenOf(ColorSet& set, int parent);

// The layout of one record of Tintmill.Res: the name's length byte, its
// kNameMax bytes, then one packed attribute per element, 1..53.
constexpr size_t kFirstAttrByte = 1 + kNameMax;
constexpr size_t kRecordSize = kFirstAttrByte + kElementCount;
static_assert(kRecordSize == 99, "a record of the DOS program's Tintmill.Res");

// A slot's record in Tintmill.Res's extension: elements 54..88 packed as the
// 53 are (offsets 0..34), then 5 flag bytes: element e has its own value
// when bit (e - 54) % 8 of flag byte (e - 54) / 8 is set.
constexpr size_t kPlusFlagsByte = kPlusElementCount;
constexpr size_t kPlusRecordSize = kPlusFlagsByte + 5;
static_assert(kPlusRecordSize == 40, "a slot's record in Tintmill.Res's extension");

// One slot of Tintmill.Res: its DOS record and its extension record, byte for byte.
struct StoredConfig {
  std::array<uint8_t, kRecordSize> bytes{};
  std::array<uint8_t, kPlusRecordSize> plus{};

  int NameLength() const { return bytes[0] > kNameMax ? kNameMax : bytes[0]; }
  std::string Name() const {
    return std::string(reinterpret_cast<const char*>(&bytes[1]), static_cast<size_t>(NameLength()));
  }
  // Sets the name (cut to 45 characters); the bytes after it keep what they held.
  void SetName(std::string_view name);
  bool IsFree() const { return bytes[0] == 0; }
  uint8_t& Attr(int element) { return bytes[kFirstAttrByte + static_cast<size_t>(element) - 1]; }
  uint8_t Attr(int element) const { return bytes[kFirstAttrByte + static_cast<size_t>(element) - 1]; }
  // Element 54..88 in the extension record.
  uint8_t& PlusAttr(int element) { return plus[static_cast<size_t>(element - kFirstPlusElement)]; }
  uint8_t PlusAttr(int element) const { return plus[static_cast<size_t>(element - kFirstPlusElement)]; }
  bool PlusOwn(int element) const {
    const auto k = static_cast<size_t>(element - kFirstPlusElement);
    return (plus[kPlusFlagsByte + k / 8] >> (k % 8)) & 1;
  }
  void SetPlusOwn(int element, bool own) {
    const auto k = static_cast<size_t>(element - kFirstPlusElement);
    const auto bit = static_cast<uint8_t>(1u << (k % 8));
    uint8_t& flags = plus[kPlusFlagsByte + k / 8];
    flags = static_cast<uint8_t>(own ? flags | bit : flags & ~bit);
  }
};
using StoredConfigs = std::array<StoredConfig, kSlotCount + 1>;  // slots 1..20

// Foreground + 16 x Background + 128 x Blink, low 8 bits.
uint8_t PackEntry(const ColorEntry& entry);
// And back: a packed attribute as an entry.
ColorEntry UnpackEntry(uint8_t attr);
// The screen attribute element i of a set shows (its ShownEntry).
uint8_t EntryAttr(const ColorSet& set, int element);

// Writes a set's elements 54..88 into a slot's extension record (the flags
// of the not-set ones 0, their attribute bytes 0).
void PackPlusRecord(const ColorSet& set, StoredConfig& slot);
// Reads a slot's extension record into a set: its own values, and every
// other element 54..88 not set.
void ApplyPlusRecord(const StoredConfig& slot, ColorSet& set);

// The element 1..88 a keyword names.
std::optional<int> ElementIndex(std::string_view keyword);
// True for a BTYPE element (1..53); false for any other number.
bool IsBorderTypeElement(int element);

// Fills a set with the built-in defaults (elements 54..88 not set).
void SetDefaultColors(ColorSet& set);

}  // namespace tintmill
