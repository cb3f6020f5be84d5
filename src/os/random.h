// Random picks for CHOOSE.
#pragma once
#include <cstdint>

namespace os {

// A uniform pick from 0 to n - 1, seeded from the system's entropy source.
uint32_t RandomBelow(uint32_t n);

}  // namespace os
