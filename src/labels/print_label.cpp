// The printed label and the label run. Labels follow one another with nothing
// between them, so the label pitch is exactly six printer lines.
#include "print_label.h"

#include <string>

#include "core/checked_math.h"

namespace karvello {
namespace {

const std::string kDoubleStrikeOn = "\x1bG";
const std::string kDoubleStrikeOff = "\x1bH";
const std::string kDoubleWidth = "\x0e";  // lasts until the line end

}  // namespace

void printLabel(Console& console, const LabelSheet& sheet) {
  console.printerLine(kDoubleStrikeOn);
  console.printerText(kDoubleWidth);
  console.printerLine(sheet.labelCartridge);
  console.printerLine(sheet.labelBulletWeight + " grain  " + sheet.labelBulletMake + "  " + sheet.labelBulletType);
  console.printerLine(sheet.labelChargeWeight + " grains of " + sheet.labelPowder);
  console.printerLine("Date Loaded:  " + sheet.labelDateLoaded);
  console.printerLine(kDoubleStrikeOff);
}

void printLabelRun(Console& console, LabelSheet& sheet) {
  // The first label goes out before the count is looked at.
  do {
    printLabel(console, sheet);
    sheet.labelCount = storeSingle(static_cast<long double>(sheet.labelCount) - 1);
  } while (sheet.labelCount >= 1);
  console.endPrintout();
}

}  // namespace karvello
