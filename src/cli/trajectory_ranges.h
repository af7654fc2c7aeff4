// The rows of a trajectory, from --range FROM:TO:STEP in yards: each range as the
// decimal text it is shown with and its value.
#pragma once

#include <string>
#include <vector>

namespace karvello {

struct RangeRow {
  std::string text;  // "100", "12.5"
  double yards;
};

// At most this many rows; more is bad use.
constexpr std::size_t kMostRanges = 10000;

// UsageError naming --range for a text that is not FROM:TO:STEP, FROM below 0 or
// above TO, a STEP not above 0, or more than kMostRanges rows.
std::vector<RangeRow> parseRanges(const std::string& text);

}  // namespace karvello
