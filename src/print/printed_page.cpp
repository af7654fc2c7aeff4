// The cells of a printed page, the merging of overstrikes and the glyph runs drawn
// from them.
#include "printed_page.h"

namespace karvello {
namespace {

constexpr unsigned char kBlank = ' ';

}  // namespace

PrintedPage::PrintedPage(int lines)
    : lines_(lines), cells_(static_cast<std::size_t>(lines) * kPrinterColumns), rowStruck_(static_cast<std::size_t>(lines)) {}

void PrintedPage::strike(int row, int column, unsigned char code, int widthFactor, bool doubleStrike) {
  blank_ = false;
  rowStruck_[static_cast<std::size_t>(row - 1)] = true;
  Cell& target = cell(row, column);
  const Strike struck{code, static_cast<std::uint8_t>(widthFactor), doubleStrike};
  if (code == kBlank) {
    if (target.count == 0) target.strikes[target.count++] = struck;
    return;
  }
  if (target.count == 1 && target.strikes[0].code == kBlank) target.count = 0;
  for (std::uint8_t at = 0; at < target.count; ++at) {
    Strike& earlier = target.strikes[at];
    if (earlier.code == code && earlier.widthFactor == struck.widthFactor) {
      earlier.doubleStrike = true;
      return;
    }
  }
  if (target.count < kMostStrikesPerCell) target.strikes[target.count++] = struck;
}

void PrintedPage::clear() {
  for (int row = 1; row <= lines_; ++row) {
    if (!rowStruck_[static_cast<std::size_t>(row - 1)]) continue;
    rowStruck_[static_cast<std::size_t>(row - 1)] = false;
    for (int column = 1; column <= kPrinterColumns; ++column) cell(row, column).count = 0;
  }
  blank_ = true;
}

std::vector<GlyphRun> PrintedPage::glyphRuns() const {
  std::vector<GlyphRun> runs;
  for (int layer = 0; layer < kMostStrikesPerCell; ++layer) {
    bool anyInLayer = false;
    for (int row = 1; row <= lines_; ++row) {
      if (!rowStruck_[static_cast<std::size_t>(row - 1)]) continue;
      for (int column = 1; column <= kPrinterColumns; ++column) {
        const Cell& here = cells_[static_cast<std::size_t>((row - 1) * kPrinterColumns + column - 1)];
        if (here.count <= layer) continue;
        anyInLayer = true;
        const Strike& struck = here.strikes[static_cast<std::size_t>(layer)];
        const bool continuesRun = !runs.empty() && runs.back().row == row &&
                                  runs.back().widthFactor == struck.widthFactor &&
                                  runs.back().doubleStrike == struck.doubleStrike &&
                                  runs.back().column + static_cast<int>(runs.back().text.size()) * struck.widthFactor == column;
        if (!continuesRun) runs.push_back({row, column, struck.widthFactor, struck.doubleStrike, {}});
        runs.back().text.push_back(static_cast<char>(struck.code));
      }
    }
    if (!anyInLayer) break;
  }
  return runs;
}

}  // namespace karvello
