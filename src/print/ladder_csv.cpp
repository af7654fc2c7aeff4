// The rows libcsv hands over, the header's columns, and each row's three figures.
#include "ladder_csv.h"

#include <limits>

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace karvello {
namespace {

using Row = std::vector<std::string>;

struct Rows {
  std::vector<Row> rows;
  Row current;
};

void endOfField(void* field, std::size_t length, void* data) {
  static_cast<Rows*>(data)->current.emplace_back(static_cast<const char*>(field), length);
}

void endOfRow(int, void* data) {
  Rows& rows = *static_cast<Rows*>(data);
  rows.rows.push_back(std::move(rows.current));
  rows.current.clear();
}

struct ParserDeleter {
  void operator()(csv_parser* parser) const { csv_free(parser); }
};

std::vector<Row> csvRows(const std::string& bytes) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::runtime_error("cannot start the CSV reader");
  const std::unique_ptr<csv_parser, ParserDeleter> owned(&parser);
  Rows rows;
  if (csv_parse(&parser, bytes.data(), bytes.size(), endOfField, endOfRow, &rows) != bytes.size() ||
      csv_fini(&parser, endOfField, endOfRow, &rows) != 0)
    throw LadderFormatError(std::string("not CSV: ") + csv_strerror(csv_error(&parser)));
  return rows.rows;
}

std::size_t columnOf(const Row& header, const std::string& key) {
  const auto found = std::find(header.begin(), header.end(), key);
  if (found == header.end()) throw LadderFormatError("no column '" + key + "' in the header: not a ladder CSV");
  return static_cast<std::size_t>(found - header.begin());
}

}  // namespace

std::optional<double> ladderFigure(const std::string& text) {
  std::string digits;
  for (const char c : text)
    if (c != '%' && c != ' ') digits.push_back(c);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

Ladder readLadderCsv(const std::string& bytes) {
  const std::vector<Row> rows = csvRows(bytes);
  if (rows.empty()) throw LadderFormatError("the input is empty");
  const Row& header = rows.front();
  const std::size_t charge = columnOf(header, "charge"), velocity = columnOf(header, "velocity"),
                    pressure = columnOf(header, "chamber_pressure");
  const auto saami = std::find(header.begin(), header.end(), "saami_pressure");
  Ladder ladder;
  for (std::size_t line = 1; line < rows.size(); ++line) {
    const Row& row = rows[line];
    const auto figure = [&](std::size_t column) {
      const std::optional<double> value = column < row.size() ? ladderFigure(row[column]) : std::nullopt;
      if (!value)
        throw LadderFormatError("row " + std::to_string(line + 1) + ": no number in column '" + header[column] + "'");
      return *value;
    };
    // An empty pressure is one the estimate could not give: that point is left out.
    const bool noPressure = pressure < row.size() && row[pressure].empty();
    ladder.points.push_back({figure(charge), figure(velocity),
                             noPressure ? std::numeric_limits<double>::quiet_NaN() : figure(pressure)});
    if (saami != header.end()) {
      const double saamiPressure = figure(static_cast<std::size_t>(saami - header.begin()));
      if (saamiPressure > 0) ladder.saamiPressure = saamiPressure;
    }
  }
  if (ladder.points.empty()) throw LadderFormatError("the ladder has no rows");
  return ladder;
}

}  // namespace karvello
