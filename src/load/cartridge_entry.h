// The cartridge entry form: twelve boxes asked in a fixed order with a hint for each
// on row 2, stored into the LoadSheet, then the Y/N confirmation. The estimate and
// the powder advice it starts live in estimate.h and powder_indication.h.
#pragma once

#include "console/console.h"
#include "estimate/load_sheet.h"
#include "ui/screen.h"

namespace karvello {

// Returns the main menu on an "m"/"M" entry, itself on N, and the report on Y after
// the estimate (whose failures go to the dispatch loop).
Screen runCartridgeEntry(Console& console, LoadSheet& sheet);

}  // namespace karvello
