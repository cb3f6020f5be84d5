// The upper-casing rule and word splitting.
#include "model/words.h"

#include <array>
#include <cstdint>

namespace tintmill {
namespace {

// A 256-entry table built at compile time maps a byte to its upper case, and both the
// single-character and the whole-string conversion look bytes up in it. Colour words pass through
// the same table before they are compared with a list of upper-case names. Line splitting returns
// views into the caller's text, while integer reading is a small state machine fed one character
// at a time.
constexpr std::array<uint8_t, 256> MakeUpperTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 32);
  struct Pair {
    uint8_t from, to;
  };
  // ü Ü, é É, â à á ª A, ä Ä, å Å, ç Ç, ê ë è E, ï î ì í I, æ Æ, ô ò ó º O,
  // ö Ö, û ù ú U, ÿ Y, ñ Ñ
  // clang-format off
  constexpr Pair pairs[] = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x83, 'A'},  {0x85, 'A'},  {0xA0, 'A'},  {0xA6, 'A'},
      {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},
      {0x8B, 'I'},  {0x8C, 'I'},  {0x8D, 'I'},  {0xA1, 'I'},  {0x91, 0x92}, {0x93, 'O'},
      {0x95, 'O'},  {0xA2, 'O'},  {0xA7, 'O'},  {0x94, 0x99}, {0x96, 'U'},  {0x97, 'U'},
      {0xA3, 'U'},  {0x98, 'Y'},  {0xA4, 0xA5},
  };
  // clang-format on
  for (const Pair& p : pairs) t[p.from] = p.to;
  return t;
}

constexpr auto kUpper = MakeUpperTable();

}  // namespace

// The cast to uint8_t keeps bytes from 0x80 up from becoming negative indexes where char is
// signed.
char UpperChar(char ch) { return static_cast<char>(kUpper[static_cast<uint8_t>(ch)]); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = UpperChar(ch);
  return out;
}

// The views point into line's characters, so they must not outlive them.
std::vector<std::string_view> SplitWords(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && separators.find(line[i]) != std::string_view::npos) ++i;
    size_t start = i;
    while (i < line.size() && separators.find(line[i]) == std::string_view::npos) ++i;
    // Trailing separators leave start equal to i at the end of the line, and no empty word is
    // added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

namespace {

struct ColorWord {
  std::string_view word;
  int value;
};

// clang-format off
constexpr ColorWord kColorWords[] = {
    {"BLACK", 0},       {"BLUE", 1},         {"GREEN", 2},        {"CYAN", 3},
    {"RED", 4},         {"MAGENTA", 5},      {"BROWN", 6},
    {"LGRAY", 7},       {"LGREY", 7},        {"LIGHTGRAY", 7},    {"LIGHTGREY", 7},
    {"DGRAY", 8},       {"DGREY", 8},        {"DARKGRAY", 8},     {"DARKGREY", 8},
    {"LBLUE", 9},       {"LIGHTBLUE", 9},    {"LGREEN", 10},      {"LIGHTGREEN", 10},
    {"LCYAN", 11},      {"LIGHTCYAN", 11},   {"LRED", 12},        {"LIGHTRED", 12},
    {"LMAGENTA", 13},   {"LIGHTMAGENTA", 13}, {"YELLOW", 14},     {"WHITE", 15},
    {"NORMAL", 0x07},   {"HIGHLIGHT", 0x0F}, {"REVERSE", 0x70},   {"UNDERLINE", 0x01},
};
// clang-format on

}  // namespace

int ColorWordValue(std::string_view word) {
  std::string upper = UpperCase(word);
  for (const ColorWord& c : kColorWords)
    if (c.word == upper) return c.value;
  return 0;
}

void LeadingIntegerReader::Add(char ch) {
  if (stage_ == Stage::After) return;
  bool sign = ch == '+' || ch == '-';
  // A sign counts only as the very first character: "+-5" stops at the minus and gives 0.
  if (stage_ == Stage::Sign && sign) {
    negative_ = ch == '-';
    stage_ = Stage::Digits;
    return;
  }
  stage_ = Stage::Digits;
  if (ch < '0' || ch > '9') {
    stage_ = Stage::After;
    return;
  }
  // Masking at each digit keeps the low 8 bits exact and low_ from overflowing: 300 goes 3, 30,
  // 300 & 0xFF = 44.
  low_ = (low_ * 10 + static_cast<unsigned>(ch - '0')) & 0xFF;
  // Tracked apart from low8, which is 0 for 256 too.
  if (ch != '0') value_.nonZero = true;
  // Updated at each digit, so Value() is right at any point; -300 gives 256 - 44 = 212.
  value_.low8 = static_cast<uint8_t>(negative_ ? (256 - low_) & 0xFF : low_);
}

LeadingInteger LeadingIntegerOf(std::string_view word) {
  LeadingIntegerReader reader;
  for (char ch : word) reader.Add(ch);
  return reader.Value();
}

}  // namespace tintmill
