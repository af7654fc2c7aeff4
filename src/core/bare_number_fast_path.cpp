// |value| = M x 2^e, M below 2^24. For e >= 0 it is the integer M x 2^e, below 2^128
// for every float; for e from -44 to -1 it is M x 5^-e x 10^e, and M x 5^44 is below
// 2^128 too. The digits of that integer, trailing zeros aside, are the exact path's
// digits, and a half-up rounding at a digit is the remainder against half of the
// dropped power of ten, so the texts agree for every value the shortcut takes.
#include "bare_number_fast_path.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace karvello {
namespace {

using Wide = unsigned __int128;

constexpr int kMostFiveShift = 44;
constexpr int kWideDigits = 39;  // 2^128 has 39 digits

constexpr auto kWidePowersOfTen = [] {
  std::array<Wide, kWideDigits> powers{};
  Wide power = 1;
  for (Wide& each : powers) {
    each = power;
    power *= 10;
  }
  return powers;
}();

constexpr auto kPowersOfFive = [] {
  std::array<Wide, kMostFiveShift + 1> powers{};
  Wide power = 1;
  for (Wide& each : powers) {
    each = power;
    power *= 5;
  }
  return powers;
}();

// The number of decimal digits of a nonzero `number`: at least one more than
// floor((bits - 1) x log10 2), which 1233 / 4096 stays below.
int digitCount(Wide number) {
  const std::uint64_t high = static_cast<std::uint64_t>(number >> 64);
  const int bits = high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(number));
  int count = (((bits - 1) * 1233) >> 12) + 1;
  while (count < kWideDigits && number >= kWidePowersOfTen[static_cast<std::size_t>(count)]) ++count;
  return count;
}

// `number` rounded half-up to `digits` significant digits, the dropped ones added to
// `power`.
Wide roundedTo(Wide number, int digits, int& power) {
  const int count = digitCount(number);
  if (count <= digits) return number;
  const int dropped = count - digits;
  const Wide unit = kWidePowersOfTen[static_cast<std::size_t>(dropped)];
  Wide kept = number / unit;
  if (number - kept * unit >= 5 * kWidePowersOfTen[static_cast<std::size_t>(dropped - 1)]) ++kept;
  power += dropped;
  return kept;
}

}  // namespace

std::size_t quickBareNumberChars(float value, char* out) {
  if (!std::isfinite(value)) return 0;
  if (value == 0) return bareNumberLayout("0", 0, false, out);
  int exponent = 0;
  const float fraction = std::frexp(std::fabs(value), &exponent);
  // fraction x 2^24 is whole for every float, subnormals among them.
  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  const int shift = exponent - 24;
  int power = 0;
  Wide exact = 0;
  if (shift >= 0) {
    exact = static_cast<Wide>(mantissa) << shift;
  } else if (-shift <= kMostFiveShift) {
    exact = static_cast<Wide>(mantissa) * kPowersOfFive[static_cast<std::size_t>(-shift)];
    power = shift;
  } else {
    return 0;
  }
  Wide rounded = roundedTo(roundedTo(exact, 16, power), 7, power);
  while (rounded % 10 == 0) {
    rounded /= 10;
    ++power;
  }
  auto digits = static_cast<std::uint32_t>(rounded);
  char text[8];
  int n = 0;
  for (char* end = text + sizeof text; digits; digits /= 10) *--end = static_cast<char>('0' + digits % 10), ++n;
  return bareNumberLayout(std::string_view(text + sizeof text - n, static_cast<std::size_t>(n)), power, value < 0, out);
}

std::size_t bareNumberLayout(std::string_view digits, int power, bool negative, char* out) {
  char* at = out;
  *at++ = negative ? '-' : ' ';
  const int n = static_cast<int>(digits.size());
  const int k = power;
  const auto put = [&at, &digits](int from, int count) {
    for (int i = 0; i < count; ++i) *at++ = digits[static_cast<std::size_t>(from + i)];
  };
  if (std::abs(k) <= 7 && k + n <= 7) {
    if (k >= 0) {
      put(0, n);
      for (int i = 0; i < k; ++i) *at++ = '0';
    } else if (k + n <= 0) {
      *at++ = '.';
      for (int i = 0; i < -(k + n); ++i) *at++ = '0';
      put(0, n);
    } else {
      put(0, k + n);
      *at++ = '.';
      put(k + n, -k);
    }
  } else {
    *at++ = digits[0];
    if (n > 1) {
      *at++ = '.';
      put(1, n - 1);
    }
    const int shown = k + n - 1;
    *at++ = 'E';
    *at++ = shown < 0 ? '-' : '+';
    const int magnitude = std::abs(shown);
    if (magnitude >= 100) *at++ = static_cast<char>('0' + magnitude / 100);
    *at++ = static_cast<char>('0' + magnitude / 10 % 10);
    *at++ = static_cast<char>('0' + magnitude % 10);
  }
  *at++ = ' ';
  return static_cast<std::size_t>(at - out);
}

}  // namespace karvello
