// The cartridge nomenclature screen: the column headings once, then the 84 cartridges
// fifteen to a page, paged with N and L. Q and M leave to the main menu.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen runNomenclatureTable(Console& console);
// Draws page 1 to 6 into the print window of rows 8 to 24.
void drawNomenclaturePage(Console& console, int page);

}  // namespace karvello
