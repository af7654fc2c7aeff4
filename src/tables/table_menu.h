// The table menu: row 2 offers the three reference tables; its keys open one of them
// or go back to the main menu. The tables themselves live beside it in this folder.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen runTableMenu(Console& console);

}  // namespace karvello
