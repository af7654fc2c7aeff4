// The bare number form worked in integers: a float is M x 2^e exactly, and for all but
// the tiniest magnitudes its decimal expansion is an integer of at most 128 bits times a
// power of ten, so both of the exact path's roundings (to sixteen significant digits,
// then to seven) are a quotient and a remainder. It gives bareNumberText's very
// characters, with no digit string built or rounded.
#pragma once

#include <cstddef>
#include <string_view>

namespace karvello {

// The characters of bareNumberText(value) written to `out`, which has room for
// kBareNumberRoom; their count. Zero, with nothing promised of `out`, for a value the
// shortcut leaves to the exact path: not finite, or below 2^-20 or so in magnitude.
inline constexpr std::size_t kBareNumberRoom = 24;
std::size_t quickBareNumberChars(float value, char* out);

// The bare form of `digits` x 10^power, at most seven digits, written to `out` (room for
// kBareNumberRoom): the sign position, the digits with a point or as a mantissa with an
// exponent, one trailing blank. Both paths lay their digits out through it.
std::size_t bareNumberLayout(std::string_view digits, int power, bool negative, char* out);

}  // namespace karvello
