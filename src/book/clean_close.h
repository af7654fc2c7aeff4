// The mark a book gets when a Karvello that wrote it closes it cleanly: the file's
// size, modification time and inode, kept in the book. While the file still matches
// its mark, nothing outside SQLite has touched it since, and the whole-file check
// that reads every page can be left out of an opening.
#pragma once

namespace karvello {

class SqliteDatabase;

// The file and its mark agree and no write-ahead log holds changes beyond it. Any
// doubt (a book without the mark, an unreadable one) counts as not clean.
bool closedCleanly(SqliteDatabase& database);

// Marks the book at the end of a writing session: folds the log into the file and
// gives the file the modification time the mark records. Nothing is marked while
// another connection keeps changes in the log; its own close marks the book then.
void markCleanClose(SqliteDatabase& database);

}  // namespace karvello
