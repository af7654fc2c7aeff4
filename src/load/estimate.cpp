// The formulas of the estimate, one line each in the order they are stored. Each is
// one extended-precision expression over stored singles, rounded once by storeSingle;
// divisions and roots go through the checked helpers so a bad entry raises a Failure.
#include "estimate.h"

#include "console/checked_math.h"
#include "load_sheet.h"

namespace karvello {
namespace {

using Extended = long double;

// Expansion-ratio bands of the pressure formula: above `above`, up to and including
// `upTo`. A ratio outside every band leaves the factor of the last estimate in place.
struct PressureBand {
  float above;
  float upTo;
  float factor;
};
constexpr PressureBand kPressureBands[] = {
    {5.0f, 5.8f, 1.3f},   {5.8f, 6.8f, 1.485f}, {6.8f, 7.8f, 1.675f}, {7.8f, 8.8f, 1.84f},
    {8.8f, 9.8f, 2.01f}, {9.8f, 10.8f, 2.185f}, {10.8f, 13.0f, 2.45f},
};

// Powder indices above this call for a lighter charge: 0.8 of the powder space.
constexpr float kReducedChargeIndex = 145.0f;

}  // namespace

void estimateLoad() {
  LoadSheet& s = loadSheet;
  const float d = s.bulletDiameter;
  const float bd = s.boattailDiameter;
  s.seatingDepth = storeSingle(Extended{s.bulletLength} - s.overallLength + s.caseLength);
  s.seatedBulletVolume = storeSingle(Extended{d} * d * 198.0f * s.seatingDepth);
  s.boattailRelief = storeSingle((Extended{d} * d * 2.0f - Extended{d} * bd - Extended{bd} * bd) * 66.0f * s.boattailLength);
  s.chamberCapacity = storeSingle(Extended{s.caseCapacity} - s.seatedBulletVolume + s.boattailRelief);
  s.bulletTravel = storeSingle(Extended{s.seatingDepth} - s.caseLength + s.barrelLength);
  s.powderChamberVolume = storeSingle(divide(s.chamberCapacity, 252.4f));
  s.boreVolume = storeSingle(Extended{d} * d * 0.773f * s.bulletTravel);
  s.expansionRatio = storeSingle(divide(Extended{s.boreVolume} + s.powderChamberVolume, s.powderChamberVolume));
  s.chargeWeight = storeSingle(Extended{0.865f} * s.chamberCapacity);
  estimateFromCharge();
}

void estimateFromCharge() {
  LoadSheet& s = loadSheet;
  const float d = s.bulletDiameter;
  s.loadingDensity = storeSingle(divide(s.chargeWeight, s.chamberCapacity));
  s.massRatio = storeSingle(divide(s.chargeWeight, s.bulletWeight));
  s.sectionalDensity = storeSingle(divide(s.bulletWeight, Extended{d} * d * 7000.0f));
  s.powderIndex = storeSingle(divide(12.0f, squareRoot(s.massRatio) * s.sectionalDensity) + 20.0f);
  // The density, ratios and index above stay those of the charge before the cut.
  if (s.powderIndex > kReducedChargeIndex) s.chargeWeight = storeSingle(Extended{0.8f} * s.chamberCapacity);
  const float ratioRoot = storeSingle(squareRoot(s.expansionRatio));
  const float quarterTerm = storeSingle(divide(1.0f, squareRoot(ratioRoot)));
  const float expansionTerm = storeSingle(Extended{1.0f} - quarterTerm);
  const float massTerm = storeSingle(divide(s.chargeWeight, 3.0f) + s.bulletWeight);
  s.velocity = storeSingle(squareRoot(divide(Extended{s.chargeWeight} * expansionTerm, massTerm)) * 8000.0f);
  s.muzzleEnergy = storeSingle(divide(Extended{s.velocity} * s.velocity * s.bulletWeight, 450400.0));
  for (const PressureBand& band : kPressureBands)
    if (s.expansionRatio > band.above && s.expansionRatio <= band.upTo) s.pressureFactor = band.factor;
  const float pressureNumerator = storeSingle(Extended{s.velocity} * s.velocity * 0.0142f * s.chargeWeight * s.pressureFactor);
  const float weightTerm = storeSingle(divide(Extended{0.53f} * s.bulletWeight, s.chargeWeight) + 0.26f);
  const float pressureDenominator = storeSingle((Extended{s.expansionRatio} - 1.0f) * s.chamberCapacity);
  s.chamberPressure = storeSingle(divide(Extended{pressureNumerator} * weightTerm, pressureDenominator));
}

}  // namespace karvello
