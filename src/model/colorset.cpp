// The keyword tables, the defaults and the attribute rule.
#include "model/colorset.h"

namespace tintmill {

const std::array<std::string_view, 16> ColorNames = {
    "BLACK", "BLUE",  "GREEN",  "CYAN",  "RED",  "MAGENTA",  "BROWN",  "LGREY",
    "DGREY", "LBLUE", "LGREEN", "LCYAN", "LRED", "LMAGENTA", "YELLOW", "WHITE",
};

const std::array<std::string_view, kElementCount + 1> ElementNames = {
    "",
    "AREA WINDOW",      "AREA BORDER",      "AREA TITLE",       "AREA SELECTOR",
    "AREA HIGHLIGHT",   "AREA BTYPE",       "STATUS WINDOW",    "BACKGROUND WINDOW",
    "BRAG WINDOW",      "BRAG BORDER",      "BRAG TITLE",       "BRAG HIGHLIGHT",
    "BRAG BLOCK",       "BRAG BTYPE",       "HEADER EDIT",      "HEADER WINDOW",
    "HEADER BORDER",    "HEADER TITLE",     "HEADER INPUT",     "HEADER HIGHLIGHT",
    "HEADER BTYPE",     "READER WINDOW",    "READER BORDER",    "READER QUOTE",
    "READER CURSOR",    "READER KLUDHIDD",  "READER BTYPE",     "READER TEARORIG",
    "READER BLOCK",     "ASK WINDOW",       "ASK BORDER",       "ASK TITLE",
    "ASK SELECTOR",     "ASK HIGHLIGHT",    "ASK BTYPE",        "ASK NOSELECT",
    "MENU WINDOW",      "MENU BORDER",      "MENU TITLE",       "MENU SELECTOR",
    "MENU HIGHLIGHT",   "MENU NOSELECT",    "HELP WINDOW",      "HELP BORDER",
    "HELP SELECTOR",    "HELP HIGHLIGHT",   "HELP BTYPE",       "INFO WINDOW",
    "INFO BORDER",      "INFO BTYPE",       "SHADOW",           "MENU BTYPE",
    "INFO TITLE",
};

namespace {

// Colour numbers, for the defaults table.
enum : uint8_t { BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGREY, DGREY, LBLUE, LGREEN, LCYAN,
                 LRED, LMAGENTA, YELLOW, WHITE };

struct Default {
  uint8_t fore, back;
};

// Foreground ON background of every element; border types are 0.
constexpr Default kDefaults[kElementCount + 1] = {
    {0, 0},
    {LGREY, BLACK},  {LBLUE, BLACK},  {YELLOW, BLACK}, {WHITE, BLUE},   {WHITE, BLACK},  {0, 0},
    {WHITE, BLUE},   {WHITE, BLACK},  {WHITE, BLACK},  {YELLOW, BLACK}, {YELLOW, BLACK}, {LRED, BLACK},
    {LBLUE, BLACK},  {0, 0},          {WHITE, BLACK},  {LGREY, BLACK},  {LBLUE, BLACK},  {YELLOW, BLACK},
    {WHITE, BLACK},  {WHITE, BLACK},  {0, 0},          {WHITE, BLACK},  {WHITE, BLACK},  {YELLOW, BLACK},
    {WHITE, BLACK},  {DGREY, BLACK},  {0, 0},          {WHITE, BLACK},  {WHITE, BLACK},  {LGREY, BLACK},
    {LRED, BLACK},   {YELLOW, BLACK}, {WHITE, BLUE},   {WHITE, BLACK},  {0, 0},          {WHITE, BLACK},
    {LGREY, BLACK},  {LRED, BLACK},   {YELLOW, BLACK}, {WHITE, BLUE},   {WHITE, BLACK},  {WHITE, BLACK},
    {LGREY, BLACK},  {YELLOW, BLACK}, {WHITE, BLACK},  {WHITE, BLACK},  {0, 0},          {WHITE, BLACK},
    {LRED, BLACK},   {0, 0},          {DGREY, BLACK},  {0, 0},          {YELLOW, BLACK},
};

}  // namespace

void StoredConfig::SetName(std::string_view name) {
  if (name.size() > static_cast<size_t>(kNameMax)) name = name.substr(0, kNameMax);
  bytes[0] = static_cast<uint8_t>(name.size());
  for (size_t i = 0; i < name.size(); ++i) bytes[1 + i] = static_cast<uint8_t>(name[i]);
}

uint8_t PackEntry(const ColorEntry& e) {
  return static_cast<uint8_t>((e.Foreground + 16 * e.Background + 128 * e.Blink) & 0xFF);
}

uint8_t EntryAttr(const ColorSet& set, int element) { return PackEntry(set[element]); }

std::optional<int> ColorIndex(std::string_view word) {
  for (int i = 0; i < 16; ++i)
    if (ColorNames[static_cast<size_t>(i)] == word) return i;
  return std::nullopt;
}

std::optional<int> ElementIndex(std::string_view keyword) {
  for (int i = 1; i <= kElementCount; ++i)
    if (ElementNames[static_cast<size_t>(i)] == keyword) return i;
  return std::nullopt;
}

bool IsBorderTypeElement(int element) {
  switch (element) {
    case 6: case 14: case 21: case 27: case 35: case 47: case 50: case 52:
      return true;
    default:
      return false;
  }
}

void SetDefaultColors(ColorSet& set) {
  for (int i = 1; i <= kElementCount; ++i) {
    set[i] = ColorEntry{kDefaults[i].fore, kDefaults[i].back, 0};
  }
}

}  // namespace tintmill
