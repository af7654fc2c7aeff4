// How a Karvello waits for a book that another connection holds locked. SQLite's own
// busy timeout counts from the first try and polls ever more slowly, so a Karvello
// that asks while other Karvellos write one change after another is passed over each
// time and gives up although the book was never stuck. Here a wait lasts as long as
// the holders get on with their changes, and gives up only when the book has stood
// still, held, for the whole quiet time.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace karvello {

class BookWait {
 public:
  BookWait(std::string path, std::chrono::milliseconds quiet);

  // For sqlite3_busy_handler: `tries` counts the tries of this one wait from 0. Sleeps
  // a moment and says whether to try again.
  bool again(int tries);
  static int handler(void* wait, int tries);

 private:
  // Sizes, times and inodes of the book, its write-ahead log and its journal: a
  // committed change moves one of them.
  using Stamp = std::array<std::int64_t, 9>;
  Stamp stamp() const;

  std::string path_;
  std::chrono::milliseconds quiet_;
  std::chrono::steady_clock::time_point began_;
  std::chrono::steady_clock::time_point changed_;
  Stamp last_{};
};

}  // namespace karvello
