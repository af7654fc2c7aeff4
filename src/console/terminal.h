// The seam between the console model and a real or scripted terminal. The console
// hands over its cells, cursor and border when the program waits for a key; the
// terminal hands back key texts. Nothing here knows about ncurses or screens.
#pragma once

#include <string>

#include "cell_grid.h"

namespace karvello {

struct ScreenView {
  CellGrid& cells;  // the terminal clears the change marks once it has shown them
  int cursorRow;
  int cursorColumn;  // 81 while pending; shown in column 80
  bool cursorVisible;
  int border;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Brings the terminal up to date with the screen.
  virtual void show(const ScreenView& view) = 0;
  // The next key text; with wait false the empty text when no key is waiting.
  // A key the PC does not report comes as keys::kUnknown; with wait true the empty
  // text may still come back after a signal.
  virtual std::string readKey(bool wait) = 0;
  virtual void beep() = 0;
};

}  // namespace karvello
