// Random picks, seeded from the system's entropy source.
#include "os/random.h"

#include <random>

namespace os {

uint32_t RandomBelow(uint32_t n) {
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> pick(0, n - 1);
  return pick(engine);
}

}  // namespace os
