// The rows libcsv hands over, the header's columns, and each row's three figures.
#include "ladder_csv.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace karvello {
namespace {

using Row = std::vector<std::string>;

// Past these the rows are counted, not kept: libcsv's callbacks cannot throw, and a
// file of commas or newlines must not grow into gigabytes of empty fields.
constexpr std::size_t kMostRows = 100'000 + 1;  // the header and the rows
constexpr std::size_t kMostFields = 1'000;

struct Rows {
  std::vector<Row> rows;
  Row current;
  bool tooMany = false;
};

void endOfField(void* field, std::size_t length, void* data) {
  Rows& rows = *static_cast<Rows*>(data);
  if (rows.tooMany) return;
  if (rows.current.size() == kMostFields) {
    rows.tooMany = true;
    return;
  }
  rows.current.emplace_back(static_cast<const char*>(field), length);
}

void endOfRow(int, void* data) {
  Rows& rows = *static_cast<Rows*>(data);
  if (rows.tooMany) return;
  if (rows.rows.size() == kMostRows) rows.tooMany = true;
  else rows.rows.push_back(std::move(rows.current));
  rows.current.clear();
}

// Plausible figures of a ladder, wide enough for any load; beyond them the chart's
// scales would be nonsense.
struct FigureBounds {
  double lowest, highest;
};
constexpr FigureBounds kChargeBounds{0, 1'000}, kVelocityBounds{0, 20'000}, kPressureBounds{0, 1'000'000};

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
  if (rows.tooMany)
    throw LadderFormatError("more than 100000 rows or 1000 columns: not a ladder CSV");
  return rows.rows;
}

std::size_t columnOf(const Row& header, const std::string& key) {
  const auto found = std::find(header.begin(), header.end(), key);
  if (found == header.end()) throw LadderFormatError("no column '" + key + "' in the header: not a ladder CSV");
  return static_cast<std::size_t>(found - header.begin());
}

std::string numberText(double value) { return std::to_string(static_cast<long long>(value)); }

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
    const auto figure = [&](std::size_t column, FigureBounds bounds) {
      const std::optional<double> value = column < row.size() ? ladderFigure(row[column]) : std::nullopt;
      const std::string where = "row " + std::to_string(line + 1) + ", column '" + header[column] + "': ";
      const double number = value.value_or(std::nan(""));
      if (!value) throw LadderFormatError(where + "no number");
      if (!std::isfinite(number)) throw LadderFormatError(where + "not a finite number");
      if (number < bounds.lowest || number > bounds.highest)
        throw LadderFormatError(where + row[column] + " is outside " + numberText(bounds.lowest) +
                                " to " + numberText(bounds.highest));
      return number;
    };
    ladder.points.push_back(
        {figure(charge, kChargeBounds), figure(velocity, kVelocityBounds), figure(pressure, kPressureBounds)});
    if (saami != header.end()) {
      const double saamiPressure = figure(static_cast<std::size_t>(saami - header.begin()), kPressureBounds);
      if (saamiPressure > 0) ladder.saamiPressure = saamiPressure;
    }
  }
  if (ladder.points.empty()) throw LadderFormatError("the ladder has no rows");
  return ladder;
}

}  // namespace karvello
