// The exact decimal expansion of a float: every significant digit, nothing rounded.
// Number text rounds from these digits, so a printed figure is the stored figure.
#pragma once

#include <string>

namespace karvello {

// |value| = digits x 10^power, no trailing zeros in digits; zero is "0" with power 0.
struct DecimalDigits {
  std::string digits;
  int power = 0;

  bool operator==(const DecimalDigits&) const = default;
};

// The magnitude of a finite float, exactly; the sign is the caller's.
DecimalDigits exactDecimalDigits(float value);

}  // namespace karvello
