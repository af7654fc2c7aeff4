// One pass of the fraction calculator: top and bottom side by side on row 8, the
// decimal on the full-width row 10. The cycle around it is runCalculator's.
#include "fraction_calculator.h"

#include "calculator.h"
#include "core/checked_math.h"
#include "ui/colors.h"

namespace karvello {
namespace {

PassEnd convertFraction(Console& console) {
  const auto entries = readEntryPair(console, WorkArea::Clear, "ENTER TOP NUMBER: ", "ENTER BOTTOM NUMBER: ");
  if (!entries) return PassEnd::LeaveToMainMenu;
  const auto& [top, bottom] = *entries;

  const float decimal = storeSingle(divide(top.value, bottom.value));

  console.moveCursor(10, 4);
  console.setColors(kLabel);
  console.putText("THE DECIMAL EQUIVALENT OF ");
  console.putNumber(top.value);
  console.putText("/");
  console.putNumber(bottom.value);
  console.putText(" IS ");
  console.setColors(kFigure);
  console.putPicture(".####", decimal);
  console.putLine();
  return PassEnd::ResultShown;
}

}  // namespace

Screen runFractionCalculator(Console& console) {
  return runCalculator(console, {"CONVERT FRACTIONS TO DECIMALS: ", "Enter Information as Prompted.", 12,
                                 "uit or any key to continue.", convertFraction});
}

}  // namespace karvello
