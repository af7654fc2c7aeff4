// The SAAMI pressure screen: 53 cartridges with their pressures on two pages of two
// column pairs. N and L both turn to the other page; Q and M leave to the main menu.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen runSaamiPressureTable(Console& console);
// Page 1 is drawn in full, row 2 and print window included; page 2 only redraws rows 3
// to 24 inside the window page 1 set.
void drawSaamiPressurePage(Console& console, int page);

}  // namespace karvello
