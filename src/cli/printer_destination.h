// Where a subcommand's printout goes: --printer, else KARVELLO_PRINTER, else the file
// karvello.prn, as for the screens.
#pragma once

#include <optional>
#include <string>

namespace karvello {

std::string printerDestination(const std::optional<std::string>& option);

}  // namespace karvello
