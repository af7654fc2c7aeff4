// What the command line says about a load past its limits or a charge it could not
// estimate as asked: the one warning line of a load, and the charges refused as bad use
// because no case holds them. The marks themselves are the estimate's.
#pragma once

#include <optional>
#include <string>

#include "estimate/load_sheet.h"

namespace karvello {

// A loading density above this cannot be put in the case at all.
inline constexpr float kMostLoadingDensity = 1.5f;

// UsageError naming `option` for a charge not above 0, or one that would fill the
// powder space of `calculated` more than kMostLoadingDensity times.
void refuseImpossibleCharge(const std::string& option, const std::string& typed, double charge,
                            const LoadSheet& calculated);

// The charge replaced (for a load rerun from `typedCharge` grains), the pressure over
// SAAMI, a compressed charge, joined in one line; empty when none of them holds.
std::string loadWarning(const LoadSheet& load, const std::optional<std::string>& typedCharge);

}  // namespace karvello
