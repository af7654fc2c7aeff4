// The printout words, the sortable time of a load and its measured velocity.
#include "book_load.h"

namespace karvello {

const char* printoutName(Printout printout) {
  switch (printout) {
    case Printout::Printed: return "printed";
    case Printout::Failed: return "failed";
    case Printout::None: return "none";
  }
  return "none";
}

std::string recordedAt(const BookLoad& load) {
  const std::string& date = load.dateText;  // mm-dd-yyyy
  if (date.size() != 10) return date + " " + load.timeText;
  return date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2) + " " + load.timeText;
}

bool readingWithinBounds(const VelocityReading& reading) {
  using Bounds = ReadingBounds;
  const bool shots = !reading.shots || (*reading.shots >= 1 && *reading.shots <= Bounds::kMostShots);
  const bool deviation = !reading.deviation || (*reading.deviation >= 0 && *reading.deviation <= Bounds::kWidestDeviation);
  return shots && deviation && reading.velocity >= Bounds::kSlowest && reading.velocity <= Bounds::kFastest;
}

// 64 bits: a book written by another tool may hold any shot count SQLite takes.
std::int64_t measuredShots(const std::vector<VelocityReading>& readings) {
  std::int64_t shots = 0;
  for (const VelocityReading& reading : readings) shots += reading.shots.value_or(1);
  return shots;
}

std::optional<double> measuredVelocity(const std::vector<VelocityReading>& readings) {
  if (readings.empty()) return std::nullopt;
  double weighted = 0;
  for (const VelocityReading& reading : readings) weighted += reading.velocity * reading.shots.value_or(1);
  return weighted / static_cast<double>(measuredShots(readings));
}

}  // namespace karvello
