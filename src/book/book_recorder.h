// The load book as the screens keep it: every printed report recorded as it went out.
// Nothing that goes wrong with the book reaches a screen or a printout: the recorder
// keeps the first trouble, and the shell writes it as one line when Karvello ends.
#pragma once

#include <memory>
#include <string>

#include "book_load.h"
#include "book_location.h"

namespace karvello {

class LoadBook;

class BookRecorder {
 public:
  // The book is opened by the first record, so a run that prints nothing never
  // touches it.
  explicit BookRecorder(BookLocation location);
  ~BookRecorder();

  // Never throws. A book that could not be opened is tried again at the next record.
  void record(const BookLoad& load) noexcept;

  // "2 printed loads were not recorded: the load book ... is read-only", or empty
  // when every load was recorded.
  std::string trouble() const;

 private:
  BookLocation location_;
  std::unique_ptr<LoadBook> book_;
  std::string firstTrouble_;
  int unrecorded_ = 0;
};

}  // namespace karvello
