// The printed load report: 67 printer lines with the entered cartridge, the derived
// figures, the date and time and a closing warning. Sent through the Console's
// printer stream; the report screen is drawn again afterwards by the dispatch loop.
#pragma once

#include <string>

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

// A reading of the local clock, down to hundredths of a second.
struct ClockReading {
  int year;
  int month;  // 1 to 12
  int day;
  int hour;  // 0 to 23
  int minute;
  int second;
  int hundredths;
};

ClockReading systemClockReading();

// Where the report takes its date and time; tests put a fixed clock here.
extern ClockReading (*reportClock)();

// "mm-dd-yyyy" and "hh:mm:ss" of one reading, the seconds rounded from the hundredths
// (a carry runs on into the minute, hour and date).
std::string reportDateText(const ClockReading& reading);
std::string reportTimeText(const ClockReading& reading);

Screen printLoadReport(Console& console);

}  // namespace karvello
