// A load as the load book keeps it: the LoadSheet as it was printed or saved, the date
// and time texts of its report, how its printout went and the exact bytes sent, the
// user's note and the chronograph readings taken with it. load_book.h stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "estimate/load_sheet.h"

namespace karvello {

// How the load's printout went. None: saved by 'karvello estimate --save', never printed.
enum class Printout { Printed, Failed, None };

// "printed", "failed", "none": the word the book stores and the subcommands show.
const char* printoutName(Printout printout);

// One chronograph string: its mean velocity, and when known the shots it averages and
// their standard deviation.
struct VelocityReading {
  double velocity = 0;  // ft/s
  std::optional<std::int64_t> shots;
  std::optional<double> deviation;  // ft/s
  std::string recordedAt;           // "yyyy-mm-dd hh:mm:ss", local time; set by the book
};

// What a chronograph string can be: a reading outside these is refused when it is
// entered, and one some other tool stored is shown but never summed.
struct ReadingBounds {
  static constexpr int kMostShots = 10'000;
  static constexpr double kSlowest = 100;     // ft/s
  static constexpr double kFastest = 10'000;  // ft/s
  static constexpr double kWidestDeviation = 1'000;  // ft/s
};
bool readingWithinBounds(const VelocityReading& reading);

struct BookLoad {
  std::int64_t id = 0;     // set by the book; never reused after a delete
  LoadSheet sheet;         // the twelve entries, every derived figure, the powder advice
  std::string dateText;    // "mm-dd-yyyy", as the report prints it
  std::string timeText;    // "hh:mm:ss"
  Printout printout = Printout::None;
  std::string printedBytes;  // every byte sent to the printer, complete or not
  std::string note;          // CP437, like every text inside Karvello
  std::vector<VelocityReading> readings;  // oldest first
};

// When the load was printed or saved, as "yyyy-mm-dd hh:mm:ss": the date and time
// texts in the order that sorts. The book lists and filters by it.
std::string recordedAt(const BookLoad& load);

// The velocity the chronograph measured for a load: the mean of its readings, each
// weighed by its shots (a reading without a shot count weighs as one shot). Nothing
// when the load has no reading.
std::optional<double> measuredVelocity(const std::vector<VelocityReading>& readings);

// The shots behind measuredVelocity: the readings' shot counts, one for a reading
// without one.
std::int64_t measuredShots(const std::vector<VelocityReading>& readings);

}  // namespace karvello
