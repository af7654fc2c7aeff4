// The load book's own work on a real file: a load comes back exactly as recorded, the
// listing's order and filters, notes, readings and deletes, what a new book is, and its
// loads table against the figures catalogue.
#include <gtest/gtest.h>

#include "book/book_error.h"
#include "book/book_schema.h"
#include "book/load_book.h"
#include "book_test_support.h"
#include "estimate/load_figures_catalogue.h"

namespace karvello {
namespace {

using testing::TemporaryDirectory;
using testing::expectSameSheet;
using testing::workedBookLoad;

class LoadBookTest : public ::testing::Test {
 protected:
  TemporaryDirectory directory;
  BookLocation location{directory.file("loadbook.sqlite3"), false};
};

TEST_F(LoadBookTest, ALoadComesBackExactlyAsRecorded) {
  LoadBook book(location, LoadBook::Access::Record);
  BookLoad printed = workedBookLoad();
  printed.note = "first try";
  const std::int64_t id = book.record(printed);
  BookLoad failed = workedBookLoad("\x81" "ber 8x57 \x01 \xe1", "12-31-2025", "23:59:59");
  failed.sheet.primer = "";
  failed.printout = Printout::Failed;
  failed.printedBytes = std::string("\r\n\0\xff", 4);
  const std::int64_t failedId = book.record(failed);
  BookLoad saved = workedBookLoad();
  saved.printout = Printout::None;
  const std::int64_t savedId = book.record(saved);

  for (const auto& [recordedId, want] : {std::pair{id, printed}, {failedId, failed}, {savedId, saved}}) {
    const std::optional<BookLoad> got = book.find(recordedId);
    ASSERT_TRUE(got);
    expectSameSheet(got->sheet, want.sheet);
    EXPECT_EQ(got->id, recordedId);
    EXPECT_EQ(got->dateText, want.dateText);
    EXPECT_EQ(got->timeText, want.timeText);
    EXPECT_EQ(got->printout, want.printout);
    EXPECT_EQ(got->note, want.note);
    EXPECT_EQ(got->printedBytes, want.printout == Printout::None ? "" : want.printedBytes);
  }
  EXPECT_EQ(book.find(savedId + 1), std::nullopt);
  EXPECT_EQ(book.find(0), std::nullopt);
  // Texts are UTF-8 in the file, as SQLite expects of TEXT: the CP437 name's glyphs.
  EXPECT_EQ(testing::sqliteNumber(location.path,
                                  "SELECT count(*) FROM loads WHERE cartridge_name = '\xc3\xbc" "ber 8x57 \xe2\x98\xba \xc3\x9f'"),
            1);
}

TEST_F(LoadBookTest, ANewBookIsMarkedVersionedAndWriteAheadLogged) {
  { LoadBook book(location, LoadBook::Access::Record); }
  EXPECT_EQ(testing::sqliteNumber(location.path, "PRAGMA application_id"), kBookApplicationId);
  EXPECT_EQ(testing::sqliteNumber(location.path, "PRAGMA user_version"), bookSchemaVersion());
  EXPECT_EQ(testing::sqliteNumber(location.path, "SELECT journal_mode = 'wal' FROM pragma_journal_mode"), 1);
  // A book opened again is left as it is.
  const std::string before = testing::fileBytes(location.path);
  { LoadBook book(location, LoadBook::Access::Read); book.list(); }
  EXPECT_EQ(testing::fileBytes(location.path), before);
}

// The migrations write the loads table out by hand; the rows are built from the
// catalogue. Each field needs its column, of its type, NULL only where not estimated.
TEST_F(LoadBookTest, TheLoadsTableHasAColumnForEachFieldOfTheCatalogue) {
  { LoadBook book(location, LoadBook::Access::Record); }
  constexpr int kBookOwnColumns = 7;  // id, the two times and their sort key, printout, bytes, note
  EXPECT_EQ(testing::sqliteNumber(location.path, "SELECT count(*) FROM pragma_table_info('loads')"),
            kBookOwnColumns + static_cast<long long>(std::size(kSheetFigures)));
  for (const SheetFigure& field : kSheetFigures) {
    const std::string type = field.text ? "TEXT" : "REAL";
    const int notNull = field.estimated ? 0 : 1;
    EXPECT_EQ(testing::sqliteNumber(location.path, "SELECT count(*) FROM pragma_table_info('loads') WHERE name = '" +
                                                       std::string(field.key) + "' AND type = '" + type +
                                                       "' AND \"notnull\" = " + std::to_string(notNull)),
              1)
        << field.key;
  }
}

TEST_F(LoadBookTest, ListingIsNewestFirstAndFiltersByCartridgeAndDay) {
  LoadBook book(location, LoadBook::Access::Record);
  const std::int64_t june = book.record(workedBookLoad("308 Winchester", "06-30-2024", "18:00:00"));
  const std::int64_t julyMorning = book.record(workedBookLoad("30-06 Springfield", "07-01-2024", "08:00:00"));
  const std::int64_t december = book.record(workedBookLoad("308 WINCHESTER 175gr", "12-24-2023", "10:00:00"));
  const std::int64_t julyEvening = book.record(workedBookLoad("6.5 Creedmoor", "07-01-2024", "20:00:00"));
  // The same moment twice: the later recording lists first.
  const std::int64_t julyAgain = book.record(workedBookLoad("6.5 Creedmoor", "07-01-2024", "20:00:00"));

  struct Case {
    BookFilter filter;
    std::vector<std::int64_t> ids;
  };
  const Case cases[] = {
      {{}, {julyAgain, julyEvening, julyMorning, june, december}},
      {{"winchester", ""}, {june, december}},
      {{"308 W", "2024-01-01"}, {june}},
      {{"", "2024-07-01"}, {julyAgain, julyEvening, julyMorning}},
      {{"", "2024-07-02"}, {}},
      {{"%", ""}, {}},  // the filter is a plain text, not a LIKE pattern
  };
  for (const Case& c : cases) {
    std::vector<std::int64_t> ids;
    for (const BookLoad& load : book.list(c.filter)) {
      ids.push_back(load.id);
      EXPECT_TRUE(load.printedBytes.empty());
    }
    EXPECT_EQ(ids, c.ids) << c.filter.cartridge << " / " << c.filter.since;
  }
}

TEST_F(LoadBookTest, NotesReadingsAndDeletes) {
  LoadBook book(location, LoadBook::Access::Record);
  const std::int64_t first = book.record(workedBookLoad());
  const std::int64_t second = book.record(workedBookLoad());

  EXPECT_TRUE(book.setNote(first, "IMR 4320, 42.0 gr, mild"));
  EXPECT_TRUE(book.addReading(first, {2610, 10, 12.5, ""}));
  EXPECT_TRUE(book.addReading(first, {2595, std::nullopt, std::nullopt, ""}));
  EXPECT_TRUE(book.addReading(second, {2550, 5, std::nullopt, ""}));
  const std::optional<BookLoad> found = book.find(first);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->note, "IMR 4320, 42.0 gr, mild");
  ASSERT_EQ(found->readings.size(), 2u);
  EXPECT_EQ(found->readings[0].velocity, 2610);
  EXPECT_EQ(found->readings[0].shots, 10);
  EXPECT_EQ(found->readings[0].deviation, 12.5);
  EXPECT_EQ(found->readings[1].shots, std::nullopt);
  EXPECT_EQ(found->readings[0].recordedAt.size(), 19u);
  EXPECT_EQ(book.list().back().readings.size(), 2u);

  // An unknown id changes nothing.
  EXPECT_FALSE(book.setNote(99, "x"));
  EXPECT_FALSE(book.addReading(99, {2600, 1, std::nullopt, ""}));
  EXPECT_FALSE(book.remove(99));

  // A delete takes the load's readings with it, and its id is not given out again.
  EXPECT_TRUE(book.remove(second));
  EXPECT_FALSE(book.remove(second));
  EXPECT_EQ(book.find(second), std::nullopt);
  EXPECT_EQ(testing::sqliteNumber(location.path, "SELECT count(*) FROM shot_strings"), 2);
  EXPECT_GT(book.record(workedBookLoad()), second);
}

}  // namespace
}  // namespace karvello
