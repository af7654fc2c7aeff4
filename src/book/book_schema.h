// The load book's schema and what makes a file one: the application id that marks a
// Karvello book, the schema version in PRAGMA user_version, and the steps that bring a
// book from each version to the next. A file that is not a load book, a damaged one and
// one from a newer Karvello are refused before anything is written to them.
#pragma once

#include <cstdint>
#include <string>

#include "book_error.h"

namespace karvello {

class SqliteDatabase;

// PRAGMA application_id of every load book: "KRVL".
inline constexpr int kBookApplicationId = 0x4b52564c;

// The schema version this Karvello writes: the number of migration steps.
int bookSchemaVersion();

// The refusal of a book of schema `version`, above bookSchemaVersion(): whether the
// header said so before SQLite opened the file, or the book turned newer meanwhile.
BookError newerBookError(const std::string& path, std::int64_t version);

// What a book is opened for.
enum class BookAccess {
  Read,    // an existing book; a book of this version is not written to
  Change,  // an existing book, to be written
  Record,  // to be written, and made from an empty or new file
};

// Checks that the open database is a load book this Karvello can use: it must be ours,
// whole, and of a version this Karvello knows. Recording turns an empty file into a
// new book; an older book is brought up to date, one step a version, in one
// transaction. Throws BookError, the file left as it was. True when it brought the
// book up to date, a change even a reading must then mark (clean_close.h).
bool prepareBook(SqliteDatabase& database, BookAccess access);

// Reads the whole file for damage; throws BookError (Damaged) with the first finding.
void refuseDamaged(SqliteDatabase& database);

}  // namespace karvello
