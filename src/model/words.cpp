// The upper-casing rule and word splitting.
#include "model/words.h"

#include <array>
#include <cstdint>

namespace tintmill {
namespace {

constexpr std::array<uint8_t, 256> MakeUpperTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 32);
  struct Pair {
    uint8_t from, to;
  };
  // ü Ü, é É, â à á ª A, ä Ä, å Å, ç Ç, ê ë è E, ï î ì í I, æ Æ, ô ò ó º O,
  // ö Ö, û ù ú U, ÿ Y, ñ Ñ
  constexpr Pair pairs[] = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x83, 'A'},  {0x85, 'A'},  {0xA0, 'A'},  {0xA6, 'A'},
      {0x84, 0x8E}, {0x86, 0x8F}, {0x87, 0x80}, {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},
      {0x8B, 'I'},  {0x8C, 'I'},  {0x8D, 'I'},  {0xA1, 'I'},  {0x91, 0x92}, {0x93, 'O'},
      {0x95, 'O'},  {0xA2, 'O'},  {0xA7, 'O'},  {0x94, 0x99}, {0x96, 'U'},  {0x97, 'U'},
      {0xA3, 'U'},  {0x98, 'Y'},  {0xA4, 0xA5},
  };
  for (const Pair& p : pairs) t[p.from] = p.to;
  return t;
}

constexpr auto kUpper = MakeUpperTable();

}  // namespace

char UpperChar(char ch) { return static_cast<char>(kUpper[static_cast<uint8_t>(ch)]); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = UpperChar(ch);
  return out;
}

std::vector<std::string_view> SplitWords(std::string_view line, std::string_view separators) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && separators.find(line[i]) != std::string_view::npos) ++i;
    size_t start = i;
    while (i < line.size() && separators.find(line[i]) == std::string_view::npos) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace tintmill
