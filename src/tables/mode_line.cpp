// Drawing of a table screen's mode line from its list of texts.
#include "mode_line.h"

#include "shell/screen_frame.h"

namespace karvello {

void drawModeLine(Console& console, std::span<const ModeLineText> texts) {
  console.moveCursor(2, 1);
  console.setColors(kModeText, 1);
  console.putLine(screenFrame().blankLine);
  for (const ModeLineText& text : texts) {
    console.moveCursor(2, text.column);
    console.setColors(text.foreground, 1);
    if (text.ending == ModeLineText::kPutLine)
      console.putLine(text.text);
    else
      console.putText(text.text);
  }
}

}  // namespace karvello
