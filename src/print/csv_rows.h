// A CSV file's rows as texts, read with libcsv: what karvello-plot's inputs are made of.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace karvello {

using Row = std::vector<std::string>;

// The bytes are not CSV; what() says why.
struct CsvFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Row> csvRows(const std::string& bytes);

}  // namespace karvello
