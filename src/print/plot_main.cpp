// karvello-plot: reads a charge ladder's or a trajectory's CSV, told apart by the
// header, and draws it as a PDF or PNG chart, which replaces the output file only once
// it is complete. Bad use, an unreadable input or an unwritable output end with one
// line on standard error and exit status 2; an input that is neither, or a drawing that
// fails, with status 1. SIGTERM, SIGHUP and SIGINT end it by the signal, the earlier
// output left as it was.
#include <iostream>
#include <string>
#include <vector>

#include "core/shown_text.h"
#include "print/atomic_output.h"
#include "print/ladder_chart.h"
#include "print/ladder_csv.h"
#include "print/plot_input.h"
#include "print/plot_options.h"
#include "print/print_font.h"
#include "print/stop_signals.h"
#include "signals/signal_policy.h"
#include "signals/termination_signals.h"
#include "print/trajectory_chart.h"
#include "print/trajectory_csv.h"

namespace karvello {
namespace {

constexpr int kBadUse = 2;
constexpr int kFailed = 1;

// A font fontconfig replaced is said in one warning line, whichever chart it draws.
void warnIfReplaced(const PrintFont& font, const std::string& asked) {
  if (font.replaced()) std::cerr << "karvello-plot: warning: no font '" << shownText(asked) << "'; using " << font.family() << "\n";
}

void plot(const PlotOptions& options) {
  const std::string csv = readInput(options.input);
  stopIfInterrupted();  // an interrupted read of standard input is no ladder to judge
  const bool png = options.kind == PlotOptions::Kind::Png;
  if (isTrajectoryCsv(csv)) {
    const std::vector<TrajectoryPoint> points = readTrajectoryCsv(csv);
    const PrintFont font(options.font);
    warnIfReplaced(font, options.font);
    AtomicOutput file(options.output);
    png ? writeTrajectoryChartPng(points, options.title, font, file) : writeTrajectoryChartPdf(points, options.title, font, file);
    stopIfInterrupted();
    file.commit();
    return;
  }
  const Ladder ladder = readLadderCsv(csv);
  const PrintFont font(options.font);
  warnIfReplaced(font, options.font);
  AtomicOutput file(options.output);
  png ? writeChartPng(ladder, options.title, font, file) : writeChartPdf(ladder, options.title, font, file);
  stopIfInterrupted();
  file.commit();
}

// Help or version on standard output; a failed write (a closed pipe, a full disk) is
// the one line and status 1, not a silent success.
int shown(const std::string& text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << "karvello-plot: cannot write to standard output\n";
  return 1;
}

int run(const std::vector<std::string>& arguments) {
  PlotOptions options;
  try {
    options = parsePlotCommandLine(arguments);
  } catch (const UsageError& error) {
    std::cerr << usageLine("karvello-plot", error.what());
    return kBadUse;
  }
  try {
    switch (options.action) {
      case PlotOptions::Action::ShowHelp: return shown(plotHelpText());
      case PlotOptions::Action::ShowVersion: return shown("karvello-plot " KARVELLO_VERSION "\n");
      case PlotOptions::Action::Plot: plot(options); return 0;
    }
  } catch (const FileError& error) {
    std::cerr << "karvello-plot: " << shownText(error.what()) << "\n";
    return kBadUse;
  } catch (const Interrupted& interrupted) {
    endBySignal(interrupted.signalNumber);  // the temporary file is gone by now
  } catch (const std::exception& error) {
    std::cerr << "karvello-plot: " << shownText(error.what()) << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace
}  // namespace karvello

int main(int argc, char** argv) {
  using namespace karvello;
  installSignalPolicy(SignalPolicy::PrintTool);
  const int status = run(std::vector<std::string>(argv + 1, argv + argc));
  if (const int signalNumber = pendingTerminationSignal()) endBySignal(signalNumber);  // one that came with no file begun
  return status;
}
