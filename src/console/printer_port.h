// Where printer bytes go: a file or device, or a spooler command fed through a pipe.
// The console's printer stream decides what bytes to send; a port only delivers them
// and turns every delivery problem into a printer failure.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace karvello {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Queues bytes; the port is opened by the first bytes it receives.
  virtual void send(std::string_view bytes) = 0;
  // Delivers what is queued: called at every printer line end.
  virtual void flush() = 0;
  // One printout (a report, a run of labels) is complete.
  virtual void endPrintout() = 0;
  // A failure cut the printout short: release it without raising anything.
  virtual void abandonPrintout() noexcept = 0;
};

// "|command" gives a spooler port (one job per printout), anything else a file
// or device opened for appending.
std::unique_ptr<PrinterPort> openPrinterPort(const std::string& destination);

}  // namespace karvello
