// The exact expansion through std::to_chars: a float has at most 112 significant
// decimal digits, so 111 after the point in scientific form write it without any
// rounding, at a fraction of the cost of the printf family.
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace karvello {

DecimalDigits exactDecimalDigits(float value) {
  if (value == 0) return DecimalDigits{"0", 0};
  constexpr int fractionDigits = 111;
  char text[fractionDigits + 16];
  const auto written = std::to_chars(text, text + sizeof text, std::fabs(static_cast<double>(value)),
                                     std::chars_format::scientific, fractionDigits);
  const std::string_view all(text, static_cast<std::size_t>(written.ptr - text));
  const auto exponentAt = all.find('e');
  int exponent = 0;
  std::from_chars(all.data() + exponentAt + (all[exponentAt + 1] == '+' ? 2 : 1), all.data() + all.size(),
                  exponent);
  std::string digits(1, all[0]);
  digits.append(all.substr(2, exponentAt - 2));
  const auto lastNonZero = digits.find_last_not_of('0');
  const int dropped = static_cast<int>(digits.size() - 1 - lastNonZero);
  digits.erase(lastNonZero + 1);
  return DecimalDigits{std::move(digits), exponent - fractionDigits + dropped};
}

}  // namespace karvello
