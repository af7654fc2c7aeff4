// Calculation mode: the menu bar on row 3 that opens the six calculators.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

// Draws row 2 and the hot-key bar, then waits for M, Y, L, I, F, E or Q. M opens
// meters to yards here; only Q goes back to the main menu.
Screen runCalculationMode(Console& console);

}  // namespace karvello
