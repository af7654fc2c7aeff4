// The chart of a charge ladder, drawn with cairo: velocity above, chamber pressure
// below, over one charge axis; the SAAMI pressure as a dashed line, the charges above
// it in red. Reading the ladder is ladder_csv's, choosing the typeface print_font's.
#pragma once

#include <string>
#include <vector>

#include "print/atomic_output.h"
#include "print/ladder_csv.h"
#include "print/print_font.h"

namespace karvello {

// The chart's size: PNG pixels; a PDF page is the same at 72 points per 100 pixels.
inline constexpr int kChartWidth = 1000;
inline constexpr int kChartHeight = 700;

// Throw std::runtime_error when cairo fails and FileError (print/command_line.h) when
// the output cannot be written; putting the output in place is the caller's commit.
// The title is UTF-8.
void writeChartPdf(const Ladder& ladder, const std::string& title, const PrintFont& font, AtomicOutput& out);
void writeChartPng(const Ladder& ladder, const std::string& title, const PrintFont& font, AtomicOutput& out);

// Round tick marks for an axis from `low` to `high`: about five steps of 1, 2 or 5
// times a power of ten, the first at or below `low`, the last at or above `high`.
struct AxisTicks {
  double first;
  double step;
  int count;     // marks, first and last included
  int decimals;  // for their labels
};
AxisTicks axisTicks(double low, double high);

}  // namespace karvello
