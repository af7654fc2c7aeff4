// The paper sizes karvello-print knows by name.
#include "paper_size.h"

namespace karvello {
namespace {

constexpr double kMillimetresPerInch = 25.4;

constexpr PaperSize kPaperSizes[] = {
    {"letter", 8.5, 11.0, 66},
    {"a4", 210 / kMillimetresPerInch, 297 / kMillimetresPerInch, 70},
};

}  // namespace

std::optional<PaperSize> findPaperSize(std::string_view name) {
  for (const PaperSize& paper : kPaperSizes)
    if (paper.name == name) return paper;
  return std::nullopt;
}

}  // namespace karvello
