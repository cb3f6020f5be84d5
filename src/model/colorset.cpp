// The colour keywords, the keyword look-ups, the defaults, the attribute
// rule, the colours a not-set element shows and the extension record.
#include "model/colorset.h"

namespace tintmill {

// The order must match the PcColor enumerators, since an entry's colour number is the index here.
const std::array<std::string_view, 16> ColorNames = {
    "BLACK", "BLUE",  "GREEN",  "CYAN",  "RED",  "MAGENTA",  "BROWN",  "LGREY",
    "DGREY", "LBLUE", "LGREEN", "LCYAN", "LRED", "LMAGENTA", "YELLOW", "WHITE",
};

void StoredConfig::SetName(std::string_view name) {
  // The cut also keeps the length byte within the 45 name bytes, so the copy below can't run into
  // the attributes.
  if (name.size() > static_cast<size_t>(kNameMax)) name = name.substr(0, kNameMax);
  bytes[0] = static_cast<uint8_t>(name.size());
  for (size_t i = 0; i < name.size(); ++i) bytes[1 + i] = static_cast<uint8_t>(name[i]);
}

uint8_t PackEntry(const ColorEntry& e) {
  // White on blue, blinking: 15 + 16 * 1 + 128 = 159 (0x9F). The fields are added unmasked, so a
  // Background above 7 would spill into the blink bit.
  return static_cast<uint8_t>((e.Foreground + 16 * e.Background + 128 * e.Blink) & 0xFF);
}

ColorEntry UnpackEntry(uint8_t attr) {
  return {static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7), static_cast<uint8_t>(attr >> 7)};
}

ColorEntry ShownEntry(const ColorSet& set, int element) {
  return set.IsSet(element) ? set[element] : NotSetEntry(set, element);
}

ColorEntry NotSetEntry(const ColorSet& set, int element) {
  const PlusElementRow& row = PlusRowOf(element);
  // Every parent in the table is an element 1..53, which is always set, so its entry is read
  // directly with no further look-up.
  if (row.parent != 0) return set[row.parent];
  return {row.fore, row.back, 0};
}

void UnsetChildrenOf(ColorSet& set, int parent) {
  for (const PlusElementRow& row : kPlusElementTable)
    if (row.parent == parent) set.Unset(row.id);
}

uint8_t EntryAttr(const ColorSet& set, int element) { return PackEntry(ShownEntry(set, element)); }

void PackPlusRecord(const ColorSet& set, StoredConfig& slot) {
  // Elements that are not set are skipped below, so this is what zeroes their attributes and
  // flags.
  slot.plus.fill(0);
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) {
    if (!set.IsSet(e)) continue;
    slot.PlusAttr(e) = PackEntry(set[e]);
    slot.SetPlusOwn(e, true);
  }
}

void ApplyPlusRecord(const StoredConfig& slot, ColorSet& set) {
  for (int e = kFirstPlusElement; e <= kAllElementCount; ++e) {
    // The flag decides, not the attribute: 0 is also a valid own value, black on black.
    if (slot.PlusOwn(e))
      set.SetOwn(e, UnpackEntry(slot.PlusAttr(e)));
    else
      set.Unset(e);
  }
}

std::optional<int> ElementIndex(std::string_view keyword) {
  for (const ElementRow& row : kElementTable)
    if (row.keyword == keyword) return row.id;
  for (const PlusElementRow& row : kPlusElementTable)
    if (row.keyword == keyword) return row.id;
  return std::nullopt;
}

bool IsBorderTypeElement(int element) {
  // The range test must come first, because ElementRowOf indexes the table unchecked.
  return element >= 1 && element <= kElementCount && ElementRowOf(element).borderType;
}

void SetDefaultColors(ColorSet& set) {
  for (const ElementRow& row : kElementTable) set[row.id] = ColorEntry{row.fore, row.back, 0};
  for (const PlusElementRow& row : kPlusElementTable) set.Unset(row.id);
}

}  // namespace tintmill
