// A change to the load book, and how long its commit waits for the disk. Each writing
// session ends by folding the write-ahead log into the file (clean_close.h), which
// syncs the log, then the file; a commit itself need not wait for the disk at all, save
// where SQLite's own sync of a log's header keeps frames from before out of a new log.
#pragma once

#include <optional>

#include "sqlite_database.h"

namespace karvello {

// SqliteTransaction (BEGIN IMMEDIATE). SQLite syncs the header of a log it starts afresh
// so that no frame left from an earlier log can be read as one of the new one. A log
// that is empty when the write lock is taken holds no such frame, and the commit is
// written without any sync (synchronous OFF); any other log is written as NORMAL. The
// connection is NORMAL again once the transaction ends, so nothing after it, the closing
// checkpoint least of all, goes unsynced.
class BookTransaction {
 public:
  explicit BookTransaction(SqliteDatabase& database);
  ~BookTransaction();
  BookTransaction(const BookTransaction&) = delete;
  BookTransaction& operator=(const BookTransaction&) = delete;

  void commit();

 private:
  SqliteDatabase& database_;
  std::optional<SqliteTransaction> transaction_;
};

// Ends a session that changed the book: whatever it committed is on the disk before it
// returns. A log the closing checkpoint left (another connection was reading it, or
// the mark was not written) is synced here, with its directory; a log folded into the
// file was synced on the way. Throws BookError.
void syncCommitted(SqliteDatabase& database);

}  // namespace karvello
