// karvello-plot: reads a charge ladder's CSV and draws it as a PDF or PNG chart. Bad use
// ends with one line on standard error and exit status 2; an input that is not a
// ladder, or a drawing that fails, with status 1.
#include <iostream>
#include <string>
#include <vector>

#include "print/ladder_chart.h"
#include "print/ladder_csv.h"
#include "print/plot_options.h"
#include "print/print_font.h"
#include "print/tool_files.h"

namespace karvello {
namespace {

constexpr int kBadUse = 2;
constexpr int kFailed = 1;

void plot(const PlotOptions& options) {
  const Ladder ladder = readLadderCsv(readInput(options.input));
  const PrintFont font(options.font);
  OutputFile file = openOutput(options.output);
  if (options.kind == PlotOptions::Kind::Png)
    writeChartPng(ladder, options.title, font, file.get());
  else
    writeChartPdf(ladder, options.title, font, file.get());
  closeOutput(std::move(file), options.output);
}

int run(const std::vector<std::string>& arguments) {
  try {
    const PlotOptions options = parsePlotCommandLine(arguments);
    switch (options.action) {
      case PlotOptions::Action::ShowHelp: std::cout << plotHelpText(); return 0;
      case PlotOptions::Action::ShowVersion: std::cout << "karvello-plot " KARVELLO_VERSION "\n"; return 0;
      case PlotOptions::Action::Plot: plot(options); return 0;
    }
  } catch (const UsageError& error) {
    std::cerr << "karvello-plot: " << error.what() << "\n";
    return kBadUse;
  } catch (const std::exception& error) {
    std::cerr << "karvello-plot: " << error.what() << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace
}  // namespace karvello

int main(int argc, char** argv) { return karvello::run(std::vector<std::string>(argv + 1, argv + argc)); }
