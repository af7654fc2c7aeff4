// The random floats the shortcut tests hold to the exact number texts: any bit pattern
// that is a finite float, then everyday figures and small ones, from one seed.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace karvello {

inline void addRandomFloats(std::vector<float>& values, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int i = 0; i < 100000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_real_distribution<float> everyday(-70000.0f, 70000.0f);
  std::uniform_real_distribution<float> small(-2.0f, 2.0f);
  for (int i = 0; i < 100000; ++i) values.insert(values.end(), {everyday(random), small(random)});
}

}  // namespace karvello
