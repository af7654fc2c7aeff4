// The load adjustment: shows the present charge, reads a new one and reruns the
// estimate from the charge on. The formulas are in estimate.h; the report that
// follows is report_screen.h.
#pragma once

#include "console/console.h"
#include "estimate/load_sheet.h"
#include "ui/screen.h"

namespace karvello {

// "g"/"G" back to the report unchanged, "m"/"M" to the main menu; anything else is
// the new charge, and the report shows what it gives.
Screen adjustLoad(Console& console, LoadSheet& sheet);

}  // namespace karvello
