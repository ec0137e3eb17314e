#pragma once
/// A fraction as a whole percentage, halves to the even neighbour (0.125 reads 12).

#include <cmath>
#include <string>

namespace nubo {

inline std::string PercentText(float fraction) {
  constexpr double kPercent = 100;
  // Through double, so that 0.125f x 100 is exactly 12.5 and goes to the even 12.
  return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(fraction) * kPercent)));
}

}  // namespace nubo
