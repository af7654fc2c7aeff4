// Row 2 of the table screens: the whole row turned blue, then the screen's texts in
// light cyan with the hot letters in yellow. Each screen supplies its own texts.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"

namespace karvello {

inline constexpr int kModeText = 11;   // light cyan on blue
inline constexpr int kHotLetter = 14;  // yellow on blue

struct ModeLineText {
  enum Ending { kPutText, kPutLine };
  int column;
  int foreground;
  std::string_view text;
  Ending ending = kPutText;
};

// Needs row 2 inside the print window.
void drawModeLine(Console& console, std::span<const ModeLineText> texts);

}  // namespace karvello
