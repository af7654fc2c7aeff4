// Checked division, square root and single-precision store.
#include "checked_math.h"

#include <cmath>

#include "failure.h"

namespace karvello {

float storeSingle(long double value) {
  if (std::isnan(value)) throw Failure(FailureKind::InvalidOperation);
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) throw Failure(FailureKind::Overflow);
  return stored;
}

long double divide(long double a, long double b) {
  if (b == 0) throw Failure(a == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero);
  const long double quotient = a / b;
  if (std::isinf(quotient)) throw Failure(FailureKind::Overflow);
  return quotient;
}

long double squareRoot(long double value) {
  if (value < 0) throw Failure(FailureKind::InvalidOperation);
  return std::sqrt(value);
}

}  // namespace karvello
