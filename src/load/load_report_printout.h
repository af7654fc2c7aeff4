// The printed load report: 67 printer lines with the entered cartridge, the derived
// figures, the date and time and a closing warning. Sent through the Console's
// printer stream, and recorded in the load book as it went out, printed or failed;
// the report screen is drawn again afterwards by the dispatch loop.
#pragma once

#include "book/book_recorder.h"
#include "console/console.h"
#include "estimate/report_clock.h"
#include "ui/screen.h"

namespace karvello {

// Where the report takes its date and time; tests put a fixed clock here.
extern ClockReading (*reportClock)();

// Where each printed report is recorded; the shell sets it when a load book is in use.
// Recording never changes the printout or a screen.
extern BookRecorder* reportBook;

Screen printLoadReport(Console& console);

}  // namespace karvello
