// The powder quickness screen: all 54 powders on one screen in three columns, read
// downwards, fastest first. It leaves to the main menu only.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen runPowderQuicknessTable(Console& console);

}  // namespace karvello
