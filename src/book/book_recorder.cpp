// Recording without ever failing: errors become the one trouble line.
#include "book_recorder.h"

#include <csignal>

#include "book_error.h"
#include "load_book.h"

namespace karvello {

BookRecorder::BookRecorder(BookLocation location) : location_(std::move(location)) {
  // A book that reaches the file size limit must fail its write, not end Karvello
  // by SIGXFSZ with the terminal left raw.
  std::signal(SIGXFSZ, SIG_IGN);
}

BookRecorder::~BookRecorder() = default;

void BookRecorder::record(const BookLoad& load) noexcept {
  try {
    if (!book_) book_ = std::make_unique<LoadBook>(location_, LoadBook::Access::Record);
    book_->record(load);
    return;
  } catch (const std::exception& error) {
    if (firstTrouble_.empty()) firstTrouble_ = error.what();
  } catch (...) {
    if (firstTrouble_.empty()) firstTrouble_ = "the load book " + location_.path + " could not be written";
  }
  ++unrecorded_;
}

std::string BookRecorder::trouble() const {
  if (unrecorded_ == 0) return "";
  const std::string count = unrecorded_ == 1 ? "1 printed load was" : std::to_string(unrecorded_) + " printed loads were";
  return count + " not recorded: " + firstTrouble_;
}

}  // namespace karvello
