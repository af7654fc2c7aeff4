// The printed report's line table, the sending of the 67 lines and their record.
#include "load_report_printout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "estimate/estimate.h"
#include "estimate/load_figures_catalogue.h"
#include "estimate/load_sheet.h"

namespace karvello {
namespace {

constexpr std::string_view kDoubleStrikeOn = "\x1bG";
constexpr std::string_view kDoubleStrikeOff = "\x1bH";
constexpr std::string_view kExpanded = "\x0e";

// One report line after the heading: a label, then at most one field of the catalogue
// through its printed picture, then the unit that ends the line. An all-empty row is
// an empty line. A figure not estimated says why instead, without the unit.
struct PrintedLine {
  std::string_view label;
  const SheetFigure* field = nullptr;
  std::string_view unit = {};
};
constexpr PrintedLine kBodyLines[] = {
    {"         Full Case Capacity: ", &sheetFigure("case_capacity"), " grains of water."},
    {"                Case Length: ", &sheetFigure("case_length"), " inches."},
    {"            Primer Selected: ", &sheetFigure("primer")},
    {},
    {"              Bullet Length: ", &sheetFigure("bullet_length"), " inches."},
    {"            Bullet Diameter: ", &sheetFigure("bullet_diameter"), " inches."},
    {"              Bullet Weight: ", &sheetFigure("bullet_weight"), " grains."},
    {"          Sectional Density: ", &sheetFigure("sectional_density")},
    {},
    {"             Overall Length: ", &sheetFigure("overall_length"), " inches."},
    {"              Seating Depth: ", &sheetFigure("seating_depth"), " inches."},
    {},
    {"           Chamber Capacity: ", &sheetFigure("chamber_capacity"), " grains of water."},
    {"      Volume Powder Chamber: ", &sheetFigure("powder_chamber_volume"), " cubic inches."},
    {"      Effective Volume Bore: ", &sheetFigure("bore_volume"), " cubic inches."},
    {"            Expansion Ratio: ", &sheetFigure("expansion_ratio")},
    {"                 Mass Ratio: ", &sheetFigure("mass_ratio")},
    {},
    {"              Barrel Length: ", &sheetFigure("barrel_length"), " inches."},
    {"              Bullet Travel: ", &sheetFigure("bullet_travel"), " inches."},
    {},
    {"    Estimated Charge Weight: ", &sheetFigure("charge_weight"), " grains."},
    {"            Loading Density: ", &sheetFigure("loading_density")},
    {"     Powder Selection Index: ", &sheetFigure("powder_index")},
    {"           Powder Indicated: ", &sheetFigure("powder_advice")},
    {},
    {" Estimated Chamber Pressure: ", &sheetFigure("chamber_pressure"), " Copper Units of Pressure."},
    {},
    {"         Estimated Velocity: ", &sheetFigure("velocity"), " feet per second."},
    {"    Estimated Muzzle Energy: ", &sheetFigure("muzzle_energy"), " ft/pounds."},
    {},
    {"All loads should be reduced 5% and worked up to recommended charge weights."},
    {"Always check for signs of excessive pressure, such as, flattened primers,"},
    {"case splits or engraved case heads."},
    {},
    {"Thank you, for using Karvello."},
    {kDoubleStrikeOff},
};
static_assert(std::ranges::all_of(kBodyLines, [](const PrintedLine& line) { return !line.field || line.field->printed.shown; }),
              "a line of the printed report prints a field the catalogue does not print");
constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 15;

void printFigure(Console& console, std::string_view picture, float value) {
  if (picture.empty()) return console.printerNumber(value);
  console.printerPicture(picture, value);
}

void printLine(Console& console, const LoadSheet& sheet, const PrintedLine& line) {
  if (!line.label.empty()) console.printerText(line.label);
  if (const SheetFigure* field = line.field) {
    const std::string_view picture = field->printed.picture;
    if (field->text) console.printerText(sheet.*field->text);
    if (field->number) printFigure(console, picture, sheet.*field->number);
    if (field->estimated) {
      const std::optional<float>& figure = sheet.*field->estimated;
      if (!figure) return console.printerLine(pressureNotEstimatedPrinted());
      printFigure(console, picture, *figure);
    }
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
