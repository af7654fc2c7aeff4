// Where the load book lives: $XDG_DATA_HOME/karvello/loadbook.sqlite3, or under
// ~/.local/share when XDG_DATA_HOME is unset, unless --book FILE or KARVELLO_BOOK
// names another file. Opening the file is load_book.h's job.
#pragma once

#include <optional>
#include <string>

namespace karvello {

struct BookLocation {
  std::string path;
  // The standard place: its directory is created (mode 0700) when the book is first written.
  bool standard = false;
};

// The book the user chose: the --book option's FILE when given, else KARVELLO_BOOK when
// it is set and not empty, else the standard place.
BookLocation chosenBookLocation(const std::optional<std::string>& bookOption);

// $XDG_DATA_HOME/karvello/loadbook.sqlite3; XDG_DATA_HOME counts only when it is an
// absolute path, as the XDG base directory rules ask; else $HOME/.local/share/...
BookLocation standardBookLocation();

// Creates the directories of a standard location that are missing, each with mode 0700.
// Throws BookError (Unwritable) when one cannot be made.
void createBookDirectory(const BookLocation& location);

}  // namespace karvello
