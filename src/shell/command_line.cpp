// Parsing of the command line and the help text.
#include "command_line.h"

#include <stdexcept>

namespace karvello {
namespace {

// An empty path, or "|" with no command after it, could only lose printouts: refused
// here, before the terminal is touched. `source` names where the destination came from.
void checkDestination(const std::string& destination, const std::string& source) {
  if (destination.empty()) throw std::invalid_argument(source + " needs a destination");
  if (destination.front() == '|' && destination.find_first_not_of(" \t", 1) == std::string::npos)
    throw std::invalid_argument(source + " gives '|' without a spooler command after it");
}

}  // namespace

const char* const kUsageText =
    "Usage: karvello [--printer DEST] [--book FILE | --no-book]\n"
    "       karvello SUBCOMMAND [OPTIONS]\n"
    "A handloader's workbench: load estimates, calculators, reference tables and box labels\n"
    "on an 80 x 25 text screen.\n"
    "\n"
    "  --printer DEST  where printouts go (default: the file karvello.prn here, or the\n"
    "                  environment variable KARVELLO_PRINTER). DEST is a file or device\n"
    "                  such as /dev/usb/lp0, opened for appending, or |command, a spooler\n"
    "                  fed one job per printout, such as '|lp -o raw'.\n"
    "  --book FILE     the load book every printed report is recorded in (default: the\n"
    "                  environment variable KARVELLO_BOOK, else\n"
    "                  $XDG_DATA_HOME/karvello/loadbook.sqlite3, which is\n"
    "                  ~/.local/share/karvello/loadbook.sqlite3 without XDG_DATA_HOME)\n"
    "  --no-book       record nothing\n"
    "  -h, --help      show this help and exit\n"
    "  -V, --version   show the version and exit\n"
    "\n"
    "Printouts are Epson ESC/P bytes. To get a PDF, run: karvello-print karvello.prn -o report.pdf\n"
    "or print straight to PDF with: karvello --printer '|karvello-print - -o last.pdf'\n"
    "\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             std::optional<std::string> printerFromEnvironment) {
  CommandLine line;
  std::optional<std::string> printer;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "-h" || argument == "--help") {
      line.action = CommandLine::Action::Help;
    } else if (argument == "-V" || argument == "--version") {
      line.action = CommandLine::Action::Version;
    } else if (argument == "--printer") {
      if (at + 1 == arguments.size()) throw std::invalid_argument("option '--printer' needs a destination");
      printer = arguments[++at];
      checkDestination(*printer, "option '--printer'");
    } else if (argument.starts_with("--printer=")) {
      printer = argument.substr(10);
      checkDestination(*printer, "option '--printer'");
    } else if (argument == "--book") {
      if (at + 1 == arguments.size() || arguments[at + 1].empty())
        throw std::invalid_argument("option '--book' needs a file");
      line.bookFile = arguments[++at];
    } else if (argument.starts_with("--book=")) {
      line.bookFile = argument.substr(7);
      if (line.bookFile->empty()) throw std::invalid_argument("option '--book' needs a file");
    } else if (argument == "--no-book") {
      line.book = false;
    } else {
      throw std::invalid_argument("unknown argument '" + argument + "'");
    }
  }
  if (line.bookFile && !line.book) throw std::invalid_argument("options '--book' and '--no-book' exclude each other");
  if (!printer && printerFromEnvironment && !printerFromEnvironment->empty()) {
    printer = printerFromEnvironment;
    checkDestination(*printer, "KARVELLO_PRINTER");
  }
  line.printer = printer.value_or("karvello.prn");
  return line;
}

}  // namespace karvello
