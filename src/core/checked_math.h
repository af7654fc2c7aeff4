// Checked arithmetic for Karvello's formulas. A formula is one long double expression
// over stored single-precision values; its division and square root go through
// these helpers, and its result is stored once through storeSingle, so every
// failure is raised where the arithmetic happens instead of becoming inf or NaN.
// The helpers are inline, since the estimate's every step goes through them; only the
// raising of a failure is out of line.
#pragma once

#include <cmath>

#include "failure.h"

namespace karvello {

// Throws Failure(kind): the rare way out of the helpers below.
[[noreturn]] void raiseArithmeticFailure(FailureKind kind);

// Rounds to single precision; a value beyond the single range is an overflow,
// a value too small for it becomes the nearest single (down to 0).
inline float storeSingle(long double value) {
  if (std::isnan(value)) raiseArithmeticFailure(FailureKind::InvalidOperation);
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) raiseArithmeticFailure(FailureKind::Overflow);
  return stored;
}

// a / b: division by zero when b is 0, invalid operation when a is 0 too.
inline long double divide(long double a, long double b) {
  if (b == 0) raiseArithmeticFailure(a == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero);
  const long double quotient = a / b;
  if (std::isinf(quotient)) raiseArithmeticFailure(FailureKind::Overflow);
  return quotient;
}

// Square root; invalid operation for a negative argument.
inline long double squareRoot(long double value) {
  if (value < 0) raiseArithmeticFailure(FailureKind::InvalidOperation);
  return std::sqrt(value);
}

}  // namespace karvello
