// The line that reports bad use.
#include "usage_error.h"

namespace karvello {

std::string usageLine(std::string_view command, std::string_view message) {
  std::string line(command);
  line.append(": ").append(message).append(" (see '").append(command).append(" --help')\n");
  return line;
}

}  // namespace karvello
