// Cell storage, row scrolling and change marks of the text screen.
#include "cell_grid.h"

namespace karvello {

CellGrid::CellGrid() { markAllChanged(); }

void CellGrid::set(int row, int column, Cell cell) {
  Cell& target = rows_[row - 1][column - 1];
  if (target == cell) return;
  target = cell;
  changed_[row - 1] = true;
}

void CellGrid::fillRow(int row, Cell blank) {
  rows_[row - 1].fill(blank);
  changed_[row - 1] = true;
}

void CellGrid::scrollUp(int top, int bottom, Cell blank) {
  for (int row = top; row < bottom; ++row) {
    rows_[row - 1] = rows_[row];
    changed_[row - 1] = true;
  }
  fillRow(bottom, blank);
}

std::string CellGrid::rowText(int row) const {
  std::string text;
  text.reserve(kScreenColumns);
  for (const Cell& cell : rows_[row - 1]) text.push_back(static_cast<char>(cell.character));
  return text;
}

}  // namespace karvello
