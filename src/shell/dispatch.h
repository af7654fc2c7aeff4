// The one dispatch loop: runs a screen, takes the screen it names next, and turns every
// failure into the error screen. Returns the exit status when the program ends.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

int runKarvello(Console& console, Screen first = Screen::MainScreen);

}  // namespace karvello
