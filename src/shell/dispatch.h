// The one dispatch loop: runs a screen on the session's state, takes the screen it names
// next, and turns every failure into the error screen. Returns the exit status when the
// program ends.
#pragma once

#include "console/console.h"
#include "session.h"
#include "ui/screen.h"

namespace karvello {

int runKarvello(Console& console, Session& session, Screen first = Screen::MainScreen);

}  // namespace karvello
