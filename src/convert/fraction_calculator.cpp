// One pass of the fraction calculator: top and bottom side by side on row 8, the
// decimal on the full-width row 10. The cycle around it is runCalculator's.
#include "fraction_calculator.h"

#include "calculator.h"
#include "core/checked_math.h"
#include "ui/colors.h"
#include "ui/screen_frame.h"

namespace karvello {
namespace {

PassEnd convertFraction(Console& console) {
  const ScreenFrame& frame = screenFrame();
  startPass(console, WorkArea::Clear,
            {frame.frameTop, frame.frameRow, frame.frameRuleJoin, frame.frameWideRow, frameWideBottom()});
  console.moveCursor(8, 4);
  console.setColors(kLabel);
  console.putText("ENTER TOP NUMBER: ");
  const Entry top = readEntry(console);
  if (top.leavesForMainMenu()) return PassEnd::LeaveToMainMenu;
  console.moveCursor(8, 48);
  console.setColors(kLabel);
  console.putText("ENTER BOTTOM NUMBER: ");
  const Entry bottom = readEntry(console);
  if (bottom.leavesForMainMenu()) return PassEnd::LeaveToMainMenu;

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
