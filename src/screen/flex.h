// The flex write's attribute switching, shared by the screen and the console.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace screen {

// Calls put(character, attribute) for each shown character of text: ^A, ^B
// and ^C switch to attributes 1, 2 and 3 and are not shown; repeating the
// switch in force returns to the attribute before it. Writing starts with 0.
template <typename Put>
void ForEachFlexChar(std::string_view text, const std::array<uint8_t, 4>& attrs, Put put) {
  int current = 0;
  int before = 0;
  for (char ch : text) {
    auto c = static_cast<uint8_t>(ch);
    if (c >= 1 && c <= 3) {
      if (current == c) {
        current = before;
      } else {
        before = current;
        current = c;
      }
      continue;
    }
    put(c, attrs[static_cast<size_t>(current)]);
  }
}

}  // namespace screen
