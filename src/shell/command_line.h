// Karvello's command line: --help, --version and the printer destination.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace karvello {

struct CommandLine {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
  std::string printer;  // a file or device path, or "|command"
};

// Parses the arguments after the program name. The printer falls back to the value of
// KARVELLO_PRINTER (given as printerFromEnvironment), then to karvello.prn. Bad use
// throws std::invalid_argument with a one-line message.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             std::optional<std::string> printerFromEnvironment);

extern const char* const kUsageText;

}  // namespace karvello
