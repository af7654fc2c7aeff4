// A LoadSheet as fields: every entry and every figure the report screen and the printed
// report show, each in the number text the screen or the printout gives it. Where
// the two give one figure differently (the charge as 42.5 and 42.48), both are here:
// the screen's under the figure's key, the printout's under key_printed.
#pragma once

#include <vector>

#include "estimate/load_sheet.h"
#include "output_format.h"

namespace karvello {

std::vector<Field> loadFigures(const LoadSheet& sheet);

}  // namespace karvello
