// The paper karvello-print lays the printer's pages on: its size and how many 1/6-inch
// lines fit. The interpreter only needs the line count; the renderer uses the rest.
#pragma once

#include <optional>
#include <string_view>

namespace karvello {

struct PaperSize {
  std::string_view name;
  double widthInches;
  double heightInches;
  int linesPerPage;  // whole lines at 6 lines per inch
};

// "letter": 8.5 x 11 in, 66 lines, the page of a continuous-form dot-matrix printer.
// "a4": 210 x 297 mm (8.27 x 11.69 in), 70 lines.
std::optional<PaperSize> findPaperSize(std::string_view name);

}  // namespace karvello
