// The charges of a ladder, from --charges: FROM:TO:STEP or a comma list. Each rung is
// written as the decimal text a user would type into the adjustment screen and read
// the way that screen reads it, so a rung of 40.5 is exactly what typing 40.5 gives.
#pragma once

#include <string>
#include <vector>

namespace karvello {

struct Rung {
  std::string text;  // "40.5"
  double charge;     // what the adjustment screen makes of that text
};

// At most this many rungs; more is bad use.
constexpr std::size_t kMostRungs = 10000;

// UsageError naming --charges for a text that is not a range or a list of numbers, a
// step that is not above 0, FROM above TO, or more than kMostRungs rungs.
std::vector<Rung> parseChargeLadder(const std::string& text);

}  // namespace karvello
