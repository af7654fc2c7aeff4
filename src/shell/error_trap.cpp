// The error screen and its two ways out.
#include "error_trap.h"

#include "console/key_texts.h"
#include "ui/colors.h"

namespace karvello {

Screen showErrorScreen(Console& console) {
  console.clearWindow();
  console.setColors(kFigure);
  console.moveCursor(7, 8);
  console.putLine("THE PROGRAM HAS DETECTED AN INPUT ERROR !");
  console.moveCursor(9, 9);
  console.setColors(kHotLetter);
  console.putText("A");
  console.setColors(kBodyText);
  console.putText("bort, ");
  console.setColors(kHotLetter);
  console.putText("R");
  console.setColors(kBodyText);
  console.putLine("etry");
  for (;;) {
    const std::string key = console.nextKey();
    if (keys::isHotKey(key, 'A')) console.endProgram();
    if (keys::isHotKey(key, 'R')) {
      console.setPrintWindow();
      return Screen::MainScreen;
    }
  }
}

}  // namespace karvello
