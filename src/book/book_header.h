// The first look at a book's file, before SQLite opens it: what lies at the path and
// what its header says. SQLite rolls back a hot journal and may write as it opens, so a
// file that is not ours is refused here, with nothing of it touched.
#pragma once

#include <string>

#include "book_schema.h"

namespace karvello {

// Throws BookError for a path that is no regular file (a device, a FIFO, a directory),
// a file without the SQLite header, one of another program (its application id, or an
// empty database of none), one whose user version is newer than this Karvello's, and a
// zero-length file with a journal beside it. A missing file, when recording, is made
// here, empty and readable by its owner alone.
void checkBookFile(const std::string& path, BookAccess access);

}  // namespace karvello
