// The command line of karvello-plot: the ladder CSV to read, the chart file to write
// (PDF or PNG by its name), a title and the typeface. Reading and drawing are left to
// ladder_csv and ladder_chart.
#pragma once

#include <string>
#include <vector>

#include "print/command_line.h"

namespace karvello {

inline constexpr const char* kDefaultPlotFont = "DejaVu Sans";

struct PlotOptions {
  enum class Action { Plot, ShowHelp, ShowVersion };
  enum class Kind { Pdf, Png };
  Action action = Action::Plot;
  std::string input = "-";  // "-" is standard input
  std::string output;
  Kind kind = Kind::Pdf;
  std::string title = "Charge ladder";
  std::string font = kDefaultPlotFont;
};

// The arguments after the program name. Throws UsageError (print/command_line.h).
PlotOptions parsePlotCommandLine(const std::vector<std::string>& arguments);

std::string plotHelpText();

}  // namespace karvello
