// The printer stream: bytes as sent, the column, the 80-column wrap, the fit rule,
// CR LF line ends, and the failures of the ports on real files, devices and pipes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "console/failure.h"
#include "support/screen_harness.h"

namespace karvello {
namespace {

using testing::ScreenHarness;

TEST(PrinterStream, LinesColumnsWrapAndFitRule) {
  struct Case {
    const char* name;
    std::function<void(Console&)> print;
    std::string bytes;
  };
  const Case cases[] = {
      {"line end is CR LF", [](Console& c) { c.printerLine("abc"); }, "abc\r\n"},
      {"empty line", [](Console& c) { c.printerLine(); }, "\r\n"},
      {"85 characters wrap after 80",
       [](Console& c) { c.printerText(std::string(85, 'x')); },
       std::string(80, 'x') + "\r\n" + "xxxxx"},
      {"exactly 80 then a line end gives an empty line",
       [](Console& c) { c.printerLine(std::string(80, 'x')); }, std::string(80, 'x') + "\r\n\r\n"},
      {"fit rule before a text too long for the rest of the line",
       [](Console& c) { c.printerText(std::string(70, 'a')); c.printerText("0123456789!"); },
       std::string(70, 'a') + "\r\n0123456789!"},
      {"control codes pass through and ESC G counts one column for G",
       [](Console& c) { c.printerLine("\x1bG"); c.printerText("\x0e" "NAME"); },
       "\x1bG\r\n\x0eNAME"},
      {"numbers bare with the fit rule, pictures without",
       [](Console& c) { c.printerText(std::string(76, ' ')); c.printerPicture("##.##", 12.5f); c.printerNumber(2.44f); },
       std::string(76, ' ') + "12.5\r\n0 2.44 "},
      {"spaces modulo 80, none for a negative count",
       [](Console& c) { c.printerSpaces(83); c.printerSpaces(-4); c.printerText("|"); }, "   |"},
      {"carriage return resets the column",
       [](Console& c) { c.printerText(std::string(79, 'a') + "\r" + "bb"); }, std::string(79, 'a') + "\rbb"},
  };
  for (const Case& c : cases) {
    ScreenHarness screen;
    c.print(screen.console());
    screen.console().endPrintout();
    EXPECT_EQ(screen.printed(), c.bytes) << c.name;
  }
}

TEST(PrinterStream, DestinationFailuresKeepWhatWasSent) {
  const auto directory = std::filesystem::temp_directory_path() / ("karvello-ports-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::string written = (directory / "spooled.prn").string();
  struct Case {
    std::string destination;
    FailureKind kind;
  };
  const Case cases[] = {
      {(directory / "missing" / "x.prn").string(), FailureKind::PrinterNotReady},
      {"/dev/full", FailureKind::PrinterOutOfPaper},
      {"|exit 3", FailureKind::PrinterDeviceFault},
      {"|cat > " + written + "; exit 1", FailureKind::PrinterDeviceFault},
  };
  for (const Case& c : cases) {
    auto port = openPrinterPort(c.destination);
    try {
      port->send("line one\r\n");
      port->flush();
      port->endPrintout();
      ADD_FAILURE() << c.destination << ": no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.kind(), c.kind) << c.destination;
    }
  }
  std::ifstream spooled(written);
  std::string line;
  std::getline(spooled, line);
  EXPECT_EQ(line, "line one\r") << "the spooler received the line before it failed";
  std::filesystem::remove_all(directory);
}

TEST(PrinterStream, SpoolerThatStopsReadingIsADeviceFaultNotACrash) {
  auto port = openPrinterPort("|exec 0<&-; sleep 0.1");
  try {
    for (int line = 0; line < 2000; ++line) {
      port->send(std::string(200, 'x') + "\r\n");
      port->flush();
    }
    port->endPrintout();
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::PrinterDeviceFault);
  }
}

TEST(PrinterStream, EachPrintoutIsOneSpoolerJob) {
  const auto jobs = std::filesystem::temp_directory_path() / ("karvello-jobs-" + std::to_string(::getpid()));
  std::filesystem::remove(jobs);
  auto port = openPrinterPort("|cat >/dev/null; echo job >> " + jobs.string());
  for (int printout = 0; printout < 3; ++printout) {
    port->send("x\r\n");
    port->flush();
    port->endPrintout();
  }
  std::ifstream file(jobs);
  int count = 0;
  for (std::string line; std::getline(file, line);) ++count;
  EXPECT_EQ(count, 3);
  std::filesystem::remove(jobs);
}

}  // namespace
}  // namespace karvello
