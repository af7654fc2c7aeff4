// The order of the destination's sources, and the check of the one chosen.
#include "printer_destination.h"

#include <cstdlib>

#include "core/usage_error.h"

namespace karvello {
namespace {

const std::string& checked(const std::string& destination, const std::string& source) {
  if (destination.empty()) throw UsageError(source + ": needs a destination");
  if (destination.front() == '|' && destination.find_first_not_of(" \t", 1) == std::string::npos)
    throw UsageError(source + ": gives '|' without a spooler command after it");
  return destination;
}

}  // namespace

std::string printerDestination(const std::optional<std::string>& option,
                               const std::optional<std::string>& environment) {
  if (option) return checked(*option, "option --printer");
  // An empty variable counts as unset, as the shell's ${KARVELLO_PRINTER:-...} would.
  if (environment && !environment->empty()) return checked(*environment, "KARVELLO_PRINTER");
  return kDefaultPrinterDestination;
}

std::optional<std::string> printerFromEnvironment() {
  const char* value = std::getenv("KARVELLO_PRINTER");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace karvello
