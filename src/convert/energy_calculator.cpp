// One pass of the muzzle-energy calculator: weight and velocity side by side on row 8,
// the energy on the full-width row 10. Later passes draw over the earlier one without
// clearing, so only the frame rows blank what it left.
#include "energy_calculator.h"

#include "calculator.h"
#include "core/checked_math.h"
#include "ui/colors.h"
#include "ui/screen_frame.h"

namespace karvello {
namespace {

// Foot-pounds from grains and feet per second; the one double-precision constant.
constexpr double kEnergyDivisor = 450400.0;

PassEnd calculateEnergy(Console& console) {
  const ScreenFrame& frame = screenFrame();
  startPass(console, WorkArea::Keep,
            {frame.frameTop, frame.frameRow, frame.frameRuleJoin, frame.frameWideRow, frameWideBottom()});
  console.moveCursor(8, 4);
  console.setColors(kLabel);
  console.putText("WHAT IS BULLET WEIGHT: ");
  const Entry weight = readEntry(console);
  if (weight.leavesForMainMenu()) return PassEnd::LeaveToMainMenu;
  console.moveCursor(8, 48);
  console.setColors(kLabel);
  console.putText("WHAT IS VELOCITY: ");
  const Entry velocity = readEntry(console);
  if (velocity.leavesForMainMenu()) return PassEnd::LeaveToMainMenu;

  const long double speed = velocity.value;
  const float energy = storeSingle(divide(weight.value * (speed * speed), kEnergyDivisor));

  console.moveCursor(10, 4);
  console.setColors(kLabel);
  console.putText("A");
  console.setColors(kFigure);
  console.putNumber(weight.value);
  console.setColors(kLabel);
  console.putText("GRAIN BULLET TRAVELING ");
  console.setColors(kFigure);
  console.putNumber(velocity.value);
  console.setColors(kLabel);
  console.putText(" FPS CREATES ");
  console.setColors(kFigure);
  console.putPicture("####.#", energy);
  console.setColors(kLabel);
  console.putLine(" FT.LBS. ENERGY.");
  return PassEnd::ResultShown;
}

}  // namespace

Screen runEnergyCalculator(Console& console) {
  return runCalculator(console, {"CALCULATE MUZZLE ENERGY: ", "Enter Information as Prompted.", 12,
                                 "uit or any key to continue.", calculateEnergy});
}

}  // namespace karvello
