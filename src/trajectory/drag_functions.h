// The standard drag functions a ballistic coefficient refers to: G1 (flat base, the
// Ingalls projectile) and G7 (long boat tail), drag coefficient against Mach number.
#pragma once

namespace karvello {

enum class DragFunction { G1, G7 };

// The drag coefficient of the standard projectile at `mach`, linear between the
// table's points; below Mach 0 and beyond Mach 5 the nearest end of the table.
double standardDragCoefficient(DragFunction function, double mach);

}  // namespace karvello
