// Where printer bytes go: a file or device, or a spooler command fed through a pipe.
// The console's printer stream decides what bytes to send; a port only delivers them,
// one printout at a time, and turns every delivery problem into a printer failure.
// How the program waits meanwhile (the keyboard, the signals) is the console's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace karvello {

// What a port waits with while the printer or the spooler keeps it waiting. Once a
// printout has run 10 s without finishing, Ctrl+C gives it up as a device fault.
class PrinterWait {
 public:
  // Waits until `fd` reports one of the poll `events`, or Ctrl+C is typed (false).
  // A termination signal or the terminal going away ends the program (ProgramEnd);
  // other keys typed meanwhile stay for the screens.
  virtual bool waitForPrinter(int fd, short events) = 0;

 protected:
  ~PrinterWait() = default;
};

// The wait of a printout sent with no keyboard to watch ('karvello book print'): on the
// printer alone, until it is ready. A termination signal (held for the printout:
// signals/termination_signals.h) ends the program (ProgramEnd) as it does in the screens' wait, so the port stops
// the spooler job on the way out.
class PrinterAloneWait final : public PrinterWait {
 public:
  bool waitForPrinter(int fd, short events) override;
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Queues bytes; the first bytes of a printout open the file or device, or start
  // the spooler job.
  virtual void send(std::string_view bytes) = 0;
  // Delivers what is queued: called at every printer line end.
  virtual void flush(PrinterWait& wait) = 0;
  // One printout (a report, a run of labels) is complete: everything is delivered,
  // the file is closed, the spooler job has ended.
  virtual void endPrintout(PrinterWait& wait) = 0;
  // A failure cut the printout short: release it without raising anything.
  virtual void abandonPrintout() noexcept = 0;
};

// "|command" gives a spooler port (one job per printout), anything else a file or
// device, opened for appending at the start of each printout and closed at its end.
// A reader that goes away is a device fault, by the EPIPE the signal policy leaves it.
std::unique_ptr<PrinterPort> openPrinterPort(const std::string& destination);

}  // namespace karvello
