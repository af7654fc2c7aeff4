// The statements of charge ladders: the rungs recorded as loads of one ladder in one
// change, and read back in the ladder's order with their strings of shots.
#include "book_transaction.h"
#include "load_book.h"
#include "shot_strings.h"
#include "sqlite_database.h"

namespace karvello {

std::int64_t LoadBook::recordLadder(const std::vector<BookLoad>& rungs) {
  BookTransaction transaction(*database_);
  database_->execute("INSERT INTO ladders DEFAULT VALUES");
  const std::int64_t ladder = sqlite3_last_insert_rowid(database_->handle());
  SqliteStatement rung(*database_, "INSERT INTO ladder_rungs (ladder_id, rung, load_id) VALUES (?1, ?2, ?3)");
  std::int64_t number = 0;
  for (const BookLoad& load : rungs) {
    const std::int64_t id = insertLoad(load);
    rung.reset();
    rung.bind(1, ladder).bind(2, ++number).bind(3, id).step();
  }
  transaction.commit();
  return ladder;
}

std::vector<BookLoad> LoadBook::ladderRungs(std::int64_t ladderId) {
  std::vector<std::int64_t> ids;
  {
    SqliteStatement select(*database_, "SELECT load_id FROM ladder_rungs WHERE ladder_id = ?1 ORDER BY rung");
    select.bind(1, ladderId);
    while (select.step()) ids.push_back(select.integer(0));
  }
  std::vector<BookLoad> rungs;
  for (const std::int64_t id : ids)
    if (std::optional<BookLoad> load = find(id)) rungs.push_back(std::move(*load));
  return rungs;
}

}  // namespace karvello
