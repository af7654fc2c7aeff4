// Row 2, the mode line: every screen's row 2 is a list of texts drawn in light cyan or
// yellow on blue, starting with the blanks that wipe what the screen before left. The
// "{M}enu" hint that ends many of them is one such list.
#pragma once

#include <span>
#include <string_view>

#include "colors.h"
#include "console/console.h"

namespace karvello {

struct ModeLineText {
  enum Ending { kPutText, kPutLine };
  int column;  // 0: straight after the text before
  Color foreground;  // kModeText or kHotLetter
  std::string_view text;
  Ending ending = kPutText;
};

// The first count blanks of a row, for the part of row 2 a screen wipes before its texts.
constexpr std::string_view modeLineBlanks(std::size_t count) {
  constexpr std::string_view kRow =
      "                                                                                ";
  return kRow.substr(0, count);
}

// Writes the texts on row 2, each in its colour on blue. Row 2 must be inside the print
// window.
void drawModeLine(Console& console, std::span<const ModeLineText> texts);

// Writes "{", "M", "}enu" on row 2 from a column, then a line end.
void drawMenuKeyHint(Console& console, int column);

}  // namespace karvello
