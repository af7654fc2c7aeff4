// The "{M}enu" hint that the mode line of many screens ends with: light cyan braces and
// text with a yellow M, on the row-2 blue the screen has already set.
#pragma once

#include "console/console.h"

namespace karvello {

// Writes "{", "M", "}enu" on row 2 from a column, then a line end.
void drawMenuKeyHint(Console& console, int column);

}  // namespace karvello
