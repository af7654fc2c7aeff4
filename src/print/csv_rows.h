// A CSV file's rows as texts, read with libcsv: what karvello-plot's inputs are made of;
// and the check every figure read from them passes before it reaches a chart's scale.
#pragma once

#include <optional>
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

// The plausible span of one column's figures; beyond it a chart's scale is nonsense.
struct FigureBounds {
  double lowest, highest;
};

// What is wrong with a figure read from the cell `text`: "not a finite number" or
// "TEXT is outside LOWEST to HIGHEST"; nothing when it may be drawn.
std::optional<std::string> figureFault(double figure, const std::string& text, FigureBounds bounds);

}  // namespace karvello
