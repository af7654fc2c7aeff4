// The load book as the screens keep it: every printed report recorded as it went out.
// Nothing that goes wrong with the book reaches a screen or a printout: the recorder
// keeps the first trouble, and the shell writes it as one line when Karvello ends.
#pragma once

#include <string>

#include "book_load.h"
#include "book_location.h"

namespace karvello {

class BookRecorder {
 public:
  // The book is opened by each record and closed after it, as a printout opens its
  // path: a run that prints nothing never touches it, and a book removed, moved or
  // replaced between two printouts is created afresh or written where the path now
  // points.
  explicit BookRecorder(BookLocation location);

  // Never throws. A file that changes identity at the path while a load is recorded
  // (removed, moved over) makes that record fail: its row may have gone with the old file.
  void record(const BookLoad& load) noexcept;

  // "2 printed loads were not recorded: the load book ... is read-only", or empty
  // when every load was recorded.
  std::string trouble() const;

 private:
  BookLocation location_;
  std::string firstTrouble_;
  int unrecorded_ = 0;
};

}  // namespace karvello
