// Which border type the Enter action cycles in each colour section, and
// what it redraws afterwards.
#pragma once
#include <span>
#include <string_view>

namespace tintmill {

struct SectionBorder {
  std::string_view section;  // SectionName, compared exactly
  int btype;                 // the BTYPE element
  void (*redraw)();          // paints the parts that show that border type
};

std::span<const SectionBorder> SectionBorders();

}  // namespace tintmill
