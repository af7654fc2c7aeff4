// The 25 x 80 cells of the text screen: one CP437 character and one colour attribute
// each, with a mark on every row that changed since the terminal last showed it.
// Only the Console writes cells; the terminal layer reads them and clears the marks.
#pragma once

#include <array>
#include <string>

namespace karvello {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  unsigned char character = ' ';
  unsigned char attribute = 0x07;  // background * 16 + foreground
  bool operator==(const Cell&) const = default;
};

class CellGrid {
 public:
  CellGrid();

  // Rows and columns are 1-based.
  const Cell& at(int row, int column) const { return rows_[row - 1][column - 1]; }
  void set(int row, int column, Cell cell);
  void fillRow(int row, Cell blank);
  // Rows top+1..bottom move up one row; the bottom row becomes blank.
  void scrollUp(int top, int bottom, Cell blank);

  // The columns of a row changed since the marks were last cleared: first > last when none.
  struct ColumnSpan {
    int first = kScreenColumns + 1;
    int last = 0;
  };
  bool rowChanged(int row) const { return changed_[row - 1].first <= changed_[row - 1].last; }
  ColumnSpan changedColumns(int row) const { return changed_[row - 1]; }
  void markAllChanged() { changed_.fill(ColumnSpan{1, kScreenColumns}); }
  void clearChanges() { changed_.fill(ColumnSpan{}); }

  // The characters of a row as CP437 bytes (80 of them), for tests and diagnostics.
  std::string rowText(int row) const;

 private:
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> rows_{};
  void markChanged(int row, int first, int last);

  std::array<ColumnSpan, kScreenRows> changed_{};
};

}  // namespace karvello
