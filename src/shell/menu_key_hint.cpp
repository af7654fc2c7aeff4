// Drawing of the "{M}enu" hint on row 2.
#include "menu_key_hint.h"

namespace karvello {

void drawMenuKeyHint(Console& console, int column) {
  console.moveCursor(2, column);
  console.setColors(11);
  console.putText("{");
  console.setColors(14);
  console.putText("M");
  console.setColors(11);
  console.putLine("}enu");
}

}  // namespace karvello
