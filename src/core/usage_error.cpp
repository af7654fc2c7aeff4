// The line that reports bad use, its echoed words with their control bytes shown escaped.
#include "usage_error.h"

#include "shown_text.h"

namespace karvello {

std::string usageLine(std::string_view command, std::string_view message) {
  std::string line(command);
  line.append(": ").append(shownText(message)).append(" (see '").append(command).append(" --help')\n");
  return line;
}

}  // namespace karvello
