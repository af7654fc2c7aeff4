// The main screen and the main menu: the title and menu bar on row 1, the mode line on
// row 2, the grey work area, and the keys that open the four modes or end the program.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

// Start and Retry: clears the print window in blue, draws row 1 and the title.
Screen drawMainScreen(Console& console);
// Every return from a mode: row 2, the menu bar and the work area, then the menu keys.
Screen runMainMenu(Console& console);
// A load opened from the book: the main screen, the menu bar and row 2 as an estimate
// typed in leaves them, then its report.
Screen drawOpenedLoad(Console& console);

}  // namespace karvello
