// The ballistics estimate: the fixed chain of formulas that turns the entered cartridge
// into charge, ratios, velocity, energy and pressure in the LoadSheet. The powder
// advice (powder_indication.h) and the report screen come after it, called by the screens.
#pragma once

namespace karvello {

// The whole chain, from the seating depth on. A failure stops it at the failing
// formula; what was stored before stays stored.
void estimateLoad();

// The chain from the loading density on, for a charge the user has put into
// chargeWeight; the geometry of the last whole estimate stays as it is.
void estimateFromCharge();

}  // namespace karvello
