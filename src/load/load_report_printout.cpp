// The printed report's line table, the clock texts and the sending of the 67 lines.
#include "load_report_printout.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "load_sheet.h"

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
    {" Estimated Chamber Pressure: ", &LoadSheet::chamberPressure, "#####.#", nullptr, " Copper Units of Pressure."},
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

void printLine(Console& console, const PrintedLine& line) {
  if (!line.label.empty()) console.printerText(line.label);
  if (line.figure && line.picture.empty()) console.printerNumber(loadSheet.*line.figure);
  if (line.figure && !line.picture.empty()) console.printerPicture(line.picture, loadSheet.*line.figure);
  if (line.text) console.printerText(loadSheet.*line.text);
  console.printerLine(line.unit);
}

// The reading rounded to the whole second; 59.5 seconds carry into the next minute.
ClockReading roundedToSecond(const ClockReading& reading) {
  using namespace std::chrono;
  const local_days date{year{reading.year} / reading.month / reading.day};
  auto time = date + hours{reading.hour} + minutes{reading.minute} + seconds{reading.second};
  if (reading.hundredths >= 50) time += seconds{1};
  const local_days day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss clock{time - day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()), 0};
}

std::string twoDigitFields(const char* format, int first, int second, int third) {
  char text[16];
  std::snprintf(text, sizeof text, format, first, second, third);
  return text;
}

}  // namespace

ClockReading systemClockReading() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const auto sinceSecond = now - system_clock::from_time_t(whole);
  const int hundredths = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count() / 10);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          hundredths};
}

ClockReading (*reportClock)() = systemClockReading;

std::string reportDateText(const ClockReading& reading) {
  const ClockReading rounded = roundedToSecond(reading);
  return twoDigitFields("%02d-%02d-%04d", rounded.month, rounded.day, rounded.year);
}

std::string reportTimeText(const ClockReading& reading) {
  const ClockReading rounded = roundedToSecond(reading);
  return twoDigitFields("%02d:%02d:%02d", rounded.hour, rounded.minute, rounded.second);
}

Screen printLoadReport(Console& console) {
  const ClockReading now = reportClock();
  for (int line = 0; line < kTopMargin; ++line) console.printerLine();
  console.printerLine(kDoubleStrikeOn);
  console.printerSpaces(20);
  console.printerText(kExpanded);
  console.printerLine(loadSheet.cartridgeName);
  console.printerLine();
  console.printerLine();
  console.printerLine(reportDateText(now));
  console.printerLine(reportTimeText(now));
  console.printerLine();
  for (const PrintedLine& line : kBodyLines) printLine(console, line);
  for (int line = 0; line < kBottomMargin; ++line) console.printerLine();
  console.endPrintout();
  return Screen::Report;
}

}  // namespace karvello
