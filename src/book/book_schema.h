// The load book's schema and what makes a file one: the application id that marks a
// Karvello book, the schema version in PRAGMA user_version, and the steps that bring a
// book from each version to the next. A file that is not a load book, a damaged one and
// one from a newer Karvello are refused before anything is written to them.
#pragma once

#include "sqlite_database.h"

namespace karvello {

// PRAGMA application_id of every load book: "KRVL".
inline constexpr int kBookApplicationId = 0x4b52564c;

// The schema version this Karvello writes: the number of migration steps.
int bookSchemaVersion();

// Checks that the open database is a load book this Karvello can use and, when it may
// write, turns an empty file into a new book or brings an older book up to date, one
// step a version, in one transaction. Throws BookError, the file left as it was.
void prepareBook(SqliteDatabase& database, bool forWriting);

}  // namespace karvello
