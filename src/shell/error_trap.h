// The Abort/Retry screen every failure leads to. It draws over the print window and
// colours that were in force when the failure came, and keeps every other value as
// the failure left it.
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen showErrorScreen(Console& console);

}  // namespace karvello
