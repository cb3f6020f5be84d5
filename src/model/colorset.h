// The colour set model: the 16 colour keywords, one ColorEntry per element of
// the element table, the attribute rule, the defaults and the 99-byte
// stored-slot record.
#pragma once
#include <array>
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

// The working set: one entry per element, numbered 1..53.
struct ColorSet {
  std::array<ColorEntry, kElementCount + 1> entries{};
  ColorEntry& operator[](int element) { return entries[static_cast<size_t>(element)]; }
  const ColorEntry& operator[](int element) const { return entries[static_cast<size_t>(element)]; }
  // Sets all 159 bytes to 0.
  void Clear() { entries.fill(ColorEntry{}); }
  friend bool operator==(const ColorSet&, const ColorSet&) = default;
};

// The layout of one record of Tintmill.Res: the name's length byte, its
// kNameMax bytes, then one packed attribute per element, 1..53.
constexpr size_t kFirstAttrByte = 1 + kNameMax;
constexpr size_t kRecordSize = kFirstAttrByte + kElementCount;
static_assert(kRecordSize == 99, "a record of the DOS program's Tintmill.Res");

// One record of Tintmill.Res, byte for byte.
struct StoredConfig {
  std::array<uint8_t, kRecordSize> bytes{};

  int NameLength() const { return bytes[0] > kNameMax ? kNameMax : bytes[0]; }
  std::string Name() const {
    return std::string(reinterpret_cast<const char*>(&bytes[1]), static_cast<size_t>(NameLength()));
  }
  // Sets the name (cut to 45 characters); the bytes after it keep what they held.
  void SetName(std::string_view name);
  bool IsFree() const { return bytes[0] == 0; }
  uint8_t& Attr(int element) { return bytes[kFirstAttrByte + static_cast<size_t>(element) - 1]; }
  uint8_t Attr(int element) const { return bytes[kFirstAttrByte + static_cast<size_t>(element) - 1]; }
};
using StoredConfigs = std::array<StoredConfig, kSlotCount + 1>;  // slots 1..20

// Foreground + 16 x Background + 128 x Blink, low 8 bits.
uint8_t PackEntry(const ColorEntry& entry);
// The screen attribute of element i of a set.
uint8_t EntryAttr(const ColorSet& set, int element);

std::optional<int> ElementIndex(std::string_view keyword);
// True for a BTYPE element (1..53); false for any other number.
bool IsBorderTypeElement(int element);

// Fills a set with the built-in defaults.
void SetDefaultColors(ColorSet& set);

}  // namespace tintmill
