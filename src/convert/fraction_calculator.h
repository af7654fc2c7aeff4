// The decimal equivalent of a fraction, on the shared calculator cycle (calculator.h).
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

// A bottom number of 0 fails in the division and goes to the error screen.
Screen runFractionCalculator(Console& console);

}  // namespace karvello
