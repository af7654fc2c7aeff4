// The screen cycle every calculator of calculation mode runs: the mode line drawn once,
// then pass after pass until Q on the quit line. What a pass asks, computes and writes
// belongs to each calculator; the menu that opens them is calculation_mode.cpp.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "ui/screen.h"

namespace karvello {

// How a pass ended: its result line is on the screen, or an entry of "m" or "M" left.
enum class PassEnd { ResultShown, LeaveToMainMenu };

struct CalculatorScreen {
  std::string_view title;     // row 2 from column 2, light cyan on blue
  std::string_view hint;      // row 2 right after the title, yellow on blue
  int quitRow;                // the quit line starts at column 8 of this row
  std::string_view quitText;  // what follows the yellow "Q"
  std::function<PassEnd(Console&)> pass;
};

// The opening, then passes until Q on the quit line or a pass that leaves; always
// returns the main menu, never calculation mode.
Screen runCalculator(Console& console, const CalculatorScreen& calculator);

// Whether the work area is blanked before a pass draws its frame.
enum class WorkArea { Clear, Keep };

// The start of every pass: print window rows 3 to 24, black on grey, then the frame
// rows drawn from row 7, column 2.
void startPass(Console& console, WorkArea workArea, std::initializer_list<std::string_view> frameRows);

// One typed entry, echoed in red, and the number it reads as.
struct Entry {
  std::string text;
  float value = 0;
  // Only the whole text "m" or "M" abandons the calculator.
  bool leavesForMainMenu() const { return text == "m" || text == "M"; }
};
Entry readEntry(Console& console);

// The start of a pass that asks two figures side by side on row 8, from columns 4 and
// 48, over the frame whose full-width row 10 takes the result; nothing once either
// entry leaves for the main menu.
struct EntryPair {
  Entry left, right;
};
std::optional<EntryPair> readEntryPair(Console& console, WorkArea workArea, std::string_view leftPrompt,
                                       std::string_view rightPrompt);

}  // namespace karvello
