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

// One record of Tintmill.Res, byte for byte: a length byte, 45 name bytes,
// 53 packed attributes.
struct StoredConfig {
  std::array<uint8_t, 99> bytes{};

  int NameLength() const { return bytes[0] > kNameMax ? kNameMax : bytes[0]; }
  std::string Name() const {
    return std::string(reinterpret_cast<const char*>(&bytes[1]), static_cast<size_t>(NameLength()));
  }
  // Sets the name (cut to 45 characters); the bytes after it keep what they held.
  void SetName(std::string_view name);
  bool IsFree() const { return bytes[0] == 0; }
  uint8_t& Attr(int element) { return bytes[static_cast<size_t>(45 + element)]; }
  uint8_t Attr(int element) const { return bytes[static_cast<size_t>(45 + element)]; }
};
using StoredConfigs = std::array<StoredConfig, kSlotCount + 1>;  // slots 1..20

// Foreground + 16 x Background + 128 x Blink, low 8 bits.
uint8_t PackEntry(const ColorEntry& entry);
// The screen attribute of element i of a set.
uint8_t EntryAttr(const ColorSet& set, int element);

std::optional<int> ColorIndex(std::string_view word);
std::optional<int> ElementIndex(std::string_view keyword);
// True for a BTYPE element (1..53); false for any other number.
bool IsBorderTypeElement(int element);

// Fills a set with the built-in defaults.
void SetDefaultColors(ColorSet& set);

}  // namespace tintmill
