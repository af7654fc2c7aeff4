// The subcommand table and the runner: help, bad use (status 2), failures (status 1).
#include "subcommands.h"

#include <algorithm>
#include <exception>

#include "core/shown_text.h"
#include "book_command.h"
#include "core/failure.h"
#include "estimate_command.h"
#include "ladder_command.h"
#include "option_reader.h"
#include "shots_command.h"
#include "table_command.h"
#include "core/usage_error.h"
#include "trajectory_command.h"

namespace karvello {
namespace {

constexpr int kBadUse = 2;
constexpr int kFailed = 1;

const Subcommand kSubcommands[] = {
    {"estimate", "one load: every figure of the report screen and the printed report", runEstimate, estimateHelp},
    {"ladder", "a ladder of charges: pressure, velocity and energy of each", runLadder, ladderHelp},
    {"table", "the reference tables as data: powders, cartridges, saami", runTable, tableHelp},
    {"shots", "a chronograph's file: its strings of shots, mean, spread and deviation", runShots, shotsHelp},
    {"book", "the load book: loads, their strings of shots and ladders, reprints, accuracy", runBook, bookHelp},
    {"trajectory", "where a load hits: drop, drift and velocity by range, or a dope card", runTrajectory, trajectoryHelp},
};

const Subcommand* findSubcommand(const std::string& name) {
  const auto found = std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                                  [&](const Subcommand& row) { return row.name == name; });
  return found == std::end(kSubcommands) ? nullptr : found;
}

}  // namespace

bool isSubcommand(const std::string& word) { return findSubcommand(word) != nullptr; }

int runSubcommand(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err) {
  const Subcommand* subcommand = arguments.empty() ? nullptr : findSubcommand(arguments.front());
  if (!subcommand) {
    err << "karvello: no subcommand '" << shownText(arguments.empty() ? "" : arguments.front()) << "'\n";
    return kBadUse;
  }
  const std::string name = "karvello " + std::string(subcommand->name);
  const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
  int status = 0;
  try {
    status = subcommand->run(words, out, err);
  } catch (const HelpRequest&) {
    if (subcommand->help) out << subcommand->help();
  } catch (const VersionRequest&) {
    out << versionLine();
  } catch (const UsageError& error) {
    err << usageLine(name, error.what());
    return kBadUse;
  } catch (const std::exception& error) {
    err << name << ": " << shownText(error.what()) << "\n";
    return kFailed;
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  // A subcommand that failed has said its one line already (one that names its verb,
  // or the load it recorded before the output failed).
  if (!out.flush()) {
    if (status == 0) err << name << ": cannot write the output\n";
    return status == 0 ? kFailed : status;
  }
  return status;
}

std::string versionLine() { return "Karvello " KARVELLO_VERSION "\n"; }

std::string subcommandList() {
  std::string list = "Subcommands ('karvello SUBCOMMAND --help' gives the options of each):\n";
  for (const Subcommand& row : kSubcommands) {
    std::string name(row.name);
    name.resize(std::max<std::size_t>(10, name.size() + 2), ' ');
    list += "  karvello ";
    list += name;
    list += row.summary;
    list += "\n";
  }
  return list;
}

}  // namespace karvello
