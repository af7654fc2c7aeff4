// The subcommands of the karvello binary (estimate, ladder, table, ...): the table of
// them and the one place that runs one, turning bad use into status 2 and a load the
// estimate cannot compute into status 1, each with one line on the error stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_output.h"

namespace karvello {

// One row of the subcommand table. `run` gets the words after the subcommand's name,
// writes its result to `out` only once it has all of it, and returns the exit status;
// it throws UsageError for bad use, and HelpRequest or VersionRequest
// (core/argument_reader.h) for --help, which prints `help()`, or --version.
struct Subcommand {
  std::string_view name;
  std::string_view summary;
  int (*run)(const std::vector<std::string>& words, TextOutput& out, TextOutput& err);
  std::string (*help)() = nullptr;
};

// Whether `word`, the first word of the command line, names a subcommand.
bool isSubcommand(const std::string& word);

// Runs the subcommand named by arguments[0] with the words after it; the exit status.
// One cut short by a termination signal ('karvello book print' waiting on its printer)
// has unwound, its spooler job stopped, and returns 128 + the signal, still pending
// for the caller to end by (signals/signal_policy.h).
int runSubcommand(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

// "Karvello 3.1", for 'karvello --version' and each subcommand's.
std::string versionLine();

// The subcommands, a line each, for 'karvello --help'.
std::string subcommandList();

}  // namespace karvello
