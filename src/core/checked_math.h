// Checked arithmetic for Karvello's formulas. A formula is one long double expression
// over stored single-precision values; its division and square root go through
// these helpers, and its result is stored once through storeSingle, so every
// failure is raised where the arithmetic happens instead of becoming inf or NaN.
#pragma once

namespace karvello {

// Rounds to single precision; a value beyond the single range is an overflow,
// a value too small for it becomes the nearest single (down to 0).
float storeSingle(long double value);

// a / b: division by zero when b is 0, invalid operation when a is 0 too.
long double divide(long double a, long double b);

// Square root; invalid operation for a negative argument.
long double squareRoot(long double value);

}  // namespace karvello
