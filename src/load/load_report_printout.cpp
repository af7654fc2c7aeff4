// The printed report's line table, the sending of the 67 lines and their record.
#include "load_report_printout.h"

#include <optional>
#include <string_view>

#include "estimate/estimate.h"
#include "estimate/load_sheet.h"

namespace karvello {
namespace {

constexpr std::string_view kDoubleStrikeOn = "\x1bG";
constexpr std::string_view kDoubleStrikeOff = "\x1bH";
constexpr std::string_view kExpanded = "\x0e";

// One report line after the heading: a label, then at most one figure (bare form when
// it has no picture) or text, then the unit that ends the line. An all-empty row is
// an empty line.
struct PrintedLine {
  std::string_view label;
  float LoadSheet::*figure = nullptr;
  std::string_view picture = {};
  const std::string LoadSheet::*text = nullptr;
  std::string_view unit = {};
  // A figure the estimate may leave not estimated, through `picture`; the line then
  // says why instead, without the unit.
  std::optional<float> LoadSheet::*estimated = nullptr;
};
const PrintedLine kBodyLines[] = {
    {"         Full Case Capacity: ", &LoadSheet::caseCapacity, "", nullptr, " grains of water."},
    {"                Case Length: ", &LoadSheet::caseLength, "", nullptr, " inches."},
    {"            Primer Selected: ", nullptr, "", &LoadSheet::primer, ""},
    {},
    {"              Bullet Length: ", &LoadSheet::bulletLength, "", nullptr, " inches."},
    {"            Bullet Diameter: ", &LoadSheet::bulletDiameter, "", nullptr, " inches."},
    {"              Bullet Weight: ", &LoadSheet::bulletWeight, "", nullptr, " grains."},
    {"          Sectional Density: ", &LoadSheet::sectionalDensity, ".###", nullptr, ""},
    {},
    {"             Overall Length: ", &LoadSheet::overallLength, "#.###", nullptr, " inches."},
    {"              Seating Depth: ", &LoadSheet::seatingDepth, "", nullptr, " inches."},
    {},
    {"           Chamber Capacity: ", &LoadSheet::chamberCapacity, "##.##", nullptr, " grains of water."},
    {"      Volume Powder Chamber: ", &LoadSheet::powderChamberVolume, ".###", nullptr, " cubic inches."},
    {"      Effective Volume Bore: ", &LoadSheet::boreVolume, "#.###", nullptr, " cubic inches."},
    {"            Expansion Ratio: ", &LoadSheet::expansionRatio, "#.###", nullptr, ""},
    {"                 Mass Ratio: ", &LoadSheet::massRatio, ".###", nullptr, ""},
    {},
    {"              Barrel Length: ", &LoadSheet::barrelLength, "", nullptr, " inches."},
    {"              Bullet Travel: ", &LoadSheet::bulletTravel, "##.##", nullptr, " inches."},
    {},
    {"    Estimated Charge Weight: ", &LoadSheet::chargeWeight, "##.##", nullptr, " grains."},
    {"            Loading Density: ", &LoadSheet::loadingDensity, ".###", nullptr, ""},
    {"     Powder Selection Index: ", &LoadSheet::powderIndex, "###.#", nullptr, ""},
    {"           Powder Indicated: ", nullptr, "", &LoadSheet::powderAdvice, ""},
    {},
    {" Estimated Chamber Pressure: ", nullptr, "#####.#", nullptr, " Copper Units of Pressure.", &LoadSheet::chamberPressure},
    {},
    {"         Estimated Velocity: ", &LoadSheet::velocity, "####.#", nullptr, " feet per second."},
    {"    Estimated Muzzle Energy: ", &LoadSheet::muzzleEnergy, "####.#", nullptr, " ft/pounds."},
    {},
    {"All loads should be reduced 5% and worked up to recommended charge weights."},
    {"Always check for signs of excessive pressure, such as, flattened primers,"},
    {"case splits or engraved case heads."},
    {},
    {"Thank you, for using Karvello."},
    {kDoubleStrikeOff},
};
constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 15;

void printLine(Console& console, const LoadSheet& sheet, const PrintedLine& line) {
  if (!line.label.empty()) console.printerText(line.label);
  if (line.figure && line.picture.empty()) console.printerNumber(sheet.*line.figure);
  if (line.figure && !line.picture.empty()) console.printerPicture(line.picture, sheet.*line.figure);
  if (line.text) console.printerText(sheet.*line.text);
  if (line.estimated) {
    const std::optional<float>& figure = sheet.*line.estimated;
    if (!figure) return console.printerLine(pressureNotEstimatedPrinted());
    console.printerPicture(line.picture, *figure);
  }
  console.printerLine(line.unit);
}

void sendReport(Console& console, const LoadSheet& sheet, const std::string& dateText,
                const std::string& timeText) {
  for (int line = 0; line < kTopMargin; ++line) console.printerLine();
  console.printerLine(kDoubleStrikeOn);
  console.printerSpaces(20);
  console.printerText(kExpanded);
  console.printerLine(sheet.cartridgeName);
  console.printerLine();
  console.printerLine();
  console.printerLine(dateText);
  console.printerLine(timeText);
  console.printerLine();
  for (const PrintedLine& line : kBodyLines) printLine(console, sheet, line);
  for (int line = 0; line < kBottomMargin; ++line) console.printerLine();
  console.endPrintout();
}

}  // namespace

Screen printLoadReport(Console& console, const LoadSheet& sheet, const ReportRecording& recording) {
  const ClockReading now = recording.clock();
  BookLoad sent{0, sheet, reportDateText(now), reportTimeText(now), Printout::Printed, "", "", {}};
  console.capturePrinter(&sent.printedBytes);
  try {
    sendReport(console, sheet, sent.dateText, sent.timeText);
  } catch (...) {
    // A printer failure goes on to the error screen; the book keeps what was sent.
    console.capturePrinter(nullptr);
    sent.printout = Printout::Failed;
    if (recording.book) recording.book->record(sent);
    throw;
  }
  console.capturePrinter(nullptr);
  if (recording.book) recording.book->record(sent);
  return Screen::Report;
}

}  // namespace karvello
