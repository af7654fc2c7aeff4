// The destination's order of precedence; an empty KARVELLO_PRINTER counts as unset.
#include "printer_destination.h"

#include <cstdlib>

namespace karvello {

std::string printerDestination(const std::optional<std::string>& option) {
  if (option) return *option;
  const char* environment = std::getenv("KARVELLO_PRINTER");
  return environment && *environment ? environment : "karvello.prn";
}

}  // namespace karvello
