// The colour keywords, the keyword look-ups, the defaults and the attribute rule.
#include "model/colorset.h"

namespace tintmill {

const std::array<std::string_view, 16> ColorNames = {
    "BLACK", "BLUE",  "GREEN",  "CYAN",  "RED",  "MAGENTA",  "BROWN",  "LGREY",
    "DGREY", "LBLUE", "LGREEN", "LCYAN", "LRED", "LMAGENTA", "YELLOW", "WHITE",
};

void StoredConfig::SetName(std::string_view name) {
  if (name.size() > static_cast<size_t>(kNameMax)) name = name.substr(0, kNameMax);
  bytes[0] = static_cast<uint8_t>(name.size());
  for (size_t i = 0; i < name.size(); ++i) bytes[1 + i] = static_cast<uint8_t>(name[i]);
}

uint8_t PackEntry(const ColorEntry& e) {
  return static_cast<uint8_t>((e.Foreground + 16 * e.Background + 128 * e.Blink) & 0xFF);
}

uint8_t EntryAttr(const ColorSet& set, int element) { return PackEntry(set[element]); }

std::optional<int> ElementIndex(std::string_view keyword) {
  for (const ElementRow& row : kElementTable)
    if (row.keyword == keyword) return row.id;
  return std::nullopt;
}

bool IsBorderTypeElement(int element) {
  return element >= 1 && element <= kElementCount && ElementRowOf(element).borderType;
}

void SetDefaultColors(ColorSet& set) {
  for (const ElementRow& row : kElementTable) set[row.id] = ColorEntry{row.fore, row.back, 0};
}

}  // namespace tintmill
