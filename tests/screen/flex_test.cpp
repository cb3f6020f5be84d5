// The flex write's attribute switching (^A, ^B, ^C), which the console's
// banner uses: each shown character with the attribute in force.
#include "screen/flex.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace screen {
namespace {

// The flex write's switches, as the console's banner writes them.
TEST(FlexWrite, SwitchesAttributes) {
  const std::array<uint8_t, 4> attrs{11, 12, 13, 14};
  auto written = [&](std::string_view text) {
    std::vector<std::pair<char, int>> out;
    ForEachFlexChar(text, attrs, [&](uint8_t ch, uint8_t attr) { out.emplace_back(static_cast<char>(ch), attr); });
    return out;
  };
  EXPECT_EQ(written("T\x01I\x02N\x03T\x01M\x02I\x03L\x01L"),
            (std::vector<std::pair<char, int>>{
                {'T', 11}, {'I', 12}, {'N', 13}, {'T', 14}, {'M', 12}, {'I', 13}, {'L', 14}, {'L', 12}}));
  // Repeating the switch in force returns to the attribute before it.
  EXPECT_EQ(written("a\x02"
                    "b\x02"
                    "c"),
            (std::vector<std::pair<char, int>>{{'a', 11}, {'b', 13}, {'c', 11}}));
}

}  // namespace
}  // namespace screen
