// Reading a load's strings of shots back from the book: each string's rows and shots
// in one statement, turned into the figures the book shows. The statements that add
// and remove strings are LoadBook's (shot_strings.cpp defines them).
#pragma once

#include <cstdint>
#include <vector>

#include "book_load.h"
#include "sqlite_database.h"

namespace karvello {

// Prepared once, run for load after load.
class StringReader {
 public:
  explicit StringReader(SqliteDatabase& database);

  // Oldest first.
  std::vector<VelocityReading> ofLoad(std::int64_t loadId);

 private:
  SqliteStatement statement_;
};

}  // namespace karvello
