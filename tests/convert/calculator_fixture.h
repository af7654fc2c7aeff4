// Shared helpers for the calculation-mode tests: reaching a calculator from the main
// menu the way a user does, and reading a result line without the frame around it.
#pragma once

#include <string>

#include "support/screen_harness.h"

namespace karvello::testing {

// The rest of a row from a column up to the frame's right edge, trailing blanks dropped.
inline std::string resultLine(const ScreenHarness& screen, int row, int column) {
  std::string line = screen.text(row, column, 79 - column);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Main menu C, then the calculator's hot key, then the typed keys.
inline void openCalculator(ScreenHarness& screen, char menuKey, const std::string& typed) {
  screen.keys().type(std::string("c") + menuKey + typed);
}

inline bool atMainMenu(const ScreenHarness& screen) {
  return screen.text(2, 2, 29) == "MENU MODE:  Select from above" && screen.row(3) == std::string(80, ' ');
}

inline bool atErrorScreen(const ScreenHarness& screen) {
  return screen.text(7, 8, 41) == "THE PROGRAM HAS DETECTED AN INPUT ERROR !";
}

}  // namespace karvello::testing
