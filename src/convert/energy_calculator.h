// The muzzle energy of a bullet from its weight and velocity, on the shared calculator
// cycle (calculator.h).
#pragma once

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

Screen runEnergyCalculator(Console& console);

}  // namespace karvello
