// bareNumberText of any finite float: the sign position, digits with no blank among
// them, exactly one trailing blank, and a text that reads back as the value to
// seven significant digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/number_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvello;
  fuzz::FuzzInput input(data, size);
  const float value = input.number();
  if (!std::isfinite(value)) return 0;  // stored numbers are always finite
  const std::string text = bareNumberText(value);
  if (text.size() < 3 || text.back() != ' ') std::abort();
  if (text.front() != (value < 0 ? '-' : ' ')) std::abort();
  if (text.find(' ', 1) != text.size() - 1) std::abort();
  const double readBack = parseNumber(text);
  if (std::fabs(readBack - value) > 5.0001e-7 * std::fabs(value)) std::abort();
  return 0;
}
