// The error screen and its two ways out.
#include "error_trap.h"

#include "console/key_texts.h"

namespace karvello {

Screen showErrorScreen(Console& console) {
  console.clearWindow();
  console.setColors(4);
  console.moveCursor(7, 8);
  console.putLine("THE PROGRAM HAS DETECTED AN INPUT ERROR !");
  console.moveCursor(9, 9);
  console.setColors(14);
  console.putText("A");
  console.setColors(0);
  console.putText("bort, ");
  console.setColors(14);
  console.putText("R");
  console.setColors(0);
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
