// The clock a load report is printed with: a reading of the local clock and its date
// and time texts. The printed report and the load book both keep these texts; the
// printout itself is load_report_printout.h.
#pragma once

#include <string>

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

// "mm-dd-yyyy" and "hh:mm:ss" of one reading, the seconds rounded from the hundredths
// (a carry runs on into the minute, hour and date).
std::string reportDateText(const ClockReading& reading);
std::string reportTimeText(const ClockReading& reading);

}  // namespace karvello
