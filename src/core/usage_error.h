// Bad use of a command line, for karvello's subcommands and for the print tools alike:
// an unknown option, a missing entry, a value that is not a number. The message is one
// line without the program's name; the program prints it and exits with status 2.
#pragma once

#include <stdexcept>

namespace karvello {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace karvello
