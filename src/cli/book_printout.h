// 'karvello book print': a load's printout sent to a printer port without the screens.
// A load printed before goes out byte for byte as the book keeps it; a load saved and
// never printed gets its report written fresh, by the same lines the screens print.
#pragma once

#include <string>
#include <string_view>

#include "estimate/load_sheet.h"
#include "printer/printer_port.h"

namespace karvello {

// The kept bytes, as one printout. A printer failure is raised (Failure).
void sendKeptPrintout(PrinterPort& port, std::string_view bytes);

// The load report of `sheet` dated with the two texts, as one printout. Every byte the
// port took is appended to `sent` as it goes, so a printer failure (raised) leaves
// there what reached the printer.
void sendFreshReport(PrinterPort& port, const LoadSheet& sheet, std::string_view dateText, std::string_view timeText,
                     std::string& sent);

}  // namespace karvello
