// A float is M x 2^e exactly, M below 2^24. For |value| below 10^9 and at most six
// decimals, value x 10^f = M x 10^f x 2^e is a fraction of at most 128 bits, so the
// quotient is the rounded figure and the remainder decides the half-up rounding.
// The exact path first rounds to sixteen significant digits, which moves the value by
// less than 10^(f-7) of the last decimal; a remainder that far from the half cannot
// round another way, and one nearer goes to the exact path.
#include "picture_fast_path.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace karvello {
namespace {

using Wide = unsigned __int128;

constexpr int kMostDecimals = 6;
constexpr float kLargest = 1.0e9f;
constexpr int kMostShift = 100;  // beyond this the value is far below any decimal shown

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

}  // namespace

std::optional<std::string> quickPictureText(std::string_view picture, float value) {
  if (!std::isfinite(value) || !(std::fabs(value) < kLargest)) return std::nullopt;
  const auto point = picture.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const int integerPositions = static_cast<int>(hasPoint ? point : picture.size());
  const int decimals = hasPoint ? static_cast<int>(picture.size() - point - 1) : 0;
  if (decimals > kMostDecimals) return std::nullopt;

  int exponent = 0;
  const float fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));  // exact: M < 2^24
  const int shift = 24 - exponent;                                               // |value| = M / 2^shift
  if (shift > kMostShift) return std::nullopt;
  const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfTen[decimals];
  std::uint64_t rounded = 0;
  if (shift <= 0) {
    rounded = static_cast<std::uint64_t>(scaled << -shift);
  } else {
    const Wide one = static_cast<Wide>(1) << shift;
    const Wide remainder = scaled & (one - 1);
    const Wide twice = remainder << 1;
    const Wide distance = twice > one ? twice - one : one - twice;  // |2r - 2^shift|
    // |r / 2^shift - 1/2| must exceed 10^(f-7): distance x 10^(7-f) > 2^(shift+1).
    if (distance * kPowersOfTen[7 - decimals] <= (one << 1)) return std::nullopt;
    rounded = static_cast<std::uint64_t>(scaled >> shift) + (twice > one ? 1 : 0);
  }

  const bool negative = value < 0;
  const std::uint64_t whole = rounded / kPowersOfTen[decimals];
  char wholeDigits[24];
  const int wholeLength =
      whole == 0 ? 0 : static_cast<int>(std::to_chars(wholeDigits, wholeDigits + sizeof wholeDigits, whole).ptr - wholeDigits);
  const int excess = wholeLength + (negative ? 1 : 0) - integerPositions;
  if (excess > 0) return std::nullopt;

  // The fill, the sign, the whole digits ("0" where the picture has room), the point and
  // the decimals, zeros and all.
  const bool leadingZero = whole == 0 && excess < 0;
  const int bodyWhole = (negative ? 1 : 0) + wholeLength + (leadingZero ? 1 : 0);
  std::string text(static_cast<std::size_t>(integerPositions - bodyWhole), ' ');
  if (negative) text += '-';
  if (leadingZero) text += '0';
  text.append(wholeDigits, static_cast<std::size_t>(wholeLength));
  if (hasPoint) text += '.';
  std::uint64_t rest = rounded % kPowersOfTen[decimals];
  const std::size_t decimalsAt = text.size();
  text.append(static_cast<std::size_t>(decimals), '0');
  for (int position = decimals - 1; position >= 0; --position, rest /= 10)
    text[decimalsAt + static_cast<std::size_t>(position)] = static_cast<char>('0' + rest % 10);
  return text;
}

}  // namespace karvello
